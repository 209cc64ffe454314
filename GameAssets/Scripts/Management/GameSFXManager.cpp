#include "GameAssets/Scripts/Management/GameSFXManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

engine::Ref<GameSFXManager> GameSFXManager::_instance;

GameSFXManager& GameSFXManager::Instance(engine::World& world) {
    GameSFXManager* manager = _instance.Get();
    if (manager == nullptr || &manager->GetWorld() != &world) {
        manager = world.FindObjectOfType<GameSFXManager>();
        if (manager == nullptr)
            manager = &world.CreateObject("GameSFXManager").AddComponent<GameSFXManager>();
        _instance = manager;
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
        if (alive != nullptr && alive->IsPlaying()) return false;
        if (alive != nullptr) GetWorld().Destroy(&alive->gameObject());
        return true;
    });
}
