/*
 * Checks how a clip turns a step of playback into the events passed, and how it maps played time
 * to normalised time and clip time. Steps are given in time played since the start, not in
 * position within the clip. A step leaves out its start, unless includeFrom is set, and includes
 * its end, so two steps that meet at an event fire it once. Collect reduces the result to function
 * names, which the tables can compare as plain lists.
 */
#include "Engine/Animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// CollectEvents fills a list of pointers; the names are copied out, so the result does not depend
// on the clip.
std::vector<std::string> Collect(const AnimationClip& clip, double from, double to, bool includeFrom) {
    std::vector<const AnimationEvent*> events;
    clip.CollectEvents(from, to, includeFrom, events);
    std::vector<std::string> names;
    for (const auto* event : events) names.push_back(event->FunctionName);
    return names;
}

using Names = std::vector<std::string>;

TEST(AnimationClip, CollectsThePassedEventsInOrder) {
    // Both clips get their events out of time order, so the expected lists check the sorting as
    // well.
    const AnimationClip loop("walk", 1.f, true,
                             {{.Time = 0.5f, .FunctionName = "Mid"},
                              {.Time = 1.f, .FunctionName = "End"},
                              {.Time = 0.f, .FunctionName = "Start"}});
    const AnimationClip once("die", 1.f, false,
                             {{.Time = 0.f, .FunctionName = "Start"},
                              {.Time = 1.f, .FunctionName = "End"},
                              {.Time = 0.5f, .FunctionName = "Mid"}});
    struct Case {
        const char* name;
        const AnimationClip& clip;
        double from, to;
        bool includeFrom;
        Names expected;
    };
    // On a loop of length 1 the time 1.0 is both the end of one pass and the start of the next, so
    // End and Start fire together there. The step from 0.2 to 2.7 passes Mid at 0.5, 1.5 and 2.5
    // and the pair at 1 and 2, seven events.
    const Case cases[] = {
        {"entering fires the events at 0", loop, 0, 0, true, {"Start"}},
        {"the start is not passed again", loop, 0, 0.4, false, {}},
        {"an event exactly at the step's end fires", loop, 0.4, 0.5, false, {"Mid"}},
        {"an event exactly at the step's start does not", loop, 0.5, 0.6, false, {}},
        {"a wrap fires the end, then the start", loop, 0.9, 1.1, false, {"End", "Start"}},
        {"a step ending on the wrap fires both", loop, 0.9, 1.0, false, {"End", "Start"}},
        {"the step after the wrap fires neither", loop, 1.0, 1.2, false, {}},
        {"counting the start at a wrap point counts both", loop, 1.0, 1.2, true, {"End", "Start"}},
        {"a long step passes every cycle in order",
         loop,
         0.2,
         2.7,
         false,
         {"Mid", "End", "Start", "Mid", "End", "Start", "Mid"}},
        {"later cycles count the same", loop, 41.4, 41.6, false, {"Mid"}},
        {"non-looping: the end fires at the end", once, 0.9, 1.0, false, {"End"}},
        {"non-looping: past the end nothing more", once, 1.0, 5.0, false, {}},
        {"non-looping: a long step fires each once", once, 0.0, 3.0, true, {"Start", "Mid", "End"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Collect(c.clip, c.from, c.to, c.includeFrom), c.expected);
    }
}

TEST(AnimationClip, CapsTheCyclesOfOneStep) {
    // Ten seconds of a clip of one millisecond would be 10000 cycles and as many events. With one
    // event per cycle the number of names measures the cycles; the one extra allowed is for a
    // partly covered cycle.
    const AnimationClip tiny("flicker", 0.001f, true, {{.Time = 0.0005f, .FunctionName = "Tick"}});
    const auto names = Collect(tiny, 0.0, 10.0, false);
    EXPECT_LE(names.size(), static_cast<std::size_t>(AnimationClip::MAX_EVENT_CYCLES_PER_STEP + 1));
    EXPECT_GE(names.size(), static_cast<std::size_t>(AnimationClip::MAX_EVENT_CYCLES_PER_STEP));
}

TEST(AnimationClip, ClampsEventTimesIntoTheClipAndKeepsOrderAtEqualTimes) {
    AnimationClip clip("shot", 0.5f, false);
    // Times are clamped to 0 and 0.5. Late and AlsoLate then share 0.5 and must stay in the order
    // they were added.
    clip.AddEvent({.Time = 2.f, .FunctionName = "Late"});
    clip.AddEvent({.Time = -1.f, .FunctionName = "Early"});
    clip.AddEvent({.Time = 0.5f, .FunctionName = "AlsoLate"});
    ASSERT_EQ(clip.Events().size(), 3u);
    EXPECT_EQ(clip.Events()[0].FunctionName, "Early");
    EXPECT_FLOAT_EQ(clip.Events()[0].Time, 0.f);
    EXPECT_EQ(clip.Events()[1].FunctionName, "Late");
    EXPECT_FLOAT_EQ(clip.Events()[1].Time, 0.5f);
    EXPECT_EQ(clip.Events()[2].FunctionName, "AlsoLate");
}

TEST(AnimationClip, NormalisedTimeGrowsAndClipTimeWrapsOrHolds) {
    const AnimationClip loop("walk", 2.f, true);
    const AnimationClip once("die", 2.f, false);
    const AnimationClip empty("pose", 0.f, true);
    // 4.5 s of a 2 s clip is 2.25 passes, looping or not. The clip time differs: the loop wraps to
    // 0.5, the other holds at 2. A clip of length 0 cannot be divided by, so it counts as unplayed
    // at time 0 and as fully played after that.
    EXPECT_DOUBLE_EQ(loop.NormalizedTime(4.5), 2.25);
    EXPECT_DOUBLE_EQ(once.NormalizedTime(4.5), 2.25);
    EXPECT_FLOAT_EQ(loop.ClipTime(4.5), 0.5f);
    EXPECT_FLOAT_EQ(once.ClipTime(4.5), 2.f);
    EXPECT_DOUBLE_EQ(empty.NormalizedTime(0.0), 0.0);
    EXPECT_DOUBLE_EQ(empty.NormalizedTime(0.01), 1.0);
    EXPECT_FLOAT_EQ(empty.ClipTime(3.0), 0.f);
}

}  // namespace
