#pragma once

#include "Engine/Core/Component.h"

#include <string>

// A floating damage number (or "miss") that removes itself after its time; critical hits show in red.
// Critical numbers are drawn larger and misses smaller (line heights in world units, 0 keeps the template's).
class DamageFXText : public engine::Component {
public:
    float _ttl = 1.f;
    float _criticalSize = 0.f;
    float _missSize = 0.f;

    void Setup(const std::string& text, bool isCritical);
};
