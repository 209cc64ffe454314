/*
 * Checks that the pool hands out aligned 128-byte slots, refuses larger requests, reuses returned
 * slots and counts live ones. A second test checks weak references that outlast their world.
 */
#include "Engine/Core/ObjectPool.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using namespace engine;

namespace {

TEST(ObjectPool, SlotsStartOnCacheLinesAndTheLastGivenBackIsTakenFirst) {
    std::unique_ptr<ObjectPool, ObjectPool::Abandon> pool{new ObjectPool};
    std::vector<void*> slots;
    for (int i = 0; i < 600; ++i) {  // more than one block
        slots.push_back(pool->Take(100));
        ASSERT_NE(slots.back(), nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slots.back()) % 64, 0u);
    }
    EXPECT_EQ(pool->SlotSize(), 128u);
    EXPECT_EQ(pool->Take(129), nullptr) << "larger than a slot: left to the heap";
    EXPECT_EQ(static_cast<char*>(slots[1]) - static_cast<char*>(slots[0]), 128)
        << "made together, side by side";
    pool->Give(slots[7]);
    pool->Give(slots[3]);
    // Last in, first out: slot 7 was given back before slot 3, so 3 returns first. Both are then
    // taken again, and the loop below gives each of the 600 back exactly once.
    EXPECT_EQ(pool->Take(100), slots[3]);
    EXPECT_EQ(pool->Take(100), slots[7]);
    EXPECT_EQ(pool->LiveSlots(), 600u);
    for (void* slot : slots) pool->Give(slot);
    EXPECT_EQ(pool->LiveSlots(), 0u);
}

// A weak reference may outlive the world that made its object: letting go of it afterwards is safe.
TEST(ObjectPool, AReferenceKeptPastItsWorldLetsGoSafely) {
    std::optional<World> world;
    world.emplace();
    GameObject& kept = world->CreateObject("kept");
    world->CreateObject("child", &kept);
    Ref<GameObject> reference = &kept;
    ASSERT_TRUE(reference);
    world.reset();
    EXPECT_FALSE(reference);
    reference.Reset();

    // Built after the late release, so that a release which damaged the allocation would show as
    // two objects sharing an address or as a wrong name.
    World again;
    GameObject& first = again.CreateObject("first");
    GameObject& second = again.CreateObject("second");
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.Name(), "second");
}

}  // namespace
