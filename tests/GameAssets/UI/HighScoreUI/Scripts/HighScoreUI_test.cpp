/*
 * Checks the leaderboard's rows, the player's own row and the clean-up on hiding. The fixture
 * builds the window with a list root and a player row, passes both to the screen together with a
 * row template, and then finishes the scene. Tests show the screen through UIManager, with or
 * without a profile, and read the label texts back by child name.
 */
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"

#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreShowEventArgs.h"
#include "GameAssets/UI/HighScoreUI/Scripts/LeaderBoardItem.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

namespace {

// Serves both as the prefab for list rows and as the source of the player's row. The label names
// must match the strings that the tests pass to TextOf.
engine::Template RowTemplate() {
    return engine::Template("Row", [](engine::World& world) -> engine::GameObject& {
        engine::GameObject& row = world.CreateObject("Row");
        row.AddComponent<engine::RectTransform>();
        auto label = [&](const char* name) {
            return &world.CreateObject(name, &row).AddComponent<engine::Text>();
        };
        row.AddComponent<LeaderBoardItem>().SetSceneRefs(
            {.Name = label("Name"), .Score = label("Score"), .Place = label("Place")});
        return row;
    });
}

// Works on direct use of the lookups, so the named child must exist and carry a Text.
std::string TextOf(const engine::GameObject& row, const char* part) {
    return row.FindChild(part)->GetComponent<engine::Text>()->GetText();
}

class HighScoreUITest : public ::testing::Test {
protected:
    HighScoreUITest() {
        engine::GameObject& window = ScreenScene::Window(_screen);
        _listRoot = &_scene.Element("List", window);
        // The player's row sits under the window and not under the list root, so the list can be
        // checked for leftover children without counting it.
        _playerRow = _scene.World.Instantiate(RowTemplate(), &window);
        _screen.SetSceneRefs(
            {.LeaderboardItem = RowTemplate(), .PlayerItem = _playerRow, .ListRoot = _listRoot});
        _scene.Finish();
    }
    // Without a profile a null argument pointer is passed, which the screen has to accept.
    void Show(bool withProfile) {
        std::shared_ptr<HighScoreShowEventArgs> args;
        if (withProfile) {
            args = std::make_shared<HighScoreShowEventArgs>();
            args->PlayerData = _scene.Profile;
        }
        UIManager::Instance(_scene.World)->ShowWidget<HighScoreUI>(args);
    }

    ScreenScene _scene;
    // Declared after _scene because its initialiser uses it; members are built in declaration
    // order.
    HighScoreUI& _screen = _scene.AddWidget<HighScoreUI>("Leaderboard");
    engine::GameObject* _listRoot = nullptr;
    engine::GameObject* _playerRow = nullptr;
};

TEST_F(HighScoreUITest, RowsOrderedByScoreAndNumberedFromOne) {
    Show(false);
    const auto& rows = _screen.ListItems();
    // An ASSERT, since the loop below indexes two five-element arrays by the row count.
    ASSERT_EQ(rows.size(), 5u);
    const char* names[] = {"GhostFalcon", "Oren Valdt", "Marlo", "Tamber", "Breeze"};
    const char* scores[] = {"2352", "720", "553", "245", "230"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Parent(), _listRoot);
        EXPECT_EQ(TextOf(*rows[i].Get(), "Name"), names[i]);
        EXPECT_EQ(TextOf(*rows[i].Get(), "Score"), scores[i]);
        EXPECT_EQ(TextOf(*rows[i].Get(), "Place"), std::to_string(i + 1));
    }
    EXPECT_FALSE(_playerRow->ActiveSelf()) << "no profile, no own row";
}

TEST_F(HighScoreUITest, PlayerRowShowsYouWithTheHighScoreAndItsPlace) {
    // 600 falls between 720 and 553 in the fixed list, so two rows are ahead and the place is 3.
    _scene.Profile->SetHighScore(600);
    Show(true);
    EXPECT_TRUE(_playerRow->ActiveSelf());
    EXPECT_EQ(TextOf(*_playerRow, "Name"), "YOU");
    EXPECT_EQ(TextOf(*_playerRow, "Score"), "600");
    EXPECT_EQ(TextOf(*_playerRow, "Place"), "3");
}

TEST_F(HighScoreUITest, ShowingAndHidingLeavesNoRowsBehind) {
    for (int round = 0; round < 3; ++round) {
        Show(true);
        // Showing twice without hiding must not leave a second set of rows.
        Show(true);
        UIManager::Instance(_scene.World)->HideWidget<HighScoreUI>();
        EXPECT_TRUE(_screen.ListItems().empty());
        // The item list has to be empty at once, while the objects under the list root are checked
        // after a frame has run.
        _scene.Backend.StepFrame();
        EXPECT_TRUE(_listRoot->Children().empty());
    }
}

}  // namespace
