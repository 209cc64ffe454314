/*
 * Tests the pools that hand out slots by size, first directly, then through the standard allocator
 * built on them, and last through a world's components, weak references and routine handles. A
 * slot must go back with the size it was taken with, and LiveSlots returning to zero shows that
 * nothing was lost on the way.
 */
#include "Engine/Core/SizedPools.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using namespace engine;

namespace {

TEST(SizedPools, EachSizeHasItsClassOfWholeCacheLinesAndReusesItsSlots) {
    std::unique_ptr<SizedPools, SizedPools::Abandon> pools{new SizedPools};
    struct Case {
        std::size_t bytes;
        std::ptrdiff_t stride;  // between two slots taken one after the other
    };
    // Sizes round up to a class: 65 bytes no longer fit one line of 64, so its slots lie 128
    // apart, and 200 bytes take 256.
    for (const Case& c : {Case{1, 64}, Case{64, 64}, Case{65, 128}, Case{200, 256}, Case{1024, 1024}}) {
        SCOPED_TRACE(c.bytes);
        void* first = pools->Take(c.bytes);
        void* second = pools->Take(c.bytes);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 64, 0u);
        EXPECT_EQ(static_cast<char*>(second) - static_cast<char*>(first), c.stride);
        pools->Give(first, c.bytes);
        EXPECT_EQ(pools->Take(c.bytes), first) << "a slot given back is taken again";
        pools->Give(second, c.bytes);
        // first is live again after the Take above, so both slots go back here; otherwise
        // LiveSlots would not end at 0.
        pools->Give(first, c.bytes);
    }
    EXPECT_EQ(pools->LiveSlots(), 0u);
    EXPECT_EQ(pools->Take(1025), nullptr) << "larger than every class: left to the heap";
    EXPECT_EQ(pools->Take(0), nullptr);
}

// Its alignment of 128 is more than the 64 the pool's slots are checked for, though its size alone
// would fit a class.
struct alignas(128) OverAlignedRecord {
    char bytes[128];
};

TEST(SizedPools, TheAllocatorLeavesWhatNoClassFitsToTheHeap) {
    std::unique_ptr<SizedPools, SizedPools::Abandon> pools{new SizedPools};
    SizedPoolAllocator<OverAlignedRecord> aligned(pools.get());
    OverAlignedRecord* one = aligned.allocate(1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(one) % 128, 0u);
    aligned.deallocate(one, 1);
    SizedPoolAllocator<int> ints(pools.get());
    int* several = ints.allocate(4);
    ints.deallocate(several, 4);
    EXPECT_EQ(pools->LiveSlots(), 0u);
    // allocate_shared puts the value and its counts in one block, hence one live slot. shared is
    // declared after pools and so releases its slot first.
    const auto shared = std::allocate_shared<int>(ints, 7);
    EXPECT_EQ(pools->LiveSlots(), 1u);
}

class PooledProbe : public Component {
public:
    int value = 0;
};

// A weak reference to a component, or a handle of a routine, may outlive the world that made it: it reads
// empty and letting go of it afterwards is safe.
TEST(SizedPools, ReferencesKeptPastTheirWorldLetGoSafely) {
    // The optional lets the world end while reference and routine are still in scope.
    std::optional<World> world;
    world.emplace();
    GameObject& object = world->CreateObject("kept");
    PooledProbe& probe = object.AddComponent<PooledProbe>();
    Ref<PooledProbe> reference = &probe;
    RoutineHandle routine = probe.StartCoroutine([]() -> Routine {
        while (true) co_await NextFrame{};
    }());
    ASSERT_TRUE(reference);
    ASSERT_TRUE(routine.IsRunning());
    world->Destroy(&probe);
    // The destruction is done once this step is over, and it ends the probe's routine too.
    world->Step(1.f / 60.f);
    EXPECT_FALSE(reference) << "destroyed: empty although its slot is kept";
    EXPECT_FALSE(routine.IsRunning());
    world.reset();
    EXPECT_FALSE(reference);
    reference.Reset();
    routine = {};

    World again;
    PooledProbe& first = again.CreateObject("first").AddComponent<PooledProbe>();
    PooledProbe& second = again.CreateObject("second").AddComponent<PooledProbe>();
    first.value = 1;
    second.value = 2;
    // If letting go late had put one slot on offer twice, both probes would share it and
    // first.value would read 2.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.value, 1);
}

}  // namespace
