/*
 * Drives the game through menu, session, wave break, loot boxes and result, and checks after each
 * step which widgets are open, what they show and what the profile holds. A test may first put a
 * profile in the store; it then builds the controller, runs a frame, and moves on by button
 * presses, swipes and simulated time. The profile has to be stored before the controller is built,
 * because the scene takes its starting state from it. Waits are bounded in simulated seconds, so a
 * step that does not come fails the test instead of hanging it.
 */
#include "GameAssets/Scripts/Management/GameController.h"

#include "Engine/Core/Log.h"
#include "GameAssets/Rewards/LootBox/Scripts/LootBoxReward.h"
#include "tests/GameAssets/Scripts/Management/SessionScene.h"

#include <gtest/gtest.h>

namespace sessiontest {
namespace {

// Well above the hero's 100 points of health, so one hit kills.
constexpr float HUGE_DAMAGE = 1000000000.f;

class GameControllerTest : public SessionTest {
protected:
    // Starts from a fresh profile and applies only the given change, so whatever a test does not
    // mention has its default. It replaces a profile stored earlier and does not merge with it.
    void StoreProfile(const std::function<void(Player&)>& change) {
        Player stored;
        change(stored);
        PrefsManager::SavePlayer(world.Store(), stored);
    }
    // From the main menu to the first wave running.
    void StartSession() {
        Press(START_BUTTON);
        // The heads-up display opens only when the camera has finished its move, which is why this
        // waits instead of checking after one frame.
        ASSERT_TRUE(StepUntil([this] { return hud->IsActive(); }, 10.f));
    }
    // The tests below see 1 for the movement lesson, 2 for the grenade lesson and 3 for the rage
    // lesson.
    int TutorialNumber() const { return tutorialAnimator->GetInteger(TutorialUI::TUTORIAL_NUMBER); }
    // Moves the hero by swipes to the lane of the first zombie and waits for the wave to end.
    void FightFirstWave() {
        // Waits for the first zombie, since front() below needs a list that is not empty.
        ASSERT_TRUE(StepUntil([this] { return spawner->AliveCount() == 1; }, 5.f));
        const int lane = spawner->AliveZombies().front()->CurrentPositionIndex();
        while (hero->CurrentPositionIndex() != lane) {
            // A swipe to the right lowers the lane index and a swipe to the left raises it. From
            // index 2 to lane 0, for example, takes two swipes with positive x.
            Swipe(hero->CurrentPositionIndex() > lane ? engine::Vec2(100.f, 0.f) : engine::Vec2(-100.f, 0.f));
            // Gives the hero a second to complete the move, so the loop condition reads the new
            // lane and does not swipe once too often.
            backend.StepSeconds(1.f);
        }
        // Nothing here fires a weapon: once in the zombie's lane the hero shoots by himself, and
        // the break begins after the kill.
        ASSERT_TRUE(StepUntil([this] { return controller->GameTimeOut(); }, 20.f));
    }
};

TEST_F(GameControllerTest, FirstLaunchWearsTheDefaultsAndShowsZeros) {
    BuildController();
    backend.StepFrame();
    EXPECT_EQ(world.Time().TargetFrameRate(), 60);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(menuMoney->GetText(), "0");
    // Asserted and not just expected, because the next line dereferences the skin.
    ASSERT_NE(skins->CurrentSkin(), nullptr);
    EXPECT_EQ(skins->CurrentSkin()->SkinID(), "skin_1");
    EXPECT_EQ(controller->PlayerData()->WeaponId(), "weapon_0");
    EXPECT_FALSE(hud->IsActive());
}

TEST_F(GameControllerTest, UnknownStoredSkinFallsBackToTheDefault) {
    StoreProfile([](Player& p) { p.SetCurrentSkin("skin_from_an_old_version"); });
    engine::LogCapture log;
    BuildController();
    backend.StepFrame();
    ASSERT_NE(skins->CurrentSkin(), nullptr);
    EXPECT_EQ(skins->CurrentSkin()->SkinID(), "skin_1");
    // The fallback is not silent: the log must hold a warning about it, while the game goes on
    // with the default skin.
    EXPECT_FALSE(log.Warnings().empty());
}

TEST_F(GameControllerTest, StartWaitsForThePublisherThenTheCamera) {
    BuildController();
    backend.StepFrame();
    menu->StartGame();
    EXPECT_TRUE(menu->IsActive()) << "the menu stays until the publisher answers";
    // The publisher's answer arrives within these two frames. The menu closes on it, but the
    // session's display still waits for the camera, so the two conditions are checked apart.
    backend.StepFrames(2);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(hud->IsActive()) << "the camera is still moving";
    ASSERT_TRUE(StepUntil([this] { return hud->IsActive(); }, 10.f));
    // The camera has to be at its playing position by the time the display opens; the tolerance
    // allows for rounding at the end of the move.
    EXPECT_LT(glm::distance(camera->gameObject().transform().Position(), engine::Vec3(0.f, 6.f, -8.f)),
              0.01f);
    ASSERT_NE(Session(), nullptr);
    // The session the controller holds and the one other code finds through the world must be the
    // same object.
    EXPECT_EQ(GameInfo::Current(world), Session().get());
    EXPECT_EQ(Session()->WaveNumber(), 1);
    EXPECT_EQ(hudWave->GetText(), "WAVE 1");
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(TutorialNumber(), 1);
}

TEST_F(GameControllerTest, GrenadeLessonReplacesMovementAndComesOncePerSession) {
    // Owning one grenade is what makes the session open with lesson 2 instead of lesson 1.
    StoreProfile([](Player& p) { p.AddGrenades(1); });
    BuildController();
    backend.StepFrame();
    StartSession();
    EXPECT_EQ(TutorialNumber(), 2);
    EXPECT_TRUE(Session()->GrenadeTutorialShownInSession);
    ASSERT_TRUE(StepUntil([this] { return spawner->AliveCount() == 1; }, 5.f));
    // Ends the wave without a fight; the break then runs out by itself and wave 2 begins.
    spawner->KillAllZombies();
    ASSERT_TRUE(StepUntil([this] { return Session()->WaveNumber() == 2; }, 10.f));
    EXPECT_EQ(TutorialNumber(), 1) << "movement again, grenade not twice";
}

TEST_F(GameControllerTest, RageLessonAtAZombieDeathOnlyOutsideTheBreak) {
    // Longer than a dead zombie takes to leave, so the break comes while the lesson shows.
    tutorial->SetSceneRefs({.TutorialAnimator = tutorialAnimator, .TutorialDuration = 20.f});
    BuildController();
    backend.StepFrame();
    StartSession();
    ASSERT_TRUE(StepUntil([this] { return spawner->AliveCount() == 1; }, 5.f));
    // Fills the rage before the kill, because the lesson is offered at the moment a zombie dies.
    Session()->IncreaseRage(100.f);
    spawner->KillAllZombies();
    EXPECT_EQ(TutorialNumber(), 3);
    ASSERT_TRUE(StepUntil([this] { return controller->GameTimeOut(); }, 15.f));
    EXPECT_FALSE(tutorial->IsActive()) << "the break hides the lesson without its end";
    // A lesson cut short by the break does not count as shown, and that is what lets it return in
    // the next wave.
    EXPECT_FALSE(Session()->RageTutorialShownInSession);
    ASSERT_TRUE(StepUntil([this] { return Session()->WaveNumber() == 2; }, 10.f));
    EXPECT_EQ(TutorialNumber(), 3) << "rage still full: the lesson comes back";
    // Left alone (no deaths re-showing it, no break hiding it) it runs to its end.
    hero->SetShootingDisabled(true);
    spawner->StopSpawn();
    // Just over the 20 seconds set at the top, so the lesson ends by its own timer, and only then
    // is it marked as shown.
    backend.StepSeconds(20.1f);
    EXPECT_TRUE(Session()->RageTutorialShownInSession);
}

TEST_F(GameControllerTest, WaveBreakClearsEffectsBlocksTheHeroAndStillPauses) {
    BuildController();
    backend.StepFrame();
    StartSession();
    ASSERT_TRUE(StepUntil([this] { return spawner->AliveCount() == 1; }, 5.f));
    // The effect would last 30 seconds and the wait below is at most 5, so if it is gone by then
    // the break removed it and it did not run out.
    effects->AddEffect(ActiveEffect(EffectType::Posion, 30.f, 0.5f));
    ASSERT_TRUE(effects->HasEffect(EffectType::Posion));
    spawner->KillAllZombies();
    ASSERT_TRUE(StepUntil([this] { return controller->GameTimeOut(); }, 5.f));
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
    EXPECT_TRUE(hero->MovementBlocked());
    EXPECT_FALSE(repairOffer->ActiveSelf()) << "nothing broken";
    EXPECT_EQ(countDown->GetText(), "00:05");
    Press(PAUSE_BUTTON);
    EXPECT_TRUE(pause->IsActive());
    // Twice the length of the 5-second break: if its countdown ran during the pause, the break
    // would be over by the next check.
    backend.StepSeconds(10.f);
    EXPECT_TRUE(controller->GameTimeOut()) << "the break stands still while paused";
    UIManager::Instance(world)->HideWidget<PauseMenuUI>();
    // The countdown resumes where it stopped, so the full 5 seconds may still be left; 6 leaves a
    // little room.
    ASSERT_TRUE(StepUntil([this] { return Session()->WaveNumber() == 2; }, 6.f));
    EXPECT_FALSE(hero->MovementBlocked());
}

// A killed hero reports his death with a delay. Leaving through the pause menu in that gap ends
// the session first, and the late report must not end it again.
TEST_F(GameControllerTest, DeathAndPauseExitEndTheSessionOnce) {
    BuildController();
    backend.StepFrame();
    StartSession();
    hero->RecieveDamage(HUGE_DAMAGE);
    // Long enough for the death to be under way, but short of the moment when it would open the
    // result by itself.
    backend.StepSeconds(1.f);
    Press(PAUSE_BUTTON);
    Press(PAUSE_MENU_BUTTON);
    ASSERT_TRUE(result->IsActive());
    Press(RESULT_MENU_BUTTON);
    // Outlasts the delayed death report, which now arrives while the main menu is open.
    backend.StepSeconds(6.f);
    EXPECT_TRUE(menu->IsActive()) << "the hero's late death call changes nothing";
    EXPECT_FALSE(result->IsActive());
    int gameOverTriggers = 0;
    // Compares only the start of each trigger, because the text goes on with the number of waves.
    for (const std::string& text : Triggers()) gameOverTriggers += text.rfind("GAME OVER", 0) == 0 ? 1 : 0;
    EXPECT_EQ(gameOverTriggers, 1);
}

// Follows one profile through two sessions with different endings, so that anything carried over
// wrongly from the first shows up in the second or in the final comparison.
TEST_F(GameControllerTest, WholeRoadOfTwoSessions) {
    StoreProfile([](Player& p) {
        p.AddHammers(25);
        p.AddMoney(3);
        p.AddGood("fence_1");
        p.SetCurrentBarricadeFenceID("fence_1");
    });
    BuildController();
    backend.StepFrame();
    EXPECT_EQ(menuMoney->GetText(), "3");

    // Session one: a wave fought with gestures whose zombie drops a loot box, a repair in the break, death.
    rewards->_rewardPrefabs = {{0, combattest::RewardTemplate<LootBoxReward>(1.f), RewardType::LootBox}};
    StartSession();
    const std::shared_ptr<GameInfo> first = Session();
    ASSERT_NE(rig.Fence(1), nullptr) << "the profile's fence is mounted";
    // The fence loses 30 points but is still standing; that damage is enough for it to count as
    // broken and for the break to offer a repair.
    rig.Fence(1)->RecieveDamage(30.f);
    EXPECT_TRUE(barricades->HasBrokenBarricades());
    FightFirstWave();
    EXPECT_EQ(first->Score(), 10);
    EXPECT_TRUE(controller->PlayerData()->MovementTutorialShown);
    EXPECT_EQ(Triggers().back(), "WAVE FINISHED 1");
    EXPECT_TRUE(waveBreak->IsActive());
    EXPECT_TRUE(hud->IsActive());
    ASSERT_TRUE(repairOffer->ActiveSelf());
    Press(REPAIR_BUTTON);
    // One repair cost 10 of the 25 stored hammers.
    EXPECT_EQ(controller->PlayerData()->Hammers(), 15);
    EXPECT_EQ(first->RepairsLeft(), 2);
    EXPECT_FALSE(barricades->HasBrokenBarricades());
    // The repair brings the fence back to its full 100 points.
    EXPECT_EQ(rig.Fence(1)->CurrentHealth(), 100.f);
    EXPECT_EQ(hudHammers->GetText(), "15");
    EXPECT_FALSE(repairOffer->ActiveSelf());
    ASSERT_TRUE(StepUntil([this] { return Session()->WaveNumber() == 2; }, 10.f));
    EXPECT_FALSE(waveBreak->IsActive());
    EXPECT_EQ(first->LootBoxCount(), 1) << "the dropped loot box flew to the hero";

    hero->RecieveDamage(HUGE_DAMAGE);
    ASSERT_TRUE(StepUntil([this] { return lootBoxes->IsActive(); }, 8.f));
    EXPECT_EQ(Triggers().back(), "GAME OVER. WAVES : 2");
    // Game time stands still while the loot boxes are open, and stays so until the player returns
    // to the menu.
    EXPECT_EQ(world.Time().TimeScale(), 0.f);
    EXPECT_EQ(spawner->SpawnedRewardCount(), 0u);
    const int sessionMoney = first->Money();
    EXPECT_EQ(sessionMoney, 5);
    // The session's money is saved at game over, before a box is opened: 3 from the profile plus 5
    // earned makes 8.
    EXPECT_EQ(Stored().Money(), 3 + sessionMoney);
    EXPECT_EQ(Stored().HighScore(), 10);
    Press(LOOT_BOX);
    Press(LOOT_CLOSE);
    EXPECT_FALSE(lootBoxes->IsActive());
    ASSERT_TRUE(result->IsActive());
    EXPECT_EQ(resultScore->GetText(), "Your score : 10");
    // The result shows what this session brought, loot included, but not the 3 the profile had
    // before it.
    EXPECT_EQ(resultMoney->GetText(), std::to_string(sessionMoney + LOOT_MONEY));
    EXPECT_EQ(resultHigh->GetText(), "Your high score : 10");
    // The loot is saved as soon as the boxes are closed, without waiting for the player to leave
    // the result screen.
    EXPECT_EQ(Stored().Money(), 3 + sessionMoney + LOOT_MONEY) << "nothing won is lost if the game ends here";

    Press(RESULT_MENU_BUTTON);
    EXPECT_EQ(world.Time().TimeScale(), 1.f);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_FALSE(result->IsActive());
    EXPECT_EQ(menuMoney->GetText(), std::to_string(3 + sessionMoney + LOOT_MONEY));
    // Runs a frame before looking for zombies left over from the finished session.
    backend.StepFrame();
    EXPECT_EQ(spawner->AliveCount(), 0u);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(skins->CurrentSkin()->SkinID(), "skin_1");

    // Session two: left through the pause menu, straight to the result.
    StartSession();
    const std::shared_ptr<GameInfo> second = Session();
    // The test still holds the first session, so its memory cannot be reused and different
    // pointers really mean a new object.
    EXPECT_NE(second, first);
    EXPECT_EQ(hudWave->GetText(), "WAVE 1");
    Press(PAUSE_BUTTON);
    EXPECT_TRUE(pause->IsActive());
    EXPECT_EQ(world.Time().TimeScale(), 0.f);
    Press(PAUSE_MENU_BUTTON);
    EXPECT_FALSE(pause->IsActive());
    // The pause menu closes but time must not start again, because the result screen opens in its
    // place.
    EXPECT_EQ(world.Time().TimeScale(), 0.f);
    EXPECT_TRUE(result->IsActive());
    // No loot box was collected in this session, so that screen is skipped.
    EXPECT_FALSE(lootBoxes->IsActive());
    EXPECT_EQ(Triggers().back(), "GAME OVER. WAVES : 1");
    // A session without a better score leaves the record of the first one in place.
    EXPECT_EQ(resultHigh->GetText(), "Your high score : 10");
    Press(RESULT_MENU_BUTTON);
    EXPECT_TRUE(menu->IsActive());

    // Builds the expected profile from a fresh one, changing just what the two sessions should
    // have changed. The skin and weapon ids are set explicitly because a fresh profile stores them
    // as absent, while the played one has them filled in.
    Player expected;
    expected.AddMoney(3 + sessionMoney + LOOT_MONEY + second->Money());
    expected.AddHammers(15);
    expected.SetHighScore(10);
    expected.SetCurrentSkin("skin_1");
    expected.SetCurrentWeaponID("weapon_0");
    expected.MovementTutorialShown = true;
    expected.AddGood("fence_1");
    expected.SetCurrentBarricadeFenceID("fence_1");
    Player stored = Stored();
    // The single checks come first so that a failure names the member; the comparison at the end
    // covers the members not listed here.
    EXPECT_EQ(stored.Money(), expected.Money());
    EXPECT_EQ(stored.Hammers(), 15);
    EXPECT_EQ(stored.HighScore(), 10);
    EXPECT_EQ(stored.GrenadesCount(), 0);
    // The collected box was opened in the first session, so none remains in the profile.
    EXPECT_EQ(stored.LootBoxCount(), 0);
    EXPECT_EQ(stored.SkinID(), "skin_1");
    EXPECT_EQ(stored.WeaponId(), "weapon_0");
    EXPECT_EQ(stored.BarricadeFenceID(), "fence_1");
    EXPECT_EQ(stored.BarricadeTrapID(), std::nullopt);
    EXPECT_EQ(stored.PlayerGoods(), (std::vector<std::string>{"weapon_0", "fence_1"}));
    EXPECT_TRUE(stored.MovementTutorialShown);
    EXPECT_FALSE(stored.GrenadeTutorialShown);
    EXPECT_FALSE(stored.RageTutorialShown);
    EXPECT_EQ(stored.PlayerID(), "test id");
    EXPECT_FLOAT_EQ(stored.PlayerMaxHealth(), 100.f);
    EXPECT_FLOAT_EQ(stored.RageDuration(), 5.f);
    EXPECT_EQ(stored, expected) << "every other member as fresh";
}

}  // namespace
}  // namespace sessiontest
