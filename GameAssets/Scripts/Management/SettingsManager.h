#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Render/AutoQualityController.h"
#include "GameAssets/Scripts/Dto/GameSettings.h"

#include <optional>

class DesignData;

namespace engine {
class KeyValueStore;
class World;
}  // namespace engine

// The player's settings of this device: kept in the key-value store under "settings" (beside the profile,
// which they never touch), applied to sound and window, and changed by the settings screen. The windowed
// program also hands it the renderer (quality settings, and auto quality stepping render scale and shadow
// rate with the frame rate); elsewhere (tests, captures) the renderer keeps what it was given.
class SettingsManager : public engine::Subsystem {
public:
    static constexpr const char* SETTINGS_KEY = "settings";

    // Loads the stored settings and applies them.
    explicit SettingsManager(engine::World& world);

    const GameSettings& Current() const { return _settings; }
    // Stores the new settings (when they differ) and applies them.
    void Change(const GameSettings& settings);
    // The defaults, applied, for the rest of this run; nothing is stored any more (captures, benchmarks).
    void UseDefaultsForThisRun();
    // Pushes the settings to the sound, the display and the render settings.
    void Apply();

    // From now on the quality settings drive the render settings, and while they ask for auto quality the
    // display's frame times step `controller` through its ladder.
    void TakeOverRendering(engine::AutoQualityController controller);
    const engine::AutoQualityController* AutoQuality() const { return _auto ? &*_auto : nullptr; }

    // The hints the HUD shows now: Auto follows the device used last.
    ControlHints HintsToShow() const;

    // Keeps a full-screen switch made elsewhere (F11) and steps auto quality.
    void Update() override;

    // The stored settings; defaults when none are stored, and when the stored text is damaged (then one
    // error is logged and the text stays as it is). Never writes.
    static GameSettings Load(const engine::KeyValueStore& store);
    static void Save(engine::KeyValueStore& store, const GameSettings& settings);
    // The ladder and timing of auto quality from the "quality" data file.
    static engine::AutoQualityController AutoQualityFromData(const DesignData& data);

private:
    void ApplyQuality();
    void Store();

    engine::World& _world;
    GameSettings _settings;
    std::optional<engine::AutoQualityController> _auto;
    bool _transient = false;
};
