/*
 * Declares a trap that inherits its blast from Explosion and its place in a barricade from
 * IBarricadePart. It keeps no armed flag, so IsBroken is read back from the state of _mineGfx.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Barricades/Common/Scripts/IBarricadePart.h"
#include "GameAssets/Common/Scripts/Explosion.h"

namespace engine {
class GameObject;
}

// A mine: explodes once when a zombie walks into it; re-armed by a repair.
class MineTrap : public Explosion, public IBarricadePart {
public:
    float _damage = 10.f;
    // Filters the blast's search for colliders; the default names no layers, so it has to be set
    // for zombies to be hit.
    engine::LayerMask _layerMask = engine::NO_LAYERS;
    std::optional<std::string> _id;
    engine::Ref<engine::GameObject> _mineGfx;

    const std::optional<std::string>& ID() const override { return _id; }
    engine::GameObject& PartObject() const override { return gameObject(); }
    BarricadePartType PartType() const override { return BarricadePartType::Trap; }
    void Setup(int /*lineIndex*/) override {}
    void ProcessReward(RewardType /*rewardType*/) override {}
    void Reset() override;
    bool IsBroken() const override;

    void OnTriggerEnter(engine::Collider& other) override;
};
