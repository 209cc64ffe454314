#pragma once

#include "GameAssets/Prefabs/UI/UiTheme.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class Canvas;
class GameObject;
class World;
}  // namespace engine

class BarricadeManager;
class ControlButtonUI;
class DesignData;
class ShopPreviews;
class GameResultUI;
class GameShopGood;
class GameShopUI;
class HighScoreUI;
class LootBoxUI;
class MainMenuUI;
class PauseMenuUI;
class PrepareForWaveUI;
class SkinInfo;
class SkinManager;
class SettingsUI;
class SkinsShopUI;
class SplashScreen;
class SwipeControlUI;
class TutorialUI;
class UIManager;

// What the game scene hands the screens. Everything may be empty; screens then show less.
struct UiSceneInputs {
    // Goods on sale in display order; a good without a picture gets a drawn one.
    std::vector<std::shared_ptr<const GameShopGood>> Goods;
    // One skins-shop card per record, in order; a record without a picture gets a painted stand-in.
    std::vector<std::shared_ptr<const SkinInfo>> Skins;
    BarricadeManager* Barricades = nullptr;
    SkinManager* Skins3D = nullptr;
    // Draws the shops' pictures from the 3D models where a renderer allows; empty keeps the flat ones.
    std::shared_ptr<ShopPreviews> Previews;
    // Played by every button.
    std::shared_ptr<engine::AudioClip> ClickClip;
};

// The game scene's interface: one canvas carrying the widget manager, and every screen below it.
struct UiScreens {
    engine::GameObject* Root = nullptr;
    engine::Canvas* Canvas = nullptr;
    UIManager* Manager = nullptr;
    ControlButtonUI* Hud = nullptr;
    SwipeControlUI* Swipe = nullptr;
    PrepareForWaveUI* WaveBreak = nullptr;
    TutorialUI* Tutorial = nullptr;
    MainMenuUI* MainMenu = nullptr;
    GameShopUI* GoodsShop = nullptr;
    SkinsShopUI* SkinsShop = nullptr;
    HighScoreUI* Leaderboard = nullptr;
    PauseMenuUI* Pause = nullptr;
    LootBoxUI* LootBox = nullptr;
    GameResultUI* Result = nullptr;
    SettingsUI* Settings = nullptr;
};

// The look, from the "ui" data file (GameAssets/Data/ui.json).
std::shared_ptr<const UiTheme> LoadUiTheme(const DesignData& data);

// Builds the canvas "UI" (scaled from the reference resolution, matched by height so that wider screens
// get more room at the sides) and, under it in drawing order, the HUD, the wave break, the tutorial
// overlay, the main menu, the goods shop, the skins shop, the leaderboard, the pause menu, the loot-box
// screen, the result screen and the settings screen (with the frame rate counter on top); then adds the
// widget manager, which registers them all and closes them. Call once per game scene, before the game
// controller's Start.
UiScreens BuildGameScreens(engine::World& world, const DesignData& data, const UiSceneInputs& inputs);

// The start-up scene's splash: its own canvas with the logo, which the splash component fades; the title
// follows the logo's transparency. Hand the component to GameLoader.
SplashScreen& BuildSplashScreen(engine::World& world, const DesignData& data);
