#pragma once

#include "Engine/Core/Component.h"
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

// Developer panel over the game: hero cheats and spawner cheats. Hidden until F1 is pressed.
class CheatPanelGUI : public engine::Component {
public:
    static constexpr float BUTTON_WIDTH = 300.f;
    static constexpr float BUTTON_HEIGHT = 100.f;
    static constexpr float FONT_SIZE = 32.f;

    void Update() override;
    void OnGUI() override;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

private:
    void LookUp();
    bool Button(engine::DebugGui& gui, float offset, std::string_view caption) const;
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
};
