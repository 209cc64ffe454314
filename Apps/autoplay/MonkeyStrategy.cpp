/*
 * Plays at random by rolling separate chances on each call for swipes, taps, keys, cheats and
 * pausing. Several can succeed in one call, and each gesture steps frames of its own. While the
 * pause menu is shown, only HandlePause runs, which waits and then leaves or resumes.
 */
#include "Apps/autoplay/MonkeyStrategy.h"

#include "Apps/autoplay/GestureInput.h"
#include "Apps/autoplay/HudControls.h"
#include "Apps/autoplay/UiProbe.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/DebugGui.h"
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"

#include <iterator>
#include <vector>

namespace {

// Chances per frame.
constexpr double SWIPE_CHANCE = 0.03;
constexpr double DOUBLE_TAP_CHANCE = 0.005;
constexpr double TAP_CHANCE = 0.01;
// About once in 3000 calls, or 50 seconds at 60 calls a second.
constexpr double PAUSE_CHANCE = 1.0 / 3000.0;
constexpr double CHEAT_CHANCE = 0.01;
constexpr double KEY_CHANCE = 0.005;
// The keys the game binds: lane changes, grenade, rage and pause.
constexpr engine::Key GAME_KEYS[] = {
    engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down,  engine::Key::A,
    engine::Key::D,    engine::Key::W,     engine::Key::S,  engine::Key::Space, engine::Key::Escape};
// Once paused: the chance to leave for the menu instead of resuming.
constexpr double EXIT_FROM_PAUSE_CHANCE = 0.5;
constexpr int PAUSE_FRAMES = 20;

}  // namespace

// Every roll advances the shared generator, so adding, removing or reordering rolls changes all
// later choices for the same seed.
bool MonkeyStrategy::Chance(double probability) {
    return std::bernoulli_distribution(probability)(_random);
}

void MonkeyStrategy::Act(PlayContext& context) {
    if (context.Ui.Shown<PauseMenuUI>()) {
        HandlePause(context);
        return;
    }
    if (Chance(SWIPE_CHANCE)) RandomSwipe(context);
    if (Chance(DOUBLE_TAP_CHANCE))
        if (const auto area = HudControls::SwipeArea(context.World)) context.Input.DoubleTap(area->Center());
    if (Chance(TAP_CHANCE)) RandomTap(context);
    if (Chance(KEY_CHANCE))
        context.Input.Key(
            GAME_KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(GAME_KEYS) - 1)(_random)]);
    // The permission is tested first, so no roll is used up when cheats are off.
    if (context.CheatsAllowed && Chance(CHEAT_CHANCE)) RandomCheat(context);
    if (Chance(PAUSE_CHANCE))
        if (engine::Button* pause = HudControls::PauseButton(context.Ui))
            if (const auto point = context.Ui.PressPoint(*pause)) context.Input.Tap(*point);
}

void MonkeyStrategy::RandomSwipe(PlayContext& context) {
    const auto area = HudControls::SwipeArea(context.World);
    if (!area) return;
    // The cast relies on the four swipe directions having the values 0 to 3.
    const int direction = std::uniform_int_distribution<int>(0, 3)(_random);
    context.Input.Swipe(*area, static_cast<SwipeType>(direction));
}

void MonkeyStrategy::RandomTap(PlayContext& context) {
    const float x = std::uniform_real_distribution<float>(0.f, context.ScreenSize.x)(_random);
    const float y = std::uniform_real_distribution<float>(0.f, context.ScreenSize.y)(_random);
    context.Input.Tap({x, y});
}

void MonkeyStrategy::HandlePause(PlayContext& context) {
    // Acts on the 20th paused call and starts counting again, so a press that failed is retried
    // after another 20.
    if (++_pausedFrames < PAUSE_FRAMES) return;
    _pausedFrames = 0;
    engine::Button* button = Chance(EXIT_FROM_PAUSE_CHANCE) ? HudControls::PauseMenuExitButton(context.Ui)
                                                            : HudControls::ResumeButton(context.Ui);
    // If the exit button was chosen but cannot be found, resuming keeps the run from getting stuck
    // in the pause menu.
    if (!button) button = HudControls::ResumeButton(context.Ui);
    if (!button) return;
    if (const auto point = context.Ui.PressPoint(*button)) context.Input.Tap(*point);
}

void MonkeyStrategy::RandomCheat(PlayContext& context) {
    const CheatPanelGUI* panel = context.World.FindObjectOfType<CheatPanelGUI>();
    if (!panel) return;
    // This call only opens the panel; its buttons are picked from on a later roll.
    if (!panel->Visible()) {
        context.Input.Key(engine::Key::F1);
        return;
    }
    // The debug GUI's rectangles run down from the top edge; presses are screen pixels running up.
    std::vector<engine::Vec2> points;
    for (const engine::GuiCommand& command : context.World.Service<engine::DebugGui>().Commands()) {
        if (command.Kind != engine::GuiCommandKind::Button) continue;
        const engine::Vec2 centre = command.Area.Center();
        // Buttons scrolled or laid out beyond the screen cannot be tapped. For the rest y is
        // flipped: on a 720 pixel high screen, a centre 100 below the top becomes 620.
        if (centre.y < 0.f || centre.y > context.ScreenSize.y) continue;
        points.push_back({centre.x, context.ScreenSize.y - centre.y});
    }
    // Needed before the draw, because size() - 1 would wrap to a huge index on an empty list.
    if (points.empty()) return;
    context.Input.Tap(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(_random)]);
}
