/*
 * Hands a clip to the sound manager of the given world, and returns early when there is no clip.
 */
#include "GameAssets/Common/Scripts/SoundTools.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"

void PlaySound2D(engine::World& world, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return;
    GameSFXManager::Instance(world).Play2DSound(clip);
}
