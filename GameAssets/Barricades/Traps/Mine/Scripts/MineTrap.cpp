/*
 * Runs a one-shot trap whose armed state lives in its graphic and its collider: a blast switches
 * both off and Reset switches both on.
 */
#include "GameAssets/Barricades/Traps/Mine/Scripts/MineTrap.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

void MineTrap::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<Zombie>() == nullptr) return;
    engine::Collider* own = GetComponent<engine::Collider>();
    // A disabled collider marks a spent mine, so a late trigger call can't set off a second blast.
    if (own != nullptr && !own->Enabled()) return;
    Explode(_damage, _layerMask);
    if (engine::GameObject* gfx = _mineGfx.Get()) gfx->SetActive(false);
    if (own != nullptr) own->SetEnabled(false);
}

void MineTrap::Reset() {
    if (engine::GameObject* gfx = _mineGfx.Get()) gfx->SetActive(true);
    if (engine::Collider* own = GetComponent<engine::Collider>()) own->SetEnabled(true);
}

bool MineTrap::IsBroken() const {
    const engine::GameObject* gfx = _mineGfx.Get();
    // Without a graphic the mine never counts as broken.
    return gfx != nullptr && !gfx->ActiveInHierarchy();
}
