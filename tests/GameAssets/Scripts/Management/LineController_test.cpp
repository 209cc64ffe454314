/*
 * Checks that lanes are looked up by their own number and not by their place in the list, and that
 * the lists of ends and starts are built anew on request. Failed lookups give null, and an empty
 * set of lanes gives -1 and an error in the log.
 */
#include "GameAssets/Scripts/Management/LineController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

namespace {

class LineControllerTest : public ::testing::Test {
protected:
    engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    LineController& _lanes = _world.CreateObject("lines").AddComponent<LineController>();

    Line MakeLine(int index) {
        // The end comes before the start in Line. Putting the lane's number in both names lets a
        // test see which object it got.
        return Line{index, &_world.CreateObject("end " + std::to_string(index)),
                    &_world.CreateObject("start " + std::to_string(index))};
    }
};

TEST_F(LineControllerTest, LanesListedOutOfOrderAreFoundByTheirNumber) {
    _lanes.SetLines({MakeLine(2), MakeLine(0), MakeLine(1)});
    EXPECT_EQ(_lanes.MaxIndex(), 2);
    const Line* lane = _lanes.GetLineByIndex(1);
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->LineIndex, 1);
    EXPECT_EQ(lane->LineStart->Name(), "start 1");
    // The result points into the controller's own list, here at place 2 although the lane's number
    // is 1.
    EXPECT_EQ(lane, &_lanes.Lines()[2]);
    EXPECT_EQ(_lanes.GetLineByIndex(3), nullptr);
    EXPECT_EQ(_lanes.GetLineByIndex(-1), nullptr);
}

TEST_F(LineControllerTest, EndsAndStartsAreFreshListsInListOrder) {
    _lanes.SetLines({MakeLine(1), MakeLine(0)});
    auto ends = _lanes.GetEnds();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]->Name(), "end 1");
    EXPECT_EQ(_lanes.GetStarts()[1]->Name(), "start 0");
    // Emptying the returned list must leave the controller's lanes alone.
    ends.clear();
    EXPECT_EQ(_lanes.GetEnds().size(), 2u);
    EXPECT_EQ(_lanes.Lines().size(), 2u);
}

TEST_F(LineControllerTest, NoLanesHasNoLargestIndex) {
    engine::LogCapture log;
    EXPECT_EQ(_lanes.MaxIndex(), -1);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(_lanes.GetLineByIndex(0), nullptr);
}

}  // namespace
