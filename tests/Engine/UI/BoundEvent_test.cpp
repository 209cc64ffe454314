/*
 * Checks the listener list behind UI callbacks: adding returns an id, removing takes that id, and
 * raising calls the listeners in order. Each listener writes a number into a vector, so one
 * comparison shows both who ran and when.
 */
#include "Engine/UI/BoundEvent.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

TEST(BoundEvent, CallsListenersInTheOrderTheyWereAddedWithTheArguments) {
    BoundEvent<int> event;
    std::vector<int> calls;
    event.AddListener([&](int v) { calls.push_back(v * 10 + 1); });
    event.AddListener([&](int v) { calls.push_back(v * 10 + 2); });
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(BoundEvent, RemovingTakesOutOnlyThatListenerAndUnknownIdsDoNothing) {
    BoundEvent<> event;
    std::vector<int> calls;
    const ListenerId first = event.AddListener([&] { calls.push_back(1); });
    event.AddListener([&] { calls.push_back(2); });
    event.RemoveListener(first);
    // A used id stays dead: removing it again must not hit the listener that is still there.
    event.RemoveListener(first);
    event.RemoveListener(12345);
    event.RemoveListener(0);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(BoundEvent, EmptyEventAndEmptyCallbacksAreHarmless) {
    BoundEvent<float> event;
    event.Invoke(1.f);
    // Id 0 stands for no listener, which is why an empty callback gets it and is not counted.
    EXPECT_EQ(event.AddListener({}), 0u);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(BoundEvent, ChangesDuringARaise) {
    BoundEvent<> event;
    std::vector<int> calls;
    // Captured by reference, because the first listener is written before the second one has its
    // id.
    ListenerId second = 0;
    event.AddListener([&] {
        calls.push_back(1);
        event.RemoveListener(second);
        event.AddListener([&] { calls.push_back(3); });
    });
    second = event.AddListener([&] { calls.push_back(2); });
    event.Invoke();
    // The removed one is skipped at once; the added one waits for the next raise.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Also drops the listener that was added during the raise, so nothing is left to call.
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
