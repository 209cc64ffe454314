/*
 * Tests the engine's small services: random ranges, the text of floats in JSON, the publisher
 * SDK's callbacks and event log, and the build's version. The random and JSON tests need no world.
 * The SDK tests borrow a world that moves when Frames is called, so a callback can be shown to
 * wait for a later frame and then to run once.
 */
#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"
#include "TestWorld.h"

#include <fstream>
#include <set>

using namespace engine;
using enginetest::WorldTest;

namespace {

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // A range with nothing in it gives back its first argument, so (5, 5) and (5, 2) both yield 5.
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(-1, 0), -1);
}

TEST(Random, RealRangesStayWithinBothBounds) {
    Random random(2);
    float lowest = 1.f, highest = 0.f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // With 20000 draws over a width of 0.5, values must come within 0.01 of both ends; a generator
    // that covers part of the range fails here.
    EXPECT_LT(lowest, 0.26f);
    EXPECT_GT(highest, 0.74f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(99), b(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    a.Seed(3);
    b.Seed(3);
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(Json, FloatsAreWrittenWithTheShortestDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.6f, "0.6"}, {1.5f, "1.5"}, {0.1f, "0.1"}, {3.f, "3.0"}, {1e-7f, "1e-07"}};
    for (const auto& c : cases) {
        Json j = Json::object();
        // Widened to double, 0.6f is 0.6000000238..., so the text has to come from the float's own
        // shortest digits to read "0.6" and still parse back to the same float.
        j["v"] = json::FloatValue(c.value);
        EXPECT_EQ(json::Dump(j), std::string("{\"v\":") + c.text + "}");
        EXPECT_EQ(Json::parse(json::Dump(j))["v"].get<float>(), c.value);
    }
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> any(-1e6f, 1e6f);
    for (int i = 0; i < 10000; ++i) {
        const float f = any(rng);
        EXPECT_EQ(Json::parse(json::Dump(json::FloatValue(f))).get<float>(), f);
    }
}

using SdkTest = WorldTest;

TEST_F(SdkTest, ReadyAndSessionStartAreCalledOnceOnALaterFrame) {
    PublisherSdk& sdk = world.Sdk();
    int ready = 0, started = 0;
    int id = sdk.AddReadyListener([&] { ++ready; });
    sdk.Initialize();
    EXPECT_EQ(ready, 0);
    Frames(3);
    EXPECT_EQ(ready, 1);
    // The listener is still registered here, so a second Initialize must not call it again.
    sdk.Initialize();
    Frames(3);
    EXPECT_EQ(ready, 1);
    sdk.RemoveReadyListener(id);
    sdk.NotifyGameStarted([&] { ++started; });
    EXPECT_EQ(started, 0);
    Frames(3);
    EXPECT_EQ(started, 1);
}

TEST_F(SdkTest, ListenerMayRemoveItselfWhileCalled) {
    PublisherSdk& sdk = world.Sdk();
    int calls = 0;
    int id = 0;
    id = sdk.AddReadyListener([&] {
        // id is captured by reference because its value is known after AddReadyListener returns;
        // the call comes on a later frame and reads the assigned number.
        ++calls;
        sdk.RemoveReadyListener(id);
    });
    sdk.Initialize();
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SdkTest, TriggersAreAppendedAsJsonLines) {
    world.Sdk().NotifyTrigger({"WAVE FINISHED 1"});
    world.Sdk().NotifyTrigger({"GAME OVER. WAVES : 2"});
    // The log is read while the world is alive, so both lines must have reached the file when
    // NotifyTrigger returned.
    std::ifstream in(world.LocalSdk().EventsLog());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "{\"trigger\":[\"WAVE FINISHED 1\"]}");
    EXPECT_EQ(second, "{\"trigger\":[\"GAME OVER. WAVES : 2\"]}");
}

TEST(Application, VersionComesFromTheBuild) {
    EXPECT_STRNE(Application::Version(), "");
}

}  // namespace
