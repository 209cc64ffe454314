#pragma once

#include "Engine/Core/Component.h"
#include "GameAssets/Zombies/Common/Scripts/ZombieState.h"

// A trigger volume that switches a zombie entering it into a given state.
class ZombieActionTrigger : public engine::Component {
public:
    ZombieState _zombieAction = ZombieState::None;

    void OnTriggerEnter(engine::Collider& other) override;
};
