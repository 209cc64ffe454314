#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Render/SceneFrameRateHold.h"
#include "GameAssets/Prefabs/UI/UiFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine

class BarricadeManager;
class ControlButtonUI;
class GameResultUI;
class GameShopGood;
class GameShopUI;
class GrenadeController;
class HealthBar3D;
class HighScoreUI;
class DesignData;
class LootBoxUI;
class MainMenuUI;
class PauseMenuUI;
class PrepareForWaveUI;
class SkinInfo;
class SkinManager;
class SettingsUI;
class ShopPreviews;
class SkinsShopUI;
class SwipeControlUI;
class TutorialUI;

// One builder per screen. Each makes a holder object under `root` carrying the screen's component (always
// active, so the component's routines outlive hidden windows) and the window it shows and hides, lays out
// the window and hands the component its scene fields.
namespace ui_screens {

inline engine::Vec4 WithAlpha(engine::Vec4 color, float alpha) {
    color.a = alpha;
    return color;
}

template <class T>
struct Built {
    T& Widget;
    engine::GameObject& Window;
};

// A screen over a view that barely moves: while it shows, the 3D scene and the window are redrawn at the
// menus' rates.
inline void HoldMenuSceneRate(const UiFactory& ui, engine::GameObject& window) {
    auto& hold = window.AddComponent<engine::SceneFrameRateHold>();
    hold.SceneFramesPerSecond = ui.Theme().MenuSceneFrameRate;
    hold.FramesPerSecond = ui.Theme().MenuFrameRate;
}

template <class T>
Built<T> MakeWidget(const UiFactory& ui, engine::GameObject& root, const std::string& name) {
    engine::GameObject& holder = ui.Stretched(name, root);
    engine::GameObject& window = ui.Stretched(name + "Window", holder);
    T& widget = holder.template AddComponent<T>();
    widget.SetWidgetWindow(&window);
    return {widget, window};
}

struct HudParts {
    ControlButtonUI& Hud;
    SwipeControlUI& Swipe;
    GrenadeController& Grenades;
    HealthBar3D& RageBar;
    engine::Image& RageFill;
};
HudParts BuildHud(const UiFactory& ui, engine::GameObject& root);
PrepareForWaveUI& BuildWaveBreak(const UiFactory& ui, engine::GameObject& root, BarricadeManager* barricades);
TutorialUI& BuildTutorial(const UiFactory& ui, engine::GameObject& root);
// Presentation over the game: hurt glow, death moment, wave banner, fence warning.
void BuildFeelOverlay(const UiFactory& ui, engine::GameObject& root, ControlButtonUI* hud,
                      PrepareForWaveUI* waveBreak);

MainMenuUI& BuildMainMenu(const UiFactory& ui, engine::GameObject& root);
PauseMenuUI& BuildPauseMenu(const UiFactory& ui, engine::GameObject& root);
GameResultUI& BuildResult(const UiFactory& ui, engine::GameObject& root);

// The settings screen (over every other screen), the button that opens it, the frame rate counter (its own
// element in the upper left corner) and the HUD's strip of control hints.
SettingsUI& BuildSettings(const UiFactory& ui, engine::GameObject& root);
engine::Button& SettingsButton(const UiFactory& ui, engine::GameObject& parent, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size);
void OpenSettings(engine::World& world);
void BuildFrameRateCounter(const UiFactory& ui, engine::GameObject& root);
void BuildControlHints(const UiFactory& ui, engine::GameObject& hudWindow);

// The area right of the main menu's buttons where its sub-screens open.
engine::GameObject& SubScreenPanel(const UiFactory& ui, engine::GameObject& window, const std::string& title,
                                   std::shared_ptr<const engine::Sprite> icon);

// Goods without a picture get a drawn one; `previews` draws them from their models where it can.
GameShopUI& BuildGoodsShop(const UiFactory& ui, engine::GameObject& root,
                           std::vector<std::shared_ptr<const GameShopGood>> goods,
                           BarricadeManager* barricades, std::shared_ptr<ShopPreviews> previews = {});
// The card template of the goods shop for cards `cellSize` large.
engine::Template GoodsCardTemplate(const std::shared_ptr<const UiTheme>& theme,
                                   const std::shared_ptr<engine::AudioClip>& click);

SkinsShopUI& BuildSkinsShop(const UiFactory& ui, engine::GameObject& root,
                            std::vector<std::shared_ptr<const SkinInfo>> skins, SkinManager* skinManager,
                            std::shared_ptr<ShopPreviews> previews = {});
LootBoxUI& BuildLootBox(const UiFactory& ui, engine::GameObject& root, const DesignData& data);
HighScoreUI& BuildLeaderboard(const UiFactory& ui, engine::GameObject& root);
engine::Template LeaderboardRowTemplate(const std::shared_ptr<const UiTheme>& theme, bool playerRow);

// Binds a button to a member of a component that may go away first.
template <class T, class Method>
std::function<void()> Call(T& component, Method method) {
    return [ref = engine::Ref<T>(&component), method] {
        if (T* target = ref.Get()) (target->*method)();
    };
}

}  // namespace ui_screens
