#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class World;
}  // namespace engine

// Plays short non-positional effects, each on a sound source of its own so that any number overlap. Once a
// second of game time it removes the sources that have finished.
class GameSFXManager : public engine::Component {
public:
    // The world's manager; made on first use, and again after the old one was destroyed.
    static GameSFXManager& Instance(engine::World& world);

    void Play2DSound(std::shared_ptr<const engine::AudioClip> clip);

    void Start() override;

private:
    static constexpr float CLEAN_INTERVAL = 1.f;

    engine::Routine CleanRoutine();
    void Clean();

    std::vector<engine::Ref<engine::AudioSource>> _sources;
};
