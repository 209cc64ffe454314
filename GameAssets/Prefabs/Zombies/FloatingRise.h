#pragma once

#include "Engine/Core/Component.h"

// Lifts its object at a steady rate (floating damage numbers).
class FloatingRise : public engine::Component {
public:
    float UnitsPerSecond = 1.f;

    void Update() override;
};
