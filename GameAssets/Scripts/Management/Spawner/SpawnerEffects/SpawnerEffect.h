#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffectType.h"

#include <functional>

// A spawner-wide effect's timer: calls back once, `duration` seconds of game time after the last Activate.
class SpawnerEffect : public engine::Component {
public:
    using Action = std::function<void(SpawnerEffect&)>;

    virtual ::SpawnerEffectType SpawnerEffectType() const = 0;
    // Starts the timer, discarding a running one without its callback.
    virtual void Activate(float duration, Action action);

private:
    engine::Routine ActivateEffect(float duration, Action action);

    engine::RoutineHandle _effectRoutine;
};
