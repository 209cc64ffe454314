/*
 * Plays the configured clip as a 2D sound through the world's GameSFXManager.
 */
#include "GameAssets/UI/Common/Scripts/ButtonSound.h"

#include "GameAssets/Scripts/Management/GameSFXManager.h"

void ButtonSound::PlaySound() {
    GameSFXManager::Instance(GetWorld()).Play2DSound(_clip);
}
