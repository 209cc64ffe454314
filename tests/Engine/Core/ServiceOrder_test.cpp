#include "Engine/Core/Subsystem.h"
#include "TestWorld.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::WorldTest;

namespace {

// Services that write their name into the world's log at the hooks they share.
struct HookLog : Subsystem {
    explicit HookLog(World& /*world*/) {}
    std::vector<std::string> calls;
};

template <int ORDER>
struct ServiceRecorder : Subsystem {
    explicit ServiceRecorder(World& owner) : log(owner.Service<HookLog>().calls) {}
    int FrameOrder() const override { return ORDER; }
    void PreUpdate() override { log.push_back("pre " + std::to_string(ORDER)); }
    void AfterGui() override { log.push_back("gui " + std::to_string(ORDER)); }
    std::vector<std::string>& log;
};

// Makes a service of an earlier and one of a later order from inside its own hook.
struct Maker : Subsystem {
    explicit Maker(World& owner) : world(owner), log(owner.Service<HookLog>().calls) {}
    int FrameOrder() const override { return 20; }
    void PreUpdate() override {
        log.push_back("pre 20");
        world.Service<ServiceRecorder<10>>();
        world.Service<ServiceRecorder<30>>();
    }
    World& world;
    std::vector<std::string>& log;
};

class ServiceOrderTest : public WorldTest {};

TEST_F(ServiceOrderTest, HooksRunByFrameOrderWhateverWasTouchedFirst) {
    world.Service<ServiceRecorder<30>>();
    world.Service<ServiceRecorder<10>>();
    world.Service<ServiceRecorder<20>>();
    Frames(1);
    EXPECT_EQ(world.Service<HookLog>().calls,
              (std::vector<std::string>{"pre 10", "pre 20", "pre 30", "gui 10", "gui 20", "gui 30"}));
}

TEST_F(ServiceOrderTest, AServiceMadeInsideAHookJoinsInItsPlaceAndRunsOnce) {
    world.Service<Maker>();
    Frames(1);
    // The earlier one missed this frame's pre-update; the later one still gets it, once.
    EXPECT_EQ(world.Service<HookLog>().calls,
              (std::vector<std::string>{"pre 20", "pre 30", "gui 10", "gui 30"}));
}

}  // namespace
