#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

#include <string_view>

namespace engine {
class DebugGui;
}

class ControlButtonUI;
class LineController;
class PlayerController;
class ZombieSpawner;

// Developer panel over the game: hero cheats and spawner cheats. Hidden until F1 is pressed. Page Up and
// Page Down scroll the panel by a button's height, so that lists taller than the screen can be reached; a
// switched-on toggle is drawn in its own colour. Shooting switched off here is switched on again when the
// main menu shows, so it does not carry into the next session.
class CheatPanelGUI : public engine::Component {
public:
    static constexpr float BUTTON_WIDTH = 300.f;
    static constexpr float BUTTON_HEIGHT = 100.f;
    static constexpr float FONT_SIZE = 32.f;
    static constexpr float TOP_OFFSET = 2100.f;  // the highest button of the longest list
    static constexpr engine::Vec4 LIST_TINT{0.f, 1.f, 1.f, 1.f};
    static constexpr engine::Vec4 ON_TINT{1.f, 0.62f, 0.1f, 1.f};

    void Update() override;
    void OnGUI() override;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    float Scroll() const { return _scroll; }

private:
    void LookUp();
    bool Button(engine::DebugGui& gui, float offset, std::string_view caption) const;
    bool Toggle(engine::DebugGui& gui, float offset, std::string_view caption, bool on) const;
    void ScrollBy(float pixels);
    void SwitchShootingBackOn();
    void DrawHeroCheats(engine::DebugGui& gui);
    void DrawSpawnerCheats(engine::DebugGui& gui);
    void SpawnZombie(ZombieType zombieType);

    bool _cheatsOpened = false;
    bool _spawnListOpened = false;
    int _spawnLineIndex = 1;
    engine::Ref<PlayerController> _player;
    engine::Ref<ZombieSpawner> _spawner;
    engine::Ref<ControlButtonUI> _controlButton;
    engine::Ref<LineController> _lines;
    bool _visible = false;
    float _scroll = 0.f;
};
