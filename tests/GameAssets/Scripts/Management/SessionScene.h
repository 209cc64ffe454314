/*
 * Builds a whole playable session out of engine objects, so that a test can click, swipe and step
 * frames as a player would and then read the results. The fixture's constructor sets up the world
 * parts and screens, but leaves the controller to a separate call, which a test makes when the
 * scene should come alive. Input enters through the backend and reaches buttons placed at fixed
 * screen points. Their handlers call the widgets, and the test reads the outcome from the labels,
 * the session or the stored profile.
 */
#pragma once

// The game scene built in code: the battlefield of the combat tests (lanes, camera, hero, spawner) with a
// skin manager, the barricade manager, every screen under the widget manager and the real game controller.

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/Scripts/Management/SkinManager.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "tests/GameAssets/CombatFixture.h"
#include "tests/GameAssets/UI/BarricadeRig.h"

#include <string>

namespace sessiontest {

// Screen points of the buttons (y upward on a 1280 by 720 screen).
inline const engine::Vec2 START_BUTTON{640.f, 100.f};
inline const engine::Vec2 PAUSE_BUTTON{1200.f, 660.f};
inline const engine::Vec2 PAUSE_MENU_BUTTON{640.f, 400.f};
inline const engine::Vec2 REPAIR_BUTTON{640.f, 200.f};
inline const engine::Vec2 LOOT_BOX{400.f, 360.f};
inline const engine::Vec2 LOOT_CLOSE{900.f, 360.f};
inline const engine::Vec2 RESULT_MENU_BUTTON{640.f, 500.f};
// Swipes start here. Each button is a square of 100 by 100 around its point, so this spot lies
// outside all of them: the repair button ends at y 250 and the pause menu button begins at y 350.
inline const engine::Vec2 PLAY_AREA{640.f, 300.f};
// Used as both the lower and the upper limit of a money prize, which leaves the amount no spread,
// so a test can expect an exact sum.
inline constexpr int LOOT_MONEY = 7;

class SessionTest : public combattest::CombatTest {
protected:
    // The order matters. The hero takes over the camera pointer as it stands, so the camera comes
    // first, and the screens come last. The controller is left out here because its references
    // need everything built in this body.
    SessionTest() {
        BuildLanes();
        BuildCamera();
        BuildControlledHero();
        BuildSpawner();
        // The first wave holds as many zombies as this increase, so here it is a single one, and
        // the next line fixes its kind. Tests can then end a wave with one kill.
        math->SetZombieCountIncrease(1);
        math->SetSpawnOnly(ZombieType::Casual);
        barricades = rig.Manager;
        skins = &world.CreateObject("skins").AddComponent<SkinManager>();
        // The same id is used for the table key, the template name and the skin built from it, and
        // the three have to agree for the skin to be found.
        skins->SetSceneRefs({.Skins = {{"skin_1", SkinTemplate("skin_1")}}});
        BuildScreens();
    }

    // The controller starts with the first frame, on whatever profile is stored then.
    void BuildController() {
        // Call this after the constructor and before Session(), since the controller pointer is
        // null until then. The spawner, hero, lines, skins and barricades passed below are
        // pointers that the constructor has already filled.
        controller = &world.CreateObject("game").AddComponent<GameController>();
        controller->SetSceneRefs({.Spawner = spawner,
                                  .Player = hero,
                                  .Lines = lines,
                                  .SkinManager = skins,
                                  .BarricadeManager = barricades});
    }

    engine::Template SkinTemplate(const std::string& id) {
        // The id is captured by value because the template runs later, when the argument may be
        // gone. The fixture is captured by pointer, so the template must not be used after it. The
        // world argument is ignored, as BuildSkin makes the object.
        return engine::Template(id, [this, id](engine::World&) -> engine::GameObject& {
            SkinController& skin = BuildSkin();
            skin._skinID = id;
            return skin.gameObject();
        });
    }

    // Builds the hero's helpers first and the PlayerController after them, so that the pointers
    // wired at the end refer to finished components. The camera must exist before this runs, or
    // the hero would be left with a null camera.
    void BuildControlledHero() {
        auto& object = world.CreateObject("hero");
        object.SetTag("Player");
        object.SetLayer(combattest::HERO_LAYER);
        combattest::AddBox(object, engine::Vec3(1.f, 4.f, 1.f), false, engine::Vec3(0.f, 1.5f, 0.f));
        combattest::AddKinematicBody(object);
        auto& barObject = world.CreateObject("player_hp_bar", &object);
        barObject.AddComponent<engine::MeshRenderer>();
        auto& bar3d = barObject.AddComponent<HealthBar3D>();
        // This lookup finds the renderer added two lines earlier, so that component has to be
        // added first.
        bar3d._renderer = barObject.GetComponent<engine::MeshRenderer>();
        healthBar = &object.AddComponent<PlayerHealthBar>();
        healthBar->_healthBar = &bar3d;
        shield = &object.AddComponent<PlayerShieldController>();
        auto& shieldLook = world.CreateObject("shield", &object);
        // The shield's visible part starts switched off, so the hero begins unshielded in looks as
        // well.
        shieldLook.SetActive(false);
        shield->_shield = &shieldLook;
        effects = &object.AddComponent<HeroEffectProcessor>();
        hero = &object.AddComponent<PlayerController>();
        // The field takes a mask, not a layer number, hence the conversion to a single bit.
        hero->_enemyLayer = engine::LayerBit(combattest::ZOMBIE_LAYER);
        hero->_runSpeed = 4.f;
        hero->_cameraController = camera;
        hero->_shieldController = shield;
        hero->_heroEffectProcessor = effects;
        hero->_grenade = GrenadeTemplate();
    }

    // Makes a child that fills its parent. Because each level of a screen is made this way, a
    // button nested several levels deep still measures its position from the corner of the whole
    // screen.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = world.CreateObject(name, &parent);
        object.AddComponent<engine::RectTransform>().StretchToParent();
        return object;
    }
    engine::Text& Label(const std::string& name, engine::GameObject& parent) {
        return Element(name, parent).AddComponent<engine::Text>();
    }
    // Unlike Element, this places a fixed square, anchored at the parent's lower left corner. With
    // a parent that fills the screen, the centre equals the screen point, so Press(START_BUTTON)
    // lands on the button built with the same constant.
    engine::Button& ButtonAt(const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                             std::function<void()> onClick) {
        engine::GameObject& object = world.CreateObject(name, &parent);
        object.AddComponent<engine::RectTransform>().PlaceAt({0.f, 0.f}, centre, {100.f, 100.f});
        object.AddComponent<engine::Image>();
        engine::Button& button = object.AddComponent<engine::Button>();
        button.OnClick.AddListener(std::move(onClick));
        return button;
    }
    // Splits a screen into a holder that carries the widget and a child window that carries the
    // visible parts. The window can thus be switched off while the widget's own object stays
    // active. For example, "hud" gets a window called "hudWindow".
    template <class T>
    T& AddWidget(const std::string& name, engine::GameObject& ui) {
        engine::GameObject& holder = Element(name, ui);
        T& widget = holder.AddComponent<T>();
        widget.SetWidgetWindow(&Element(name + "Window", holder));
        return widget;
    }

    void BuildScreens() {
        engine::GameObject& ui = world.CreateObject("ui");
        // With a constant pixel size one canvas unit is one screen pixel. A scaling mode could
        // move the buttons away from the points that the tests click.
        ui.AddComponent<engine::Canvas>().ScaleMode = engine::CanvasScaleMode::ConstantPixelSize;

        hud = &AddWidget<ControlButtonUI>("hud", ui);
        engine::GameObject& hudWindow = *hud->WidgetWindow();
        auto& swipe = Element("touch", hudWindow).AddComponent<SwipeControlUI>();
        swipe.SetSceneRefs({.SwipeDelta = 50.f, .SecondTouchTimeOut = 0.3f});
        hudWave = &Label("wave", hudWindow);
        hudScore = &Label("score", hudWindow);
        hudMoney = &Label("money", hudWindow);
        hudHammers = &Label("hammers", hudWindow);
        hud->SetSceneRefs({.ScoreText = hudScore,
                           .WaveNumber = hudWave,
                           .MoneyText = hudMoney,
                           .HammersText = hudHammers,
                           .SwipeControlUI = &swipe,
                           .RageSymbol = &Element("rage", hudWindow)});
        // The handler captures the fixture and reads the widget pointer only when clicked. The
        // other buttons below work the same way, so replacing a pointer later would redirect its
        // button.
        ButtonAt("pause", hudWindow, PAUSE_BUTTON, [this] { hud->OnPauseButtonClick(); });

        waveBreak = &AddWidget<PrepareForWaveUI>("break", ui);
        engine::GameObject& breakWindow = *waveBreak->WidgetWindow();
        // The offer nests in two levels. The button and its cost sit under "usable", with "greyed"
        // as its counterpart, while the count of repairs left hangs directly on the offer and so
        // stays visible whichever of the two is shown.
        repairOffer = &Element("repair", breakWindow);
        engine::GameObject& usable = Element("usable", *repairOffer);
        ButtonAt("repairButton", usable, REPAIR_BUTTON, [this] { waveBreak->RepairBarricadesClick(); });
        countDown = &Label("countdown", breakWindow);
        waveBreak->SetSceneRefs({.RepairButton = repairOffer,
                                 .TimeOutText = countDown,
                                 .RepairCostText = &Label("cost", usable),
                                 .RepairsLeftText = &Label("left", *repairOffer),
                                 .RepairButtonEnabled = &usable,
                                 .RepairButtonDisabled = &Element("greyed", *repairOffer)});

        tutorial = &AddWidget<TutorialUI>("tutorial", ui);
        auto tutorialController = std::make_shared<engine::AnimatorController>("tutorial");
        // The parameter is declared before the animator is made from the controller, so the
        // animator knows it by the time the tutorial sets it.
        tutorialController->AddInteger(TutorialUI::TUTORIAL_NUMBER);
        tutorialAnimator = &tutorial->WidgetWindow()->AddComponent<engine::Animator>(tutorialController);
        tutorial->SetSceneRefs({.TutorialAnimator = tutorialAnimator, .TutorialDuration = 3.f});

        menu = &AddWidget<MainMenuUI>("menu", ui);
        engine::GameObject& menuWindow = *menu->WidgetWindow();
        menuMoney = &Label("money", menuWindow);
        menu->SetSceneRefs({.MoneyText = menuMoney, .GrenadesText = &Label("grenades", menuWindow)});
        ButtonAt("start", menuWindow, START_BUTTON, [this] { menu->StartGame(); });

        pause = &AddWidget<PauseMenuUI>("pause", ui);
        ButtonAt("toMenu", *pause->WidgetWindow(), PAUSE_MENU_BUTTON, [this] { pause->GoToMenu(); });

        lootBoxes = &AddWidget<LootBoxUI>("loot", ui);
        engine::GameObject& lootWindow = *lootBoxes->WidgetWindow();
        // The click area is a child of the box graphic, so hiding the graphic also takes away its
        // button.
        engine::GameObject& box = Element("box", lootWindow);
        ButtonAt("boxButton", box, LOOT_BOX, [this] { lootBoxes->OnBoxClick(); });
        engine::GameObject& close = Element("close", lootWindow);
        // Starts hidden, so a press on LOOT_CLOSE finds no close button until the widget shows it.
        close.SetActive(false);
        ButtonAt("closeButton", close, LOOT_CLOSE, [this] { lootBoxes->Close(); });
        lootBoxes->SetSceneRefs({.BoxGfx = &box,
                                 .GrenadeRoot = &Element("grenadePrize", lootWindow),
                                 .MoneyRoot = &Element("moneyPrize", lootWindow),
                                 .ButtonClose = &close,
                                 .MoneyThrowValue = 1,
                                 .GrenadeThrowValue = 21,
                                 .MaxMoney = LOOT_MONEY,
                                 .MinMoney = LOOT_MONEY,
                                 .BoxesCount = &Label("boxesLeft", lootWindow),
                                 .RewardText = &Label("reward", lootWindow)});

        result = &AddWidget<GameResultUI>("result", ui);
        engine::GameObject& resultWindow = *result->WidgetWindow();
        resultScore = &Label("score", resultWindow);
        resultMoney = &Label("money", resultWindow);
        resultHigh = &Label("high", resultWindow);
        resultNotice = &Label("saveNotice", resultWindow);
        result->SetSceneRefs({.ScoreText = resultScore,
                              .MoneyText = resultMoney,
                              .HighScore = resultHigh,
                              .SaveNotice = resultNotice});
        ButtonAt("menuButton", resultWindow, RESULT_MENU_BUTTON, [this] { result->GoToMenu(); });

        // Added last, when every widget already hangs under the same root, so the manager finds a
        // complete set whenever it looks for them.
        ui.AddComponent<UIManager>();
    }

    // Queues a click and runs one frame to have it handled, so a test can check the effect
    // straight after this returns.
    void Press(engine::Vec2 point) {
        backend.Click(point);
        backend.StepFrame();
    }
    // The offset is relative to the start point: an offset of (100, 0) drags from (640, 300) to
    // (740, 300). The extra frame afterwards lets the game react to the finished drag.
    void Swipe(engine::Vec2 offset) {
        backend.Drag(PLAY_AREA, PLAY_AREA + offset, 6);
        backend.StepFrame();
    }
    // Turns seconds into frames at 60 a second and drops any fraction, so 0.5 gives 30 frames,
    // while anything under a sixtieth of a second gives none.
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        return backend.StepUntil(condition, static_cast<int>(seconds * 60.f));
    }
    // Dereferences the controller, so BuildController must have run.
    std::shared_ptr<GameInfo> Session() const { return controller->CurrentGameInfo(); }
    // Reads the profile afresh from the store, so changes that the session has not saved yet don't
    // show up here.
    Player Stored() { return PrefsManager::LoadPlayer(world.Store()); }
    // Flattens the recorded triggers into one list and keeps their order but not their grouping:
    // {a, b} followed by {c} becomes a, b, c.
    std::vector<std::string> Triggers() {
        std::vector<std::string> texts;
        for (const auto& trigger : world.LocalSdk().Triggers())
            for (const auto& text : trigger) texts.push_back(text);
        return texts;
    }

    // As a member initialiser this runs after the base class has made the world and before the
    // constructor body, which takes the manager from it.
    BarricadeRig rig{world, {"fence_1"}};
    // These pointers don't own anything; the objects belong to the world. They stay null until the
    // matching build step has run.
    BarricadeManager* barricades = nullptr;
    SkinManager* skins = nullptr;
    GameController* controller = nullptr;
    ControlButtonUI* hud = nullptr;
    engine::Text *hudWave = nullptr, *hudScore = nullptr, *hudMoney = nullptr, *hudHammers = nullptr;
    PrepareForWaveUI* waveBreak = nullptr;
    engine::GameObject* repairOffer = nullptr;
    engine::Text* countDown = nullptr;
    TutorialUI* tutorial = nullptr;
    engine::Animator* tutorialAnimator = nullptr;
    MainMenuUI* menu = nullptr;
    engine::Text* menuMoney = nullptr;
    PauseMenuUI* pause = nullptr;
    LootBoxUI* lootBoxes = nullptr;
    GameResultUI* result = nullptr;
    engine::Text *resultScore = nullptr, *resultMoney = nullptr, *resultHigh = nullptr,
                 *resultNotice = nullptr;
};

}  // namespace sessiontest
