/*
 * Puts together two interfaces: the game's screens and the start-up splash. Both load the theme,
 * wrap it in a factory and build below a root object from MakeCanvas. BuildGameScreens hands that
 * root to one builder after another and gathers pointers to the results; some of these feed later
 * builders, so the order of calls is also an order of dependence. BuildSplashScreen lays out its
 * few elements itself and lets the logo's alpha drive the texts.
 */
#include "GameAssets/Prefabs/UI/UiScreens.h"

#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiFocus.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/UI/AlphaFollower.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/Prefabs/UI/UiArt.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/ShopPicturesRelease.h"
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

namespace {

// Takes all scaling settings from the theme and only the sort order from the caller, so that the
// game interface and the splash scale alike.
engine::GameObject& MakeCanvas(engine::World& world, const UiTheme& theme, const std::string& name,
                               int sortOrder) {
    engine::GameObject& root = world.CreateObject(name);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.ScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas.ReferenceResolution = theme.ReferenceResolution;
    canvas.MatchWidthOrHeight = theme.MatchWidthOrHeight;
    canvas.FitReference = theme.FitReference;
    canvas.SortOrder = sortOrder;
    return root;
}

}  // namespace

// Each call builds a new theme and paints its sprites again, so a builder loads it once and shares
// the pointer.
std::shared_ptr<const UiTheme> LoadUiTheme(const DesignData& data) {
    return std::make_shared<const UiTheme>(data.File("ui"));
}

UiScreens BuildGameScreens(engine::World& world, const DesignData& data, const UiSceneInputs& inputs) {
    const auto theme = LoadUiTheme(data);
    const UiFactory ui(world, theme, inputs.ClickClip);
    UiScreens screens;
    engine::GameObject& root = MakeCanvas(world, *theme, "UI", theme->SortOrder);
    screens.Root = &root;
    screens.Canvas = root.GetComponent<engine::Canvas>();

    const ui_screens::HudParts hud = ui_screens::BuildHud(ui, root);
    screens.Hud = &hud.Hud;
    screens.Swipe = &hud.Swipe;
    screens.WaveBreak = &ui_screens::BuildWaveBreak(ui, root, inputs.Barricades);
    screens.Tutorial = &ui_screens::BuildTutorial(ui, root);
    // Needs the HUD and the wave break, so both have to be built before it.
    ui_screens::BuildFeelOverlay(ui, root, &hud.Hud, screens.WaveBreak);
    screens.MainMenu = &ui_screens::BuildMainMenu(ui, root);
    screens.GoodsShop =
        &ui_screens::BuildGoodsShop(ui, root, inputs.Goods, inputs.Barricades, inputs.Previews);
    screens.SkinsShop = &ui_screens::BuildSkinsShop(ui, root, inputs.Skins, inputs.Skins3D, inputs.Previews);
    // The menu may have no window, and then no release component is added. The component takes
    // both shops, so this has to stay after their builders.
    if (engine::GameObject* menuWindow = screens.MainMenu->WidgetWindow())
        menuWindow->AddComponent<ShopPicturesRelease>().SetShops(screens.GoodsShop, screens.SkinsShop);
    screens.Leaderboard = &ui_screens::BuildLeaderboard(ui, root);
    screens.Pause = &ui_screens::BuildPauseMenu(ui, root);
    screens.LootBox = &ui_screens::BuildLootBox(ui, root, data);
    screens.Result = &ui_screens::BuildResult(ui, root);
    screens.Settings = &ui_screens::BuildSettings(ui, root);
    ui_screens::BuildFrameRateCounter(ui, root);
    // The focus ring is coloured through a world service, not through this canvas, so the theme's
    // highlight is handed over separately.
    auto& focus = world.Service<engine::UiFocus>();
    focus.RingColor = theme->Colors.Highlight;
    screens.Manager = &root.AddComponent<UIManager>();
    return screens;
}

SplashScreen& BuildSplashScreen(engine::World& world, const DesignData& data) {
    const auto theme = LoadUiTheme(data);
    const UiFactory ui(world, theme);
    const engine::Json& values = theme->Section("splash");
    // With the default sort order of 10 the splash canvas gets 20.
    engine::GameObject& root = MakeCanvas(world, *theme, "SplashCanvas", theme->SortOrder + 10);

    engine::GameObject& background = ui.Stretched("Background", root);
    background.AddComponent<engine::Image>().Color =
        design::Color(values, "background", {0.03f, 0.035f, 0.05f, 1.f});

    const float size = design::Float(values, "logoSize", 300.f);
    engine::GameObject& logoObject = ui.Placed("Logo", root, {0.5f, 0.5f}, {0.f, 70.f}, {size, size});
    engine::Image& logo =
        ui.Picture(logoObject, ui_art::Logo(512, theme->Colors.Accent, theme->Colors.Warning));
    // Clears only the alpha, after Picture has set the colour, so the logo starts invisible but
    // keeps its tint.
    logo.Color.a = 0.f;

    // The offset moves with the logo's lower edge, so the gap is the same for any logo size. At
    // size 300 the logo ends at 70 - 150 = -80 and the title, centred at -180 and 110 high, starts
    // at -125.
    engine::GameObject& titleObject =
        ui.Placed("Title", root, {0.5f, 0.5f}, {0.f, -size * 0.5f - 30.f}, {900.f, 110.f});
    engine::Text& title = ui.Label(titleObject, theme->Text("splashTitle", "DEAD LANES"), theme->Fonts.Logo,
                                   theme->Colors.Accent);
    title.Outline = true;
    engine::GameObject& subtitleObject =
        ui.Placed("Subtitle", root, {0.5f, 0.5f}, {0.f, -size * 0.5f - 105.f}, {900.f, 40.f});
    engine::Text& subtitle =
        ui.Label(subtitleObject, theme->Text("splashSubtitle", "a lane-defence shooter"), theme->Fonts.Body,
                 theme->Colors.TextDim, engine::TextAnchor::MiddleCenter, false);

    auto& follower = root.AddComponent<AlphaFollower>();
    follower.Leader = &logo;
    follower.Follow(title);
    follower.Follow(subtitle);
    // Run once here, after the logo's alpha is cleared and both texts are registered, so that the
    // texts need not wait for a later update to match the logo.
    follower.Apply();

    auto& splash = root.AddComponent<SplashScreen>();
    // Only the logo is handed over; the texts change through the follower.
    splash.SetSceneRefs({&logo});
    return splash;
}
