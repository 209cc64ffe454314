// Opens every screen of the game over the street at dusk and saves a picture of each through the window
// back end. Run under a display (or Xvfb):
//   ui_screenshots [--out FOLDER] [--size WIDTHxHEIGHT] [--suffix TEXT]
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/UI/Image.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/Art/DuskLighting.h"
#include "GameAssets/Prefabs/Art/StreetBuilder.h"
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"
#include "GameAssets/Prefabs/UI/ShopPreviews.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Tutorial/Scripts/TutorialShowEventArgs.h"
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUIShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxShowEventArgs.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUIEventArgs.h"
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// One picture: how to bring the game into the wanted state and how long to let it run before
// saving.
struct Shot {
    std::string name;
    std::function<void()> setUp;
    // At 1/60 s a frame the default gives opening animations half a second to finish. Tutorial
    // shots set their own number, which decides the moment of the gesture that is caught.
    int frames = 30;
};

void DuskBackdrop(engine::World& world, const DesignData& data) {
    const art::ArtData art(data);
    art::StreetBuilder::Build(world, art);
    const art::DuskLighting dusk = art::DuskLighting::Read(art);
    auto& settings = world.Service<engine::RenderSettings>();
    settings.SkyTopColor = dusk.SkyTop;
    settings.SkyHorizonColor = dusk.SkyHorizon;
    settings.SkyGroundColor = dusk.SkyBottom;
    settings.SunDirection = dusk.SunDirection;
    settings.SunColor = dusk.SunColor;
    settings.SunIntensity = dusk.SunIntensity;
    // The ambient light goes in as one colour with its strength multiplied in, while the sun keeps
    // colour and intensity apart.
    settings.AmbientSkyColor = dusk.Ambient * dusk.AmbientIntensity;
    settings.FogColor = dusk.FogColor;
    settings.FogStart = dusk.FogStart;
    settings.FogEnd = dusk.FogEnd;
    engine::GameObject& camera = world.CreateObject("camera");
    // Stands 4.6 above the street and looks at a point 22.5 ahead and 4 lower, so it tilts down by
    // about 10 degrees.
    camera.transform().SetPosition({0.f, 4.6f, -6.5f});
    camera.transform().LookAt({0.f, 0.6f, 16.f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetFieldOfView(55.f);
    lens.SetMainFlag(true);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "docs/screenshots";
    int width = 1280;
    int height = 720;
    std::string suffix;
    // Arguments are read as pairs of flag and value. A last flag without a value is ignored, and
    // an unknown flag is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--out") out = argv[i + 1];
        if (arg == "--suffix") suffix = argv[i + 1];
        // A value such as 1920x1080 sets both numbers. One that does not start with a number
        // leaves the defaults, and 1920 alone changes only the width.
        if (arg == "--size") std::sscanf(argv[i + 1], "%dx%d", &width, &height);
    }

    // Keeps the world's data in a temporary folder, away from any saved game. Nothing here empties
    // it, so it remains for the next run.
    const std::filesystem::path store = std::filesystem::temp_directory_path() / "deadlanes_ui_screenshots";
    engine::World world(engine::WorldConfig{.dataDirectory = store});
    engine::sdl::SdlAppConfig config;
    config.title = "Dead Lanes screens";
    config.width = width;
    config.height = height;
    config.fixedDeltaTime = 1.f / 60.f;
    // Pacing and vsync are off so that the several hundred frames are not held to the display's
    // refresh rate.
    config.paceToTargetFrameRate = false;
    config.vsync = false;
    engine::sdl::SdlApp app(world, config);
    // Without a window there is nothing to photograph, so the program reports the reason and ends
    // with 1 before it builds anything.
    if (!app.Init()) {
        std::fprintf(stderr, "ui_screenshots: %s\n", app.Error().c_str());
        return 1;
    }
    app.AddInitHook([](engine::World&) { engine::sdl::LoadUiFonts(); });
    app.AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });

    const DesignData data;
    DuskBackdrop(world, data);
    UiSceneInputs inputs;
    inputs.Goods = ShopCatalog::ReadGoods(data);
    inputs.Skins = ShopCatalog::ReadSkins(data);
    // Gives the shop cards their preview pictures, which the layout tests do without.
    inputs.Previews = ShopPreviews::Read(data);
    const UiScreens screens = BuildGameScreens(world, data, inputs);
    UIManager& ui = *screens.Manager;

    auto profile = std::make_shared<Player>();
    profile->AddMoney(1740);
    profile->AddGrenades(3);
    profile->AddHammers(24);
    profile->SetHighScore(2210);
    // The fence is added to the profile before it is chosen, so the shop shows an owned good that
    // is also in use.
    profile->AddGood("fence_spikes");
    profile->SetCurrentBarricadeFenceID("fence_spikes");
    auto session = std::make_shared<GameInfo>(profile);
    session->IncreaseWave(4);
    session->IncreaseScore(1860);
    session->IncreaseMoney(245);
    session->IncreaseRage(2.8f);

    auto showMenu = [&] {
        // Clears whatever the earlier shots left open, so this step does not depend on its place
        // in the list.
        ui.HideAll();
        auto args = std::make_shared<MainMenuUIShowEventAction>();
        args->PlayerData = profile;
        ui.ShowWidget<MainMenuUI>(args);
    };
    auto showHud = [&] {
        ui.HideAll();
        auto args = std::make_shared<ControlButtonUIShowEventArgs>();
        args->GameInfo = session;
        ui.ShowWidget<ControlButtonUI>(args);
    };
    auto waveBreak = [&] {
        // Has to come first: showHud hides everything, so calling it after the wave break would
        // close that again.
        showHud();
        auto args = std::make_shared<PrepareForWaveUIEventArgs>();
        args->GameInfo = session;
        args->TimeOut = 5.f;
        args->HasBrokenBarricades = true;
        ui.ShowWidget<PrepareForWaveUI>(args);
    };
    engine::GameObject* splashRoot = nullptr;
    // Order matters, as many shots build on the state left by the one before: the three
    // sub-screens need the open menu, the tutorials lie over the HUD, and lootbox-open needs the
    // box screen already showing.
    const std::vector<Shot> shots = {
        {"menu", showMenu},
        {"shop", [&] { screens.MainMenu->ShowGameShop(); }},
        {"skins", [&] { screens.MainMenu->OpenSkinShop(); }},
        {"leaderboard", [&] { screens.MainMenu->ShowLeaderBoard(); }},
        {"hud", showHud},
        {"tutorial",
         [&] {
             auto args = std::make_shared<TutorialShowEventArgs>();
             args->TutorialName = "movement";
             ui.ShowWidget<TutorialUI>(args);
         },
         40},
        {"tutorial-grenade",
         [&] {
             // The tutorial from the shot before is still open here; showing it again with another
             // name switches the lesson.
             auto args = std::make_shared<TutorialShowEventArgs>();
             args->TutorialName = "grenade";
             ui.ShowWidget<TutorialUI>(args);
         },
         50},
        {"tutorial-rage",
         [&] {
             auto args = std::make_shared<TutorialShowEventArgs>();
             args->TutorialName = "rage";
             ui.ShowWidget<TutorialUI>(args);
         },
         20},
        {"rage",
         [&] {
             ui.HideWidget<TutorialUI>();
             // Added to the 2.8 from the start to fill the bar, and the HUD is shown again to pick
             // up the new value.
             session->IncreaseRage(100.f);
             ui.ShowWidget<ControlButtonUI>();
         }},
        {"wavebreak", waveBreak, 20},
        {"blinded",
         [&] {
             // Takes away the wave break that the previous shot left over the HUD, so that only
             // the dirt covers it.
             ui.HideWidget<PrepareForWaveUI>();
             session->SetDirtyScreen(true);
             ui.ShowWidget<ControlButtonUI>();
         }},
        {"pause",
         [&] {
             // Clears the flag set for the previous shot, since the session is shared by all of
             // them.
             session->SetDirtyScreen(false);
             screens.Hud->OnPauseButtonClick();
         }},
        {"lootbox",
         [&] {
             ui.HideAll();
             // Two boxes, so that one is still left to count after lootbox-open has opened the
             // first.
             session->IncreaseLootBoxes(2);
             auto args = std::make_shared<LootBoxShowEventArgs>();
             args->GameInfo = session;
             ui.ShowWidget<LootBoxUI>(args);
         }},
        {"lootbox-open", [&] { screens.LootBox->OnBoxClick(); }},
        {"result",
         [&] {
             ui.HideAll();
             auto args = std::make_shared<GameResultShowEventArgs>();
             args->GameInfo = session;
             ui.ShowWidget<GameResultUI>(args);
         }},
        {"splash",
         [&] {
             ui.HideAll();
             SplashScreen& splash = BuildSplashScreen(world, data);
             splashRoot = &splash.gameObject();
             // ShowSplash is never called here, so no fade runs, and the logo is made opaque by
             // hand to be visible in the picture.
             if (auto* logo = splashRoot->FindChild("Logo"))
                 logo->GetComponent<engine::Image>()->Color.a = 1.f;
         }},
    };

    // A few frames pass before the first shot, so the street and the screens have been updated and
    // drawn at least once.
    for (int i = 0; i < 10; ++i) app.RunFrame();
    for (const Shot& shot : shots) {
        shot.setUp();
        for (int i = 0; i < shot.frames; ++i) app.RunFrame();
        // With the suffix "-wide" the menu is saved as ui-menu-wide.png, so runs at different
        // sizes can share a folder.
        world.Service<engine::Display>().RequestScreenshot(out / ("ui-" + shot.name + suffix + ".png"));
        // The request only asks for a picture; this extra frame is the one in which it can be
        // taken, before the next shot changes the scene.
        app.RunFrame();
    }
    std::printf("renderers %zu, visible renderers %d, draw calls %d\n",
                world.FindObjectsOfType<engine::MeshRenderer>().size(), app.Stats().visibleRenderers,
                app.Stats().drawCalls);
    const int saved = world.Service<engine::Display>().ScreenshotsSaved();
    std::printf("saved %d of %zu screenshots to %s\n", saved, shots.size(), out.string().c_str());
    // The exit code is 0 only if as many pictures were saved as there are shots, so a script can
    // notice a missing one.
    return saved == static_cast<int>(shots.size()) ? 0 : 1;
}
