#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

// The courier's barrel: carried until thrown, then flies along its lane and knocks the hero down on a hit.
// A spent or missed barrel removes itself after a while.
class FlyingGarbage : public engine::Component {
public:
    float _speed = 3.f;
    // Seconds a thrown barrel may fly without a hit, and seconds a spent one stays.
    float _flightLifetime = 6.f;
    float _spentLifetime = 3.f;

    void Activate(const engine::Vec3& direction);
    void DesroyGarbage();
    bool IsActive() const { return _isActive; }

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine RemoveAfter(float seconds);

    bool _isActive = false;
    engine::Vec3 _direction{0.f};
    engine::RoutineHandle _removal;
};
