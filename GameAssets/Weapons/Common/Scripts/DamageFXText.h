#pragma once

#include "Engine/Core/Component.h"

#include <string>

// A floating damage number (or "miss") that removes itself after its time; critical hits show in red.
class DamageFXText : public engine::Component {
public:
    float _ttl = 1.f;

    void Setup(const std::string& text, bool isCritical);
};
