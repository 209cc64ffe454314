/*
 * Gives each world one sound pool, reached through a slot kept as a world service. Play2DSound
 * puts each clip on a child object of its own and records the source in _sources; the coroutine
 * begun in Start calls Clean to empty that list again.
 */
#include "GameAssets/Scripts/Management/GameSFXManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"

namespace {
// The world's sound pool, once found or made.
struct GameSFXManagerSlot : engine::Subsystem {
    explicit GameSFXManagerSlot(engine::World& /*world*/) {}
    engine::Ref<GameSFXManager> manager;
};
}  // namespace

GameSFXManager& GameSFXManager::Instance(engine::World& world) {
    GameSFXManagerSlot& slot = world.Service<GameSFXManagerSlot>();
    GameSFXManager* manager = slot.manager.Get();
    if (manager == nullptr) {
        // A manager already in the world is adopted before a new one is made, so the pool is not
        // doubled.
        manager = world.FindObjectOfType<GameSFXManager>();
        if (manager == nullptr)
            manager = &world.CreateObject("GameSFXManager").AddComponent<GameSFXManager>();
        slot.manager = manager;
    }
    return *manager;
}

void GameSFXManager::Play2DSound(std::shared_ptr<const engine::AudioClip> clip) {
    engine::GameObject& holder = GetWorld().CreateObject("2D sound", &gameObject());
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.Clip = std::move(clip);
    source.Play();
    _sources.push_back(&source);
}

void GameSFXManager::Start() {
    StartCoroutine(CleanRoutine());
}

engine::Routine GameSFXManager::CleanRoutine() {
    while (true) {
        Clean();
        co_await engine::WaitForSeconds{CLEAN_INTERVAL};
    }
}

void GameSFXManager::Clean() {
    if (_sources.empty()) return;
    std::erase_if(_sources, [&](const engine::Ref<engine::AudioSource>& source) {
        engine::AudioSource* alive = source.Get();
        // Sources still playing stay listed. One destroyed elsewhere is just dropped, while a
        // finished one takes its holder object with it.
        if (alive != nullptr && alive->IsPlaying()) return false;
        if (alive != nullptr) GetWorld().Destroy(&alive->gameObject());
        return true;
    });
}
