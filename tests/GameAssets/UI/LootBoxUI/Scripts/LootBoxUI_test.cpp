/*
 * Exercises the loot box screen from the roll through opening to closing. The fixture keeps prize
 * limits in Configure and box counts in the session, and the screen is shown with that session and
 * a closing callback. A click opens the current box and pays the prize; Close moves on to the next
 * box, or hides the screen after the last one. The session and profile are shared with the screen,
 * so the tests check the payout there as well as in the labels.
 */
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"

#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxShowEventArgs.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class LootBoxUITest : public ::testing::Test {
protected:
    LootBoxUITest() {
        engine::GameObject& window = ScreenScene::Window(_screen);
        _box = &_scene.Element("Box", window);
        _grenades = &_scene.Element("Grenades", window);
        _money = &_scene.Element("Money", window);
        _close = &_scene.Element("Close", window);
        _boxesLeft = &_scene.Label("BoxesLeft", window);
        _reward = &_scene.Label("Reward", window);
        // Prizes and the close button start hidden, as they should look before a box is opened.
        _grenades->SetActive(false);
        _money->SetActive(false);
        _close->SetActive(false);
        // Equal minimum and maximum amounts leave nothing random in the size of a prize: 10 money
        // or 2 grenades.
        Configure(8, 16, 10, 10, 2, 2);
        _scene.Finish();
    }
    // Can be called again to change the odds between shows. The parameters take the minimum before
    // the maximum, while the fields below are written the other way round.
    void Configure(int moneyThrow, int grenadeThrow, int minMoney, int maxMoney, int minGrenades,
                   int maxGrenades) {
        _screen.SetSceneRefs({.BoxGfx = _box,
                              .GrenadeRoot = _grenades,
                              .MoneyRoot = _money,
                              .ButtonClose = _close,
                              .MoneyThrowValue = moneyThrow,
                              .GrenadeThrowValue = grenadeThrow,
                              .MaxMoney = maxMoney,
                              .MinMoney = minMoney,
                              .MaxGrenades = maxGrenades,
                              .MinGrenades = minGrenades,
                              .BoxesCount = _boxesLeft,
                              .RewardText = _reward});
    }
    void Show(int boxes) {
        // Adds to the boxes the session already has, so a repeated call on one session
        // accumulates.
        _session->IncreaseLootBoxes(boxes);
        auto args = std::make_shared<LootBoxShowEventArgs>();
        args->GameInfo = _session;
        args->OnClose = [this] { ++_closes; };
        UIManager::Instance(_scene.World)->ShowWidget<LootBoxUI>(args);
    }

    ScreenScene _scene;
    LootBoxUI& _screen = _scene.AddWidget<LootBoxUI>("LootBox");
    // A case may replace this session; Show reads the member anew on each call.
    std::shared_ptr<GameInfo> _session = _scene.NewSession();
    engine::GameObject *_box = nullptr, *_grenades = nullptr, *_money = nullptr, *_close = nullptr;
    engine::Text *_boxesLeft = nullptr, *_reward = nullptr;
    int _closes = 0;
};

TEST_F(LootBoxUITest, RollThresholdsSplitTwentyOutcomes) {
    Show(1000);
    std::map<LootBoxRewardType, int> counts;
    for (int box = 0; box < 1000; ++box) {
        // Read before the click, because the prize is already decided while the box is still shut.
        ++counts[_screen.CurrentReward()];
        _screen.OnBoxClick();
        _screen.Close();
    }
    // 7, 8 and 5 chances in 20.
    EXPECT_NEAR(counts[LootBoxRewardType::None], 350, 60);
    // With 1000 boxes the expected counts are 350, 400 and 250. The standard deviation is about 15
    // at most, so a margin of 60 is roughly four deviations and a correct roll rarely fails.
    EXPECT_NEAR(counts[LootBoxRewardType::Money], 400, 60);
    EXPECT_NEAR(counts[LootBoxRewardType::Grenades], 250, 60);
}

TEST_F(LootBoxUITest, EachPrizeGoesWhereItBelongs) {
    struct Case {
        int moneyThrow, grenadeThrow;
        const char* text;
        int money, grenades;
    };
    // A threshold of 21 is out of reach for twenty outcomes and 1 is met by any of them, which
    // makes each case certain. When both are 1 the grenades win, so their threshold takes
    // precedence.
    const Case cases[] = {{21, 21, "Oh, it was empty :(", 0, 0},
                          {1, 21, "You won 10$!!!", 10, 0},
                          {1, 1, "You won 2 grenades!!!", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        _session = _scene.NewSession();
        // The profile outlives the cases. The count stops at zero, so a large negative amount
        // clears whatever an earlier case paid out.
        _scene.Profile->AddGrenades(-100);
        Configure(c.moneyThrow, c.grenadeThrow, 10, 10, 2, 2);
        Show(2);
        EXPECT_EQ(_boxesLeft->GetText(), "Boxes left 2");
        _screen.OnBoxClick();
        EXPECT_EQ(_reward->GetText(), c.text);
        EXPECT_FALSE(_box->ActiveSelf());
        EXPECT_TRUE(_close->ActiveSelf());
        EXPECT_EQ(_money->ActiveSelf(), c.money > 0);
        EXPECT_EQ(_grenades->ActiveSelf(), c.grenades > 0);
        // Money goes to the session, but grenades go straight to the player's profile.
        EXPECT_EQ(_session->Money(), c.money);
        EXPECT_EQ(_scene.Profile->GrenadesCount(), c.grenades);
        // The box is used up by the click, from 2 to 1; the label is checked for the new count
        // after Close.
        EXPECT_EQ(_session->LootBoxCount(), 1);
        _screen.OnBoxClick();
        EXPECT_EQ(_session->LootBoxCount(), 1) << "an open box is not opened again";
        _screen.Close();
        EXPECT_EQ(_boxesLeft->GetText(), "Boxes left 1");
        EXPECT_TRUE(_box->ActiveSelf());
        EXPECT_EQ(_reward->GetText(), "");
        // Uses up the second box so the next case starts from a finished screen.
        _screen.OnBoxClick();
        _screen.Close();
        UIManager::Instance(_scene.World)->HideAll();
    }
}

TEST_F(LootBoxUITest, ClosingTheLastBoxCallsBackOnceAndHides) {
    Show(1);
    _screen.OnBoxClick();
    _screen.Close();
    EXPECT_EQ(_closes, 1);
    EXPECT_FALSE(_screen.IsActive());
    // The shut look is restored even though the screen is hidden, ready for the next show.
    EXPECT_TRUE(_box->ActiveSelf());
    EXPECT_FALSE(_close->ActiveSelf());
}

}  // namespace
