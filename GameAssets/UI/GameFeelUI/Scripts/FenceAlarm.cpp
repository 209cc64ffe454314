/*
 * Keeps a list of fence parts and raises an alarm when one of them goes from alive to dead during
 * play. A periodic rescan adds new parts, and Update compares each part's state with the one from
 * the frame before. An alarm restarts two timers: one per fence for the strip on the road, and one
 * shared by all fences for the warning text. Both effects are then drawn from their timers in
 * Update and are switched off when play stops.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/FenceAlarm.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float LANE_WIDTH = 2.6f;
constexpr float FLASH_LENGTH = 7.f;
}  // namespace

void FenceAlarm::SetSceneRefs(const SceneRefs& refs) {
    _warning = refs.Warning;
    _hud = refs.Hud;
    _siren = refs.Siren;
    _flashColor = refs.FlashColor;
    if (refs.Warning != nullptr) refs.Warning->gameObject().SetActive(false);
}

float FenceAlarm::FlashAt(float t) {
    if (t < 0.f || t >= FLASH_TIME) return 0.f;
    // The cosine makes three cycles between 0.2 and 1, and the next line fades them to half. It
    // starts at 1, is 0.2 * 0.75 = 0.15 at 0.9 s and nears 0.5 just before the cut to 0.
    const float blink = 0.6f + 0.4f * std::cos(t / FLASH_TIME * 3.f * 2.f * 3.14159265f);
    return blink * (1.f - 0.5f * t / FLASH_TIME);
}

// Brings the watch list up to date without touching the state of parts already on it. With no
// manager in the scene it falls back to searching the whole world.
void FenceAlarm::Rescan() {
    _sinceScan = 0.f;
    std::vector<PlayerBot*> parts;
    if (const BarricadeManager* manager = FindManager()) {
        // The fences sit on the manager's barricades: no walk through the crowd.
        std::vector<IBarricadePart*> fences;
        manager->CollectParts(BarricadePartType::Fence, fences);
        for (IBarricadePart* fence : fences)
            if (auto* sandbags = dynamic_cast<PlayerSandbagsBarricadePart*>(fence)) parts.push_back(sandbags);
        for (IBarricadePart* fence : fences)
            if (auto* spikes = dynamic_cast<SpikesBarricadePart*>(fence)) parts.push_back(spikes);
    } else {
        for (auto* sandbags : GetWorld().FindObjectsOfType<PlayerSandbagsBarricadePart>(true))
            parts.push_back(sandbags);
        for (auto* spikes : GetWorld().FindObjectsOfType<SpikesBarricadePart>(true)) parts.push_back(spikes);
    }
    // Entries whose part no longer exists go first, so the comparison below runs against live
    // parts.
    std::erase_if(_watched, [](const Watched& w) { return !w.Part; });
    for (PlayerBot* part : parts) {
        const bool known = std::any_of(_watched.begin(), _watched.end(),
                                       [part](const Watched& w) { return w.Part.Get() == part; });
        // The current state is stored as the previous one, so a fence that is already broken when
        // first seen raises no alarm. An age of FLASH_TIME means its flash is over.
        if (!known) _watched.push_back({engine::Ref<PlayerBot>(part), part->IsDead(), {}, FLASH_TIME});
    }
}

const BarricadeManager* FenceAlarm::FindManager() {
    if (!_manager)
        if (engine::GameObject* holder = GetWorld().FindWithTag(BarricadeManager::TAG))
            _manager = holder->GetComponent<BarricadeManager>();
    return _manager.Get();
}

// Creates the strip at the fence's first alarm and reuses it for later ones, so fences that never
// break cost no object.
engine::MeshRenderer* FenceAlarm::FlashFor(Watched& watched) {
    if (!watched.Flash) {
        engine::GameObject& flash = GetWorld().CreateObject("fence_alarm_flash");
        auto& renderer = flash.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(engine::MeshShape::Plane(LANE_WIDTH, FLASH_LENGTH));
        renderer.SetCastShadows(false);
        watched.Flash = &flash;
    }
    return watched.Flash->GetComponent<engine::MeshRenderer>();
}

void FenceAlarm::Alarm(Watched& watched) {
    ++_alarms;
    watched.Age = 0.f;
    if (engine::MeshRenderer* flash = FlashFor(watched)) {
        engine::Vec3 at = watched.Part->transform().Position();
        // A fixed height just above zero, whatever the height of the fence's own position.
        at.y = 0.03f;
        // Moves the strip 3.5 units along z, half its length.
        at.z += FLASH_LENGTH * 0.5f;  // the road beyond the fence, where its attackers come from
        flash->transform().SetPosition(at);
        flash->gameObject().SetActive(true);
    }
    // Shared by all fences: a second break while the text is showing restarts its full time.
    _warningAge = 0.f;
    if (engine::Text* warning = _warning.Get()) warning->gameObject().SetActive(true);
    if (_siren)
        GameSFXManager::Instance(GetWorld()).Play2DSound(std::const_pointer_cast<engine::AudioClip>(_siren));
}

void FenceAlarm::Update() {
    const float dt = Time().DeltaTime();
    _sinceScan += dt;
    // The counter starts at RESCAN_INTERVAL, so the first Update already scans, before the loop
    // below needs the list.
    if (_sinceScan >= RESCAN_INTERVAL) Rescan();
    const ControlButtonUI* hud = _hud.Get();
    const bool playing = hud != nullptr && hud->IsActive();
    for (Watched& watched : _watched) {
        PlayerBot* part = watched.Part.Get();
        if (part == nullptr) continue;
        const bool dead = part->IsDead();
        if (dead && !watched.WasDead && playing) Alarm(watched);
        // Recorded outside play too, so a fence lost then does not set off a late alarm when play
        // resumes. A fence that comes back to life can raise the alarm again.
        watched.WasDead = dead;
        // No strip yet means this fence has not raised an alarm, so there is nothing to animate.
        if (!watched.Flash) continue;
        watched.Age += dt;
        const float strength = playing ? FlashAt(watched.Age) : 0.f;
        // Covers both the end of the flash and the end of play.
        if (strength <= 0.f) {
            watched.Flash->SetActive(false);
            continue;
        }
        if (auto* renderer = watched.Flash->GetComponent<engine::MeshRenderer>()) {
            engine::Vec4 color = _flashColor;
            // Scales a copy, so the configured colour stays intact: at strength 0.5 the default
            // alpha of 0.5 becomes 0.25. The emission dims by the same strength.
            color.a *= strength;
            renderer->SetBaseColor(color);
            renderer->SetColor(engine::MeshRenderer::EMISSION_PROPERTY,
                               engine::Vec4(engine::Vec3(_flashColor) * 0.6f * strength, 1.f));
        }
    }
    engine::Text* warning = _warning.Get();
    if (warning == nullptr) return;
    _warningAge += dt;
    if (!playing || _warningAge >= FLASH_TIME) {
        warning->gameObject().SetActive(false);
        return;
    }
    // The same three cycles as the road flash, but alpha moves between 0.7 and 1 so the words stay
    // readable.
    const float blink = 0.5f + 0.5f * std::cos(_warningAge / FLASH_TIME * 6.f * 3.14159265f);
    warning->Color.a = 0.7f + 0.3f * blink;
}
