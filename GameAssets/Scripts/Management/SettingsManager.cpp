/*
 * Holds one copy of the settings and pushes it outward: to sound and window at once, to the
 * renderer only after TakeOverRendering has supplied _auto. Change takes the player's edits,
 * stores them and applies them. Update works the other way, bringing the window's full-screen
 * state and the controller's new level back into _settings. Their writes go through Store, which
 * does nothing once _transient is set.
 */
#include "GameAssets/Scripts/Management/SettingsManager.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/RenderSettings.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Scripts/Dto/SettingsFormat.h"

#include <algorithm>

// The settings are loaded before the body runs, so Apply has them; _auto is still empty here, so
// the render settings stay untouched.
SettingsManager::SettingsManager(engine::World& world) : _world(world), _settings(Load(world.Store())) {
    Apply();
}

GameSettings SettingsManager::Load(const engine::KeyValueStore& store) {
    if (!store.HasKey(SETTINGS_KEY)) return {};
    std::string error;
    if (auto settings = SettingsFormat::Read(store.GetString(SETTINGS_KEY), error)) return *settings;
    engine::Log::Error("Stored settings are damaged ({}); using the default settings", error);
    return {};
}

void SettingsManager::Save(engine::KeyValueStore& store, const GameSettings& settings) {
    store.SetString(SETTINGS_KEY, SettingsFormat::Write(settings));
}

void SettingsManager::Store() {
    if (!_transient) Save(_world.Store(), _settings);
}

void SettingsManager::UseDefaultsForThisRun() {
    _transient = true;
    _settings = GameSettings{};
    // Dropping the controller makes ApplyQuality return early from here on, so the render settings
    // keep their last values.
    _auto.reset();
    Apply();
}

void SettingsManager::Change(const GameSettings& settings) {
    if (settings == _settings) return;
    // Compared before _settings is overwritten, since the old mode is gone afterwards. Switching
    // the mode restarts the controller at the level in the new settings; other changes leave its
    // progress alone.
    const bool qualityModeChanged = settings.AutoQuality != _settings.AutoQuality;
    _settings = settings;
    if (qualityModeChanged && _auto) _auto->Reset(_settings.AutoLevel);
    Store();
    Apply();
}

void SettingsManager::Apply() {
    _world.Service<engine::AudioSystem>().SetMasterVolume(_settings.Muted ? 0.f : _settings.Volume);
    _world.Service<engine::Display>().SetFullscreen(_settings.Fullscreen);
    ApplyQuality();
}

void SettingsManager::ApplyQuality() {
    if (!_auto) return;
    auto& render = _world.Service<engine::RenderSettings>();
    render.ShadowsEnabled = _settings.Shadows;
    render.MsaaSamples = _settings.Msaa;
    _world.Service<engine::Display>().SetMeasureWork(_settings.AutoQuality);
    // Auto quality replaces just the render scale and the shadow interval; shadows on or off and
    // the sample count remain the player's choice in both modes.
    if (_settings.AutoQuality) {
        render.RenderScale = _auto->Current().RenderScale;
        render.ShadowUpdateInterval = _auto->Current().ShadowUpdateInterval;
    } else {
        render.RenderScale = _settings.RenderScale;
        render.ShadowUpdateInterval = 1;
    }
}

void SettingsManager::TakeOverRendering(engine::AutoQualityController controller) {
    _auto = std::move(controller);
    // Starts at the stored level, so a run continues where an earlier one had settled.
    _auto->Reset(_settings.AutoLevel);
    ApplyQuality();
}

ControlHints SettingsManager::HintsToShow() const {
    // An explicit choice wins over the device in use.
    if (_settings.Hints != ControlHints::Auto) return _settings.Hints;
    switch (_world.Input().LastDevice()) {
        case engine::InputDevice::Gamepad:
            return ControlHints::Gamepad;
        case engine::InputDevice::Keyboard:
            return ControlHints::Keyboard;
        case engine::InputDevice::Touch:
            break;
    }
    // Before any input: a connected pad says more than the default.
    return _world.Input().PadCount() > 0 ? ControlHints::Gamepad : ControlHints::Touch;
}

void SettingsManager::Update() {
    const engine::Display& display = _world.Service<engine::Display>();
    // The display already has this state, so it is stored without another Apply.
    if (display.Fullscreen() != _settings.Fullscreen) {
        _settings.Fullscreen = display.Fullscreen();
        Store();
    }
    // A frame time of zero or less gives the controller nothing to measure.
    if (!_auto || !_settings.AutoQuality || display.LastFrameSeconds() <= 0.0) return;
    // Goes on only when the controller reports a change, which keeps the store from being written
    // every frame.
    if (!_auto->Update(display.LastFrameSeconds(), display.LastWorkSeconds())) return;
    engine::Log::Info("Auto quality: render scale {:.2f}, shadows every {} frame(s)",
                      _auto->Current().RenderScale, _auto->Current().ShadowUpdateInterval);
    _settings.AutoLevel = _auto->Level();
    Store();
    ApplyQuality();
}

engine::AutoQualityController SettingsManager::AutoQualityFromData(const DesignData& data) {
    const engine::Json& quality = data.File("quality");
    engine::AutoQualityConfig config;
    // At least 1, so the division below cannot be by zero: 60 gives about 0.0167 s, and 0 gives 1
    // s.
    const float fps = std::max(1.f, design::Float(quality, "targetFramesPerSecond"));
    config.TargetFrameSeconds = 1.0 / static_cast<double>(fps);
    // A factor or delay missing from the data keeps the default of AutoQualityConfig.
    config.SlowFactor = design::Float(quality, "slowFactor", static_cast<float>(config.SlowFactor));
    config.RoomFactor = design::Float(quality, "roomFactor", static_cast<float>(config.RoomFactor));
    config.LowerAfterSeconds =
        design::Float(quality, "lowerAfterSeconds", static_cast<float>(config.LowerAfterSeconds));
    config.RaiseAfterSeconds =
        design::Float(quality, "raiseAfterSeconds", static_cast<float>(config.RaiseAfterSeconds));
    std::vector<engine::QualityStep> ladder;
    // Each step is forced into range: a scale of 0.1 with shadows every 0 frames becomes 0.25 and
    // 1.
    const engine::Json& steps = design::Child(quality, "ladder");
    if (steps.is_array())
        for (const engine::Json& step : steps)
            ladder.push_back({std::clamp(design::Float(step, "renderScale"), 0.25f, 1.f),
                              std::max(1, design::Int(step, "shadowEveryFrames"))});
    // Reached with no steps when the ladder is not an array or is an empty one.
    if (ladder.empty()) ladder = engine::AutoQualityController::DefaultLadder();
    return engine::AutoQualityController(std::move(ladder), config);
}
