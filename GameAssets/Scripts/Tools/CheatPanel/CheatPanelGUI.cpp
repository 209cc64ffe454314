/*
 * Draws a debug panel that F1 toggles, with two lists of which at most one is open: one acts on
 * the hero and the session, the other on the spawner. Update handles keys and scrolling, while
 * OnGUI looks up the game objects and draws the buttons. A button call both draws and reports a
 * press, so the actions run right inside the drawing code.
 */
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"

#include "Engine/Core/World.h"
#include "Engine/UI/DebugGui.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/Zombies/ZombieKinds.h"

#include <algorithm>
#include <vector>

namespace {
// Large enough to serve as killing damage, as full healing when negated, and as a rage refill.
constexpr float HUGE_AMOUNT = 1000000000.f;

// Every registered kind's spawn button, from the bottom up.
const std::vector<const ZombieKind*>& SpawnButtons() {
    // Built and sorted once, on the first call; kinds with equal offsets keep their registry
    // order.
    static const std::vector<const ZombieKind*> buttons = [] {
        std::vector<const ZombieKind*> list;
        for (const ZombieKind& kind : ZombieKinds::All()) list.push_back(&kind);
        std::stable_sort(list.begin(), list.end(), [](const ZombieKind* a, const ZombieKind* b) {
            return a->CheatOffset < b->CheatOffset;
        });
        return list;
    }();
    return buttons;
}

}  // namespace

void CheatPanelGUI::Update() {
    const engine::Input& input = GetWorld().Input();
    if (input.GetKeyDown(engine::Key::F1)) _visible = !_visible;
    if (_visible && input.GetKeyDown(engine::Key::PageDown)) ScrollBy(BUTTON_HEIGHT);
    if (_visible && input.GetKeyDown(engine::Key::PageUp)) ScrollBy(-BUTTON_HEIGHT);
    // Runs even while the panel is hidden, so closing it does not leave shooting disabled once the
    // main menu is up.
    SwitchShootingBackOn();
}

// Scrolling moves the panel down, bringing the top of the longest list onto the screen, and no further.
void CheatPanelGUI::ScrollBy(float pixels) {
    const float height = static_cast<float>(GetWorld().Input().ScreenHeight());
    // If TOP_OFFSET exceeds the screen height by 300, the scroll stays within 0 to 300. On a
    // taller screen the inner max makes both bounds 0, as std::clamp needs an upper bound that is
    // not below the lower one.
    _scroll = std::clamp(_scroll + pixels, 0.f, std::max(0.f, TOP_OFFSET - height));
}

void CheatPanelGUI::SwitchShootingBackOn() {
    PlayerController* hero = _player.Get();
    if (hero == nullptr || !hero->ShootingDisabled()) return;
    const auto* menu = GetWorld().FindObjectOfType<MainMenuUI>();
    if (menu != nullptr && menu->IsActive()) hero->SetShootingDisabled(false);
}

// Only empty or dead references are searched for again, so the panel picks up new objects after
// the old ones are destroyed.
void CheatPanelGUI::LookUp() {
    engine::World& world = GetWorld();
    if (!_player)
        if (engine::GameObject* hero = world.FindWithTag(PlayerController::TAG))
            _player = hero->GetComponent<PlayerController>();
    if (!_spawner) _spawner = world.FindObjectOfType<ZombieSpawner>();
    if (!_controlButton) _controlButton = world.FindObjectOfType<ControlButtonUI>();
    if (!_lines) _lines = world.FindObjectOfType<LineController>();
}

bool CheatPanelGUI::Button(engine::DebugGui& gui, float offset, std::string_view caption) const {
    const float height = static_cast<float>(GetWorld().Input().ScreenHeight());
    // Offsets count up from the bottom edge: on a screen 1080 high, offset 500 puts the button's
    // top at 580, and scrolling adds to that.
    return gui.Button(engine::Rect{0.f, height - offset + _scroll, BUTTON_WIDTH, BUTTON_HEIGHT}, caption,
                      engine::GuiStyle(FONT_SIZE));
}

bool CheatPanelGUI::Toggle(engine::DebugGui& gui, float offset, std::string_view caption, bool on) const {
    // The previous colour is put back after drawing, so the highlight does not spill over to the
    // next button.
    const engine::Vec4 tint = gui.Color();
    if (on) gui.SetColor(ON_TINT);
    const bool pressed = Button(gui, offset, caption);
    gui.SetColor(tint);
    return pressed;
}

void CheatPanelGUI::OnGUI() {
    if (!_visible) return;
    LookUp();
    engine::DebugGui& gui = GetWorld().Service<engine::DebugGui>();
    if (Toggle(gui, 500.f, "Open Common Cheats", _cheatsOpened)) {
        _cheatsOpened = !_cheatsOpened;
        // Toggling either list closes the other, because their buttons use the same offsets and
        // would overlap.
        _spawnListOpened = false;
    }
    if (Toggle(gui, 400.f, "Open Spawner Cheats", _spawnListOpened)) {
        _spawnListOpened = !_spawnListOpened;
        _cheatsOpened = false;
    } else if (_cheatsOpened) {
        DrawHeroCheats(gui);
    }
    if (_spawnListOpened) DrawSpawnerCheats(gui);
}

void CheatPanelGUI::DrawHeroCheats(engine::DebugGui& gui) {
    gui.SetColor(LIST_TINT);
    PlayerController* hero = _player.Get();
    // The button call stands first in the condition, so the button is drawn even without a hero;
    // only its action is skipped.
    if (Toggle(gui, 600.f, "Disable Shooting", hero != nullptr && hero->ShootingDisabled()) &&
        hero != nullptr)
        hero->SetShootingDisabled(!hero->ShootingDisabled());
    if (Button(gui, 700.f, "Kill player") && hero != nullptr) hero->RecieveDamage(HUGE_AMOUNT);
    // Healing is done as negative damage.
    if (Button(gui, 800.f, "Heal player") && hero != nullptr) hero->RecieveDamage(-HUGE_AMOUNT);
    if (Button(gui, 900.f, "Fill player rage")) {
        if (GameInfo* session = GameInfo::Current(GetWorld())) session->IncreaseRage(HUGE_AMOUNT);
        // The rage is changed on the session directly, so the control button is told to refresh
        // its view here.
        if (ControlButtonUI* hud = _controlButton.Get()) hud->UpdateView();
    }
    if (Toggle(gui, 1000.f, "God Mode", hero != nullptr && hero->GodMode()) && hero != nullptr)
        hero->SetGodMode(!hero->GodMode());
}

void CheatPanelGUI::DrawSpawnerCheats(engine::DebugGui& gui) {
    ZombieSpawner* spawner = _spawner.Get();
    if (Button(gui, 600.f, "Stop Spawner") && spawner != nullptr) spawner->StopSpawn();
    // Goes through ResetSpawn, so it moves on to the next wave number instead of replaying the
    // current one.
    if (Button(gui, 700.f, "Restart Spawner") && spawner != nullptr) spawner->ResetSpawn();
    if (Button(gui, 800.f, "Kill all zombies") && spawner != nullptr) spawner->KillAllZombies();
    // The three line buttons work as a radio group; the choice decides where SpawnZombie places
    // its zombies.
    if (Toggle(gui, 900.f, "Set Line 0", _spawnLineIndex == 0)) _spawnLineIndex = 0;
    if (Toggle(gui, 1000.f, "Set Line 1", _spawnLineIndex == 1)) _spawnLineIndex = 1;
    if (Toggle(gui, 1100.f, "Set Line 2", _spawnLineIndex == 2)) _spawnLineIndex = 2;
    for (const ZombieKind* kind : SpawnButtons())
        if (Button(gui, kind->CheatOffset, kind->CheatCaption)) SpawnZombie(kind->Type);
}

// Places a zombie at the end of the chosen line, independent of the wave list. It still enters the
// spawner's buffer, so the current wave cannot end before it is gone.
void CheatPanelGUI::SpawnZombie(ZombieType zombieType) {
    ZombieSpawner* spawner = _spawner.Get();
    LineController* lines = _lines.Get();
    if (spawner == nullptr || lines == nullptr) return;
    const Line* line = lines->GetLineByIndex(_spawnLineIndex);
    const engine::GameObject* end = line != nullptr ? line->LineEnd.Get() : nullptr;
    if (end == nullptr) return;
    spawner->SpawnZombieOfType(zombieType, end->transform().Position(), end->transform().Rotation(),
                               line->LineIndex);
}
