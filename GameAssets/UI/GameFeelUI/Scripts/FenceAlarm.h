#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class MeshRenderer;
class Text;
}  // namespace engine

class BarricadeManager;
class ControlButtonUI;
class PlayerBot;

// Warns when a fence breaks during play: the broken fence's lane flashes red on the road, a siren sounds and
// a warning blinks on the screen. It only watches the fences' health.
class FenceAlarm : public engine::Component {
public:
    struct SceneRefs {
        engine::Text* Warning = nullptr;
        ControlButtonUI* Hud = nullptr;
        std::shared_ptr<const engine::AudioClip> Siren;
        engine::Vec4 FlashColor{1.f, 0.1f, 0.05f, 0.5f};
    };
    void SetSceneRefs(const SceneRefs& refs);

    static constexpr float FLASH_TIME = 1.8f;
    static constexpr float RESCAN_INTERVAL = 1.f;
    // Flash strength `t` seconds after the break: three blinks that never go dark, fading to half.
    static float FlashAt(float t);
    int Alarms() const { return _alarms; }

    void Update() override;

private:
    struct Watched {
        engine::Ref<PlayerBot> Part;
        bool WasDead = false;
        engine::Ref<engine::GameObject> Flash;
        float Age = FLASH_TIME;
    };
    void Rescan();
    const BarricadeManager* FindManager();
    void Alarm(Watched& watched);
    engine::MeshRenderer* FlashFor(Watched& watched);

    engine::Ref<engine::Text> _warning;
    engine::Ref<ControlButtonUI> _hud;
    engine::Ref<BarricadeManager> _manager;
    std::shared_ptr<const engine::AudioClip> _siren;
    engine::Vec4 _flashColor{1.f};
    std::vector<Watched> _watched;
    float _sinceScan = RESCAN_INTERVAL;
    float _warningAge = FLASH_TIME;
    int _alarms = 0;
};
