/*
 * Exercises a real UIManager inside a headless world, using widgets that append their show and
 * hide calls to one log owned by the fixture. BuildManager creates the manager and four widgets in
 * a single build scope; each test then calls the manager and compares the log, the window state
 * and the returned pointers. Building already logs the hides caused by registration, so tests that
 * are interested in later calls clear the log first. PauseWidget also restores the world's time
 * scale when hidden, which turns an unwanted hide into a visible side effect.
 */
#include "GameAssets/Scripts/Management/UI/UIManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Widgets that note each call in a shared log.
class LoggingWidget : public UIWidget {
public:
    // Points at the fixture's log, which AddWidget fills in; while it is null, Note records
    // nothing.
    std::vector<std::string>* Calls = nullptr;
    std::shared_ptr<const UIWidgetArgs> LastParam;

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override {
        UIWidget::ShowWidget(param);
        LastParam = std::move(param);
        // Noted after the base call, so an entry means that the base class has already handled the
        // show.
        Note("show");
    }
    void HideWidget() override {
        UIWidget::HideWidget();
        Note("hide");
    }

private:
    void Note(const char* what) {
        if (Calls) Calls->push_back(gameObject().Name() + " " + what);
    }
};
class MenuWidget : public LoggingWidget {};
class HudWidget : public LoggingWidget {};
class PauseWidget : public LoggingWidget {
public:
    // Hiding unfreezes the game even if the menu was already closed, so a manager that hid closed
    // widgets would restart a paused world.
    void HideWidget() override {
        LoggingWidget::HideWidget();
        GetWorld().Time().SetTimeScale(1.f);
    }
};
class WindowlessWidget : public LoggingWidget {};
// Never added to a world in these tests, so looking it up must fail.
class UnregisteredWidget : public UIWidget {};

struct HudArgs : UIWidgetArgs {
    int Wave = 0;
};

class UIManagerTest : public ::testing::Test {
protected:
    engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    engine::HeadlessBackend _backend{_world};
    std::vector<std::string> _calls;

    // Builds root > holder > window, with the widget on the holder. Because the window is a child
    // of the holder, switching the holder off closes the window without touching the window's own
    // flag. T needs a Calls member, so it has to derive from LoggingWidget.
    template <class T>
    T& AddWidget(engine::GameObject& root, const std::string& name, bool windowOpen, bool withWindow = true) {
        engine::GameObject& holder = _world.CreateObject(name, &root);
        T& widget = holder.AddComponent<T>();
        widget.Calls = &_calls;
        if (withWindow) {
            engine::GameObject& window = _world.CreateObject(name + " window", &holder);
            window.SetActive(windowOpen);
            widget.SetWidgetWindow(&window);
        }
        return widget;
    }

    // A manager over a menu (open in the scene), a HUD (closed), a pause menu (open) and a windowless widget.
    UIManager& BuildManager(engine::GameObject* parent = nullptr) {
        // The manager is added before its widgets exist, and each widget gets its log and window
        // only after AddComponent. The hides expected from registration can be logged only if
        // registration runs after that wiring, so the whole tree is built inside one scope.
        engine::World::BuildScope scope(_world);
        engine::GameObject& root = _world.CreateObject("ui", parent);
        UIManager& manager = root.AddComponent<UIManager>();
        _menu = &AddWidget<MenuWidget>(root, "menu", true);
        _hud = &AddWidget<HudWidget>(root, "hud", false);
        _pause = &AddWidget<PauseWidget>(root, "pause", true);
        _windowless = &AddWidget<WindowlessWidget>(root, "windowless", false, false);
        return manager;
    }

    // Set by BuildManager and null until then; the world holds the widgets themselves.
    MenuWidget* _menu = nullptr;
    HudWidget* _hud = nullptr;
    PauseWidget* _pause = nullptr;
    WindowlessWidget* _windowless = nullptr;
};

TEST_F(UIManagerTest, RegistrationClosesEveryOpenWindowInOrder) {
    UIManager& manager = BuildManager();
    EXPECT_EQ(UIManager::Instance(_world), &manager);
    EXPECT_FALSE(_menu->IsActive());
    EXPECT_FALSE(_hud->IsActive());
    EXPECT_FALSE(_pause->IsActive());
    // The HUD's window was built closed, so it has no entry: registration hides open widgets and
    // leaves closed ones alone.
    EXPECT_EQ(_calls, (std::vector<std::string>{"menu hide", "pause hide"}));
}

TEST_F(UIManagerTest, HideAllCallsOnlyTheOpenWidgets) {
    UIManager& manager = BuildManager();
    manager.ShowWidget<PauseWidget>();
    manager.ShowWidget<MenuWidget>();
    // Frozen after both shows, so that a time scale of 1 below can come only from
    // PauseWidget::HideWidget.
    _world.Time().SetTimeScale(0.f);
    _calls.clear();

    manager.HideAll();
    // Pause was shown before menu, yet menu is hidden first: the order is that of the widgets
    // under the manager, not that of the shows.
    EXPECT_EQ(_calls, (std::vector<std::string>{"menu hide", "pause hide"}));
    EXPECT_EQ(_world.Time().TimeScale(), 1.f);

    // With everything closed, a second HideAll must leave the pause widget alone; hiding it again
    // would set the scale back to 1.
    _world.Time().SetTimeScale(0.f);
    _calls.clear();
    manager.HideAll();
    EXPECT_TRUE(_calls.empty());
    EXPECT_EQ(_world.Time().TimeScale(), 0.f);
}

TEST_F(UIManagerTest, AWindowUnderAClosedParentCountsAsClosed) {
    UIManager& manager = BuildManager();
    manager.ShowWidget<HudWidget>();
    // Switches off the holder, not the window. The window was opened by the show above, but no
    // longer counts as open beneath an inactive parent, so HideAll passes over it.
    _hud->gameObject().SetActive(false);
    _calls.clear();
    manager.HideAll();
    EXPECT_TRUE(_calls.empty());
}

// Unlike HideAll, a hide addressed to one class does not check whether its window is open.
TEST_F(UIManagerTest, HideWidgetCallsAClosedWidgetToo) {
    UIManager& manager = BuildManager();
    _calls.clear();
    EXPECT_EQ(manager.HideWidget<HudWidget>(), _hud);
    EXPECT_EQ(_calls, std::vector<std::string>{"hud hide"});
}

TEST_F(UIManagerTest, ShowWidgetHandsOverTheRecordAndReturnsTheWidget) {
    UIManager& manager = BuildManager();
    auto args = std::make_shared<HudArgs>();
    args->Wave = 4;
    EXPECT_EQ(manager.ShowWidget<HudWidget>(args), _hud);
    EXPECT_TRUE(_hud->IsActive());
    // Compares pointers, so the widget must receive the same record and not a copy of it.
    EXPECT_EQ(_hud->LastParam, args);

    // Showing again without a record reaches the widget with none.
    manager.ShowWidget<HudWidget>();
    EXPECT_EQ(_hud->LastParam, nullptr);
    EXPECT_TRUE(_hud->IsActive());
}

TEST_F(UIManagerTest, AnUnregisteredClassIsAbsentAndNothingHappens) {
    UIManager& manager = BuildManager();
    _calls.clear();
    EXPECT_EQ(manager.ShowWidget<UnregisteredWidget>(std::make_shared<HudArgs>()), nullptr);
    EXPECT_EQ(manager.HideWidget<UnregisteredWidget>(), nullptr);
    // UIWidget and LoggingWidget are base classes of the registered widgets. Lookup goes by exact
    // class, so asking for a base finds none of them.
    EXPECT_EQ(manager.ShowWidget<UIWidget>(), nullptr);
    EXPECT_EQ(manager.ShowWidget<LoggingWidget>(), nullptr);
    EXPECT_TRUE(_calls.empty());
}

TEST_F(UIManagerTest, AWidgetWithoutAWindowIsShownAndHiddenButNeverOpen) {
    UIManager& manager = BuildManager();
    _calls.clear();
    EXPECT_EQ(manager.ShowWidget<WindowlessWidget>(), _windowless);
    // Open means an active window, so without one the widget stays inactive even after a show.
    // HideAll therefore skips it, and the single hide in the log comes from the direct HideWidget
    // call.
    EXPECT_FALSE(_windowless->IsActive());
    manager.HideAll();
    EXPECT_EQ(manager.HideWidget<WindowlessWidget>(), _windowless);
    EXPECT_EQ(_calls, (std::vector<std::string>{"windowless show", "windowless hide"}));
}

TEST_F(UIManagerTest, ASecondWidgetOfAClassIsRefusedAndTheFirstKept) {
    // Created before the build so that it captures the error logged during registration.
    engine::LogCapture log;
    MenuWidget* second = nullptr;
    {
        engine::World::BuildScope scope(_world);
        engine::GameObject& root = _world.CreateObject("ui");
        root.AddComponent<UIManager>();
        _menu = &AddWidget<MenuWidget>(root, "menu", true);
        second = &AddWidget<MenuWidget>(root, "menu copy", true);
        _hud = &AddWidget<HudWidget>(root, "hud", true);
    }
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(UIManager::Instance(_world)->ShowWidget<MenuWidget>(), _menu);
    EXPECT_FALSE(_hud->IsActive());
    // The refused copy is not managed, so its window stays open, while the HUD added after it is
    // still registered and closed.
    EXPECT_TRUE(second->IsActive());
}

TEST_F(UIManagerTest, ASecondManagerKeepsTheFirstAsInstanceButClosesItsOwnWidgets) {
    UIManager& first = BuildManager();
    HudWidget* secondHud = nullptr;
    {
        engine::World::BuildScope scope(_world);
        engine::GameObject& root = _world.CreateObject("ui 2");
        root.AddComponent<UIManager>();
        secondHud = &AddWidget<HudWidget>(root, "hud 2", true);
    }
    EXPECT_EQ(UIManager::Instance(_world), &first);
    EXPECT_FALSE(secondHud->IsActive());
    // Each manager looks up its own widgets: the first still finds its own HUD, not the one under
    // the second manager.
    EXPECT_EQ(first.ShowWidget<HudWidget>(), _hud);
}

TEST_F(UIManagerTest, TheManagerAndItsScreensSurviveSceneLoads) {
    // The manager sits below a canvas here, so survival must also hold when it is not on a root
    // object.
    engine::GameObject& canvas = _world.CreateObject("canvas");
    UIManager& manager = BuildManager(&canvas);
    engine::Ref<engine::GameObject> sceneObject = &_world.CreateObject("level");
    _world.Scenes().Register("game", [](engine::World& world) { world.CreateObject("new level"); });

    _world.LoadSceneNow("game");
    _backend.StepFrame();
    // The plain scene object is the counterexample: its Ref reads as empty after the load, proving
    // that the old scene really was torn down.
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(UIManager::Instance(_world), &manager);
    EXPECT_EQ(manager.ShowWidget<MenuWidget>(), _menu);
    EXPECT_TRUE(_menu->IsActive());
}

TEST_F(UIManagerTest, NoManagerReadsAsAbsentAndEachWorldHasItsOwn) {
    EXPECT_EQ(UIManager::Instance(_world), nullptr);
    {
        engine::World other(engine::WorldConfig{.dataDirectory = FreshDataDirectory()});
        other.CreateObject("ui").AddComponent<UIManager>();
        EXPECT_NE(UIManager::Instance(other), nullptr);
        EXPECT_EQ(UIManager::Instance(_world), nullptr) << "another world's manager is not this world's";
    }
    // The other world and its manager are gone by now, and this world still has none.
    EXPECT_EQ(UIManager::Instance(_world), nullptr);
}

}  // namespace
