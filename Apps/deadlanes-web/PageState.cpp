/*
 * Builds a JSON snapshot of the running game for the page. Describe looks up each known screen
 * through UiProbe, lists the reachable buttons of the shown ones, then adds session, hero and
 * profile figures where those objects exist. It keeps no state between calls, and positions pass
 * through CssPoint, which turns y-up pixels into y-down CSS coordinates.
 */
#include "Apps/deadlanes-web/PageState.h"

#include "Apps/autoplay/HudControls.h"
#include "Apps/autoplay/UiProbe.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"

#include <cmath>
#include <vector>

namespace {

// Pairs the name given to the page with the widget found for it; Widget is null when that screen
// is not shown.
struct ScreenEntry {
    const char* Name;
    const UIWidget* Widget;
};

// Flips y before scaling, because the probe's points have their origin at the bottom. With a
// screen height of 720 and a scale of 2, pixel (200, 620) becomes (100, 50).
engine::Json CssPoint(engine::Vec2 pixels, engine::Vec2 scale, float screenHeight) {
    return engine::Json::array(
        {std::round(pixels.x / scale.x), std::round((screenHeight - pixels.y) / scale.y)});
}

}  // namespace

engine::Json PageState::Describe(engine::World& world, engine::Vec2 pixelsPerCssPixel) {
    const UiProbe ui(world);
    // The lower bound keeps CssPoint from dividing by zero when the given scale is zero.
    const engine::Vec2 scale(std::max(pixelsPerCssPixel.x, 1e-3f), std::max(pixelsPerCssPixel.y, 1e-3f));
    const auto screenHeight = static_cast<float>(world.Input().ScreenHeight());

    // Topmost first: the first shown one names the screen.
    const std::vector<ScreenEntry> screens = {
        {"tutorial", ui.Shown<TutorialUI>()},
        {"loot-box", ui.Shown<LootBoxUI>()},
        {"result", ui.Shown<GameResultUI>()},
        {"pause", ui.Shown<PauseMenuUI>()},
        {"wave-break", ui.Shown<PrepareForWaveUI>()},
        {"game", ui.Shown<ControlButtonUI>()},
        {"menu", ui.Shown<MainMenuUI>()},
    };
    engine::Json state = engine::Json::object();
    state["screen"] = "loading";
    engine::Json shown = engine::Json::array();
    engine::Json buttons = engine::Json::array();
    for (const ScreenEntry& entry : screens) {
        if (entry.Widget == nullptr || entry.Widget->WidgetWindow() == nullptr) continue;
        // "loading" doubles as the mark for no screen found yet, so only the first shown entry
        // sets the name. Later entries still add to the screens and buttons lists.
        if (state["screen"] == "loading") state["screen"] = entry.Name;
        shown.push_back(entry.Name);
        // Buttons has already dropped those without a press point; PressPoint is asked again
        // because the point itself is needed. Buttons covered at their centre by another screen
        // therefore do not appear.
        for (const engine::Button* button : ui.Buttons(*entry.Widget->WidgetWindow()))
            if (const auto point = ui.PressPoint(*button))
                buttons.push_back({{"screen", entry.Name},
                                   {"caption", UiProbe::Caption(button->gameObject())},
                                   {"at", CssPoint(*point, scale, screenHeight)}});
    }
    state["screens"] = shown;
    state["buttons"] = buttons;

    if (const auto area = HudControls::SwipeArea(world)) {
        // The area's Y is its lower edge, so Y + Height becomes the CSS top. At scale 1 on a 720
        // pixel high screen, Y 100 and Height 300 give top 320 and bottom 620.
        const engine::Json low = CssPoint({area->X, area->Y + area->Height}, scale, screenHeight);
        const engine::Json high = CssPoint({area->X + area->Width, area->Y}, scale, screenHeight);
        state["swipeArea"] = {{"left", low[0]}, {"top", low[1]}, {"right", high[0]}, {"bottom", high[1]}};
    }
    // The wave, score, lane, money and highScore keys are left out, not set to null or zero, when
    // their source object is missing, so a reader must test for them.
    if (const GameInfo* session = GameInfo::Current(world)) {
        state["wave"] = session->WaveNumber();
        state["score"] = session->Score();
    }
    if (engine::GameObject* hero = world.FindWithTag(PlayerController::TAG))
        if (const auto* player = hero->GetComponent<PlayerController>())
            state["lane"] = player->CurrentPositionIndex();
    if (const auto* controller = world.FindObjectOfType<GameController>())
        if (const auto profile = controller->PlayerData()) {
            state["money"] = profile->Money();
            state["highScore"] = profile->HighScore();
        }
    state["saveNotice"] = SaveNotice::TextFor(world.Store());
    state["frame"] = world.Time().FrameCount();
    return state;
}
