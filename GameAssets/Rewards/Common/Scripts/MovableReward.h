#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"

#include <functional>

namespace engine {
class GameObject;
}
class PlayerController;

// A pick-up released by a dead zombie: flies to the hero, spinning, and applies itself on arrival.
class MovableReward : public engine::Component {
public:
    using ReceivedHandler = std::function<void(MovableReward&)>;
    static constexpr float FLIGHT_SPEED = 28.f;
    static constexpr float ARRIVAL_DISTANCE = 1.f;
    static constexpr float SPIN_DEGREES = 30.f;

    engine::Ref<engine::GameObject> _rotationPart;
    engine::Ref<engine::GameObject> _root;
    float _value = 0.f;

    virtual RewardType GetRewardType() const = 0;
    // The flight's first step runs inside this call; a pick-up already near the hero arrives in it.
    void Activate(PlayerController* player, ReceivedHandler onReceived);

protected:
    virtual void OnApplyReward();

    engine::Ref<PlayerController> _player;

private:
    engine::Routine Fly();

    ReceivedHandler _onReceived;
};
