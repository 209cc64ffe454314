/*
 * Uses the cheat panel inside a running game session and checks what its buttons do to the hero,
 * the HUD and the spawner. The fixture starts a session from the menu, waits for the HUD and opens
 * the panel with F1. Each test must first open a list, at offset 500 for common cheats or 400 for
 * spawner cheats, because the same offset means different buttons in the two lists.
 */
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"

#include "tests/GameAssets/Scripts/Management/SessionScene.h"

#include <gtest/gtest.h>

namespace sessiontest {
namespace {

class CheatPanelInSessionTest : public SessionTest {
protected:
    CheatPanelInSessionTest() {
        // Tall enough for the highest spawner button, whose top is at 2100, so no scrolling is
        // needed.
        world.Input().SetScreenSize(1280, 2200);
        panel = &world.CreateObject("cheats").AddComponent<CheatPanelGUI>();
        BuildController();
        backend.StepFrame();
        Press(START_BUTTON);
        EXPECT_TRUE(StepUntil([this] { return hud->IsActive(); }, 10.f));
        backend.KeyPress(engine::Key::F1);
        backend.StepFrame();
    }
    void Cheat(float offset) { Press({150.f, offset - CheatPanelGUI::BUTTON_HEIGHT / 2.f}); }
    engine::GameObject& RageSymbol() { return *hud->WidgetWindow()->FindChild("rage"); }

    CheatPanelGUI* panel = nullptr;
};

TEST_F(CheatPanelInSessionTest, HeroCheats) {
    ASSERT_TRUE(panel->Visible());
    Cheat(500.f);
    Cheat(900.f);
    EXPECT_EQ(Session()->RageValue(), controller->PlayerData()->RageDuration());
    EXPECT_TRUE(RageSymbol().ActiveSelf()) << "the HUD was redrawn";
    Cheat(1000.f);
    EXPECT_TRUE(hero->GodMode());
    Cheat(700.f);
    EXPECT_FALSE(hero->IsDead()) << "god mode ignores the kill";
    // Switches god mode off again; otherwise the second kill below would be ignored as well.
    Cheat(1000.f);
    Cheat(600.f);
    EXPECT_TRUE(hero->ShootingDisabled());
    Cheat(700.f);
    EXPECT_TRUE(hero->IsDead());
}

// The switch is the panel's: it does not outlive the session it was used in.
TEST_F(CheatPanelInSessionTest, ShootingSwitchedOffComesBackOnInTheMainMenu) {
    Cheat(500.f);
    Cheat(600.f);
    ASSERT_TRUE(hero->ShootingDisabled());
    backend.StepFrame();
    // Kills the hero outright to bring up the result screen, where the switch must still hold.
    hero->RecieveDamage(1e9f);
    ASSERT_TRUE(StepUntil([this] { return result->IsActive(); }, 10.f));
    EXPECT_TRUE(hero->ShootingDisabled()) << "kept until the session is left";
    Press(RESULT_MENU_BUTTON);
    ASSERT_TRUE(StepUntil([this] { return menu->IsActive(); }, 5.f));
    backend.StepFrame();
    EXPECT_FALSE(hero->ShootingDisabled());
}

TEST_F(CheatPanelInSessionTest, SpawnerCheats) {
    Cheat(400.f);
    // Stops the spawner first, so that the alive counts below change through the cheats alone.
    Cheat(600.f);
    EXPECT_FALSE(spawner->IsSpawning());
    const std::size_t before = spawner->AliveCount();
    Cheat(1200.f);
    ASSERT_EQ(spawner->AliveCount(), before + 1);
    EXPECT_EQ(spawner->AliveZombies().back()->CurrentPositionIndex(), 1) << "lane 1 before any lane button";
    // Selects lane 2 for the next spawn; the zombie already placed in lane 1 is unaffected by the
    // count check.
    Cheat(1100.f);
    Cheat(1200.f);
    ASSERT_EQ(spawner->AliveCount(), before + 2);
    Zombie* placed = spawner->AliveZombies().back();
    EXPECT_EQ(placed->CurrentPositionIndex(), 2);
    EXPECT_LT(glm::distance(placed->transform().Position(), LaneEnd(2)), 0.5f);
    Cheat(800.f);
    // Waits, since killed zombies may take some frames to leave the alive list.
    ASSERT_TRUE(StepUntil([this] { return spawner->AliveCount() == 0; }, 5.f));
    Cheat(700.f);
    EXPECT_TRUE(spawner->IsSpawning());
}

}  // namespace
}  // namespace sessiontest
