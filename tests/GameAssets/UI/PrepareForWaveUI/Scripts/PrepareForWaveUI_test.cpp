/*
 * Tests the screen shown between waves: a countdown label and an offer to repair barricades. The
 * fixture wires the offer's enabled and disabled looks and a clickable button, then passes the
 * timeout, the broken flag and the session on each Show. Whether the offer appears depends on
 * damage and on repairs already done; whether it is usable depends on the hammers in the profile.
 * The countdown tests advance the headless backend and read the label, since it follows the
 * world's scaled time.
 */
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"

#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUIEventArgs.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

namespace {

class PrepareForWaveUITest : public ::testing::Test {
protected:
    PrepareForWaveUITest() {
        engine::GameObject& window = ScreenScene::Window(_screen);
        _repairButton = &_scene.Element("Repair", window);
        _timeOut = &_scene.Label("TimeOut", window);
        // The cost and repair labels and both looks are children of the offer, so hiding it hides
        // them too.
        _cost = &_scene.Label("Cost", *_repairButton);
        _costDisabled = &_scene.Label("CostDisabled", *_repairButton);
        _repairsLeft = &_scene.Label("RepairsLeft", *_repairButton);
        _enabledLook = &_scene.Element("Enabled", *_repairButton);
        _disabledLook = &_scene.Element("Disabled", *_repairButton);
        // The click area belongs to the enabled look. When the offer is greyed or hidden, this
        // button is inactive with it and a click has nothing to hit.
        _scene.ButtonAt("RepairClick", *_enabledLook, {640.f, 100.f},
                        [this] { _screen.RepairBarricadesClick(); });
        _screen.SetSceneRefs({.RepairButton = _repairButton,
                              .TimeOutText = _timeOut,
                              .RepairCostText = _cost,
                              .RepairCostTextDisabled = _costDisabled,
                              .RepairsLeftText = _repairsLeft,
                              .RepairButtonEnabled = _enabledLook,
                              .RepairButtonDisabled = _disabledLook});
        _scene.Finish();
    }

    void Show(float timeOut, bool broken) {
        auto args = std::make_shared<PrepareForWaveUIEventArgs>();
        // Counts requests for a repair. The test callback mends nothing and does not touch the
        // session.
        args->OnRepairClick = [this] { ++_repairs; };
        args->TimeOut = timeOut;
        args->HasBrokenBarricades = broken;
        args->GameInfo = _session;
        UIManager::Instance(_scene.World)->ShowWidget<PrepareForWaveUI>(args);
    }

    ScreenScene _scene;
    PrepareForWaveUI& _screen = _scene.AddWidget<PrepareForWaveUI>("PrepareForWave");
    std::shared_ptr<GameInfo> _session = _scene.NewSession();
    engine::GameObject* _repairButton = nullptr;
    engine::Text* _timeOut = nullptr;
    engine::Text* _cost = nullptr;
    engine::Text* _costDisabled = nullptr;
    engine::Text* _repairsLeft = nullptr;
    engine::GameObject* _enabledLook = nullptr;
    engine::GameObject* _disabledLook = nullptr;
    int _repairs = 0;
};

TEST_F(PrepareForWaveUITest, NoBrokenBarricadeOffersNoRepair) {
    // Plenty of hammers, so the missing offer can only come from the absence of damage.
    _scene.Profile->AddHammers(100);
    Show(5.f, false);
    EXPECT_TRUE(_screen.IsActive());
    EXPECT_FALSE(_repairButton->ActiveSelf());
    EXPECT_EQ(_timeOut->GetText(), "00:05");
}

TEST_F(PrepareForWaveUITest, OfferLooksGreyedAtExactlyTheCost) {
    struct Case {
        int hammers;
        bool usable;
    };
    // The first repair costs 10. Having exactly 10 is not enough, while 11 makes the offer usable:
    // the comparison is strict.
    for (const Case c : {Case{10, false}, Case{11, true}}) {
        SCOPED_TRACE(c.hammers);
        // The hammer count stops at zero, so this clears the earlier case and the next line sets
        // an exact amount.
        _scene.Profile->AddHammers(-1000);
        _scene.Profile->AddHammers(c.hammers);
        Show(5.f, true);
        EXPECT_TRUE(_repairButton->ActiveSelf());
        EXPECT_EQ(_cost->GetText(), "x10");
        EXPECT_EQ(_costDisabled->GetText(), "x10");
        EXPECT_EQ(_repairsLeft->GetText(), "Repairs left 3");
        EXPECT_EQ(_enabledLook->ActiveSelf(), c.usable);
        EXPECT_EQ(_disabledLook->ActiveSelf(), !c.usable);
    }
}

TEST_F(PrepareForWaveUITest, ClickRepairsOnceThenHidesTheOffer) {
    _scene.Profile->AddHammers(100);
    // One repair already done raises the cost from 10 to 20 and leaves 3 - 1 = 2 repairs.
    _session->IncreaseRepairNumber(1);
    Show(5.f, true);
    EXPECT_EQ(_cost->GetText(), "x20");
    EXPECT_EQ(_repairsLeft->GetText(), "Repairs left 2");
    _scene.Backend.Click({640.f, 100.f});
    EXPECT_EQ(_repairs, 1);
    EXPECT_FALSE(_repairButton->ActiveSelf());
    // A second click at the same place must find no button, so one show cannot pay for two
    // repairs.
    _scene.Backend.Click({640.f, 100.f});
    EXPECT_EQ(_repairs, 1);
}

TEST_F(PrepareForWaveUITest, NoOfferAfterThreeRepairs) {
    // Enough hammers to rule out the price as the reason; the limit of three repairs is what
    // removes the offer.
    _scene.Profile->AddHammers(1000);
    _session->IncreaseRepairNumber(3);
    Show(5.f, true);
    EXPECT_FALSE(_repairButton->ActiveSelf());
}

TEST_F(PrepareForWaveUITest, CountDownRoundsHalvesToEven) {
    struct Case {
        float timeOut;
        const char* first;
    };
    // A half goes to the even neighbour: 4.5 gives 4 and 5.5 gives 6. Rounding halves up would
    // turn 4.5 into 5, so that case tells the two rules apart.
    for (const Case c : {Case{5.f, "00:05"}, Case{4.5f, "00:04"}, Case{5.5f, "00:06"}}) {
        Show(c.timeOut, false);
        EXPECT_EQ(_timeOut->GetText(), c.first) << c.timeOut;
    }
}

TEST_F(PrepareForWaveUITest, CountDownEndsAtZeroAndStaysFrozenWhilePaused) {
    Show(5.f, false);
    _scene.Backend.StepSeconds(2.f);
    EXPECT_EQ(_timeOut->GetText(), "00:03");
    // With the time scale at zero, three seconds of frames must not move the label from 00:03.
    _scene.World.Time().SetTimeScale(0.f);
    _scene.Backend.StepSeconds(3.f);
    EXPECT_EQ(_timeOut->GetText(), "00:03");
    _scene.World.Time().SetTimeScale(1.f);
    // Four seconds pass with about three left, so the countdown runs past its end and must stop at
    // zero, not go negative.
    _scene.Backend.StepSeconds(4.f);
    EXPECT_EQ(_timeOut->GetText(), "00:00");
}

TEST_F(PrepareForWaveUITest, ShowingAgainRestartsTheCountDown) {
    Show(5.f, false);
    _scene.Backend.StepSeconds(3.f);
    Show(5.f, false);
    _scene.Backend.StepSeconds(1.f);
    // 5 - 1 = 4 after the restart. Had the old countdown gone on, the label would read 00:01.
    EXPECT_EQ(_timeOut->GetText(), "00:04");
}

}  // namespace
