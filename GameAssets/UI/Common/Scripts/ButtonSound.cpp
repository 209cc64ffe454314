#include "GameAssets/UI/Common/Scripts/ButtonSound.h"

#include "GameAssets/Scripts/Management/GameSFXManager.h"

void ButtonSound::PlaySound() {
    if (GameSFXManager* manager = GameSFXManager::Instance()) manager->Play2DSound(_clip);
}
