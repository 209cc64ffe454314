/*
 * Flies a pick-up to the hero frame by frame, then reports it, applies it and destroys it.
 * Activate stores the target and the callback before starting the Fly coroutine, which reads both.
 * Subclasses change the final effect by overriding OnApplyReward.
 */
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void MovableReward::Activate(PlayerController* player, ReceivedHandler onReceived) {
    _player = player;
    _onReceived = std::move(onReceived);
    StartCoroutine(Fly());
}

void MovableReward::OnApplyReward() {
    if (PlayerController* player = _player.Get()) player->ApplyReward(GetRewardType(), _value);
}

engine::Routine MovableReward::Fly() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(true);
    while (true) {
        PlayerController* player = _player.Get();
        if (player == nullptr) co_return;
        const engine::Vec3 target = player->transform().Position();
        if (engine::math::Distance(transform().Position(), target) <= ARRIVAL_DISTANCE) break;
        const float dt = Time().DeltaTime();
        // At 28 units a second, a frame of 0.02 s moves it 0.56 units; MoveTowards does not
        // overshoot the hero.
        transform().SetPosition(engine::math::MoveTowards(transform().Position(), target, FLIGHT_SPEED * dt));
        if (engine::GameObject* part = _rotationPart.Get()) {
            const engine::Vec3 up = part->transform().Up();
            part->transform().Rotate(up * dt * SPIN_DEGREES, engine::Space::Self);
        }
        co_await engine::NextFrame{};
    }
    // The callback may destroy this pick-up, so a handle is taken first and checked before members
    // are used again.
    engine::Ref<MovableReward> self(this);
    if (_onReceived) {
        auto callback = _onReceived;
        callback(*this);
    }
    if (!self) co_return;
    OnApplyReward();
    gameObject().Destroy();
}
