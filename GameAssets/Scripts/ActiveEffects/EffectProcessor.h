#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "GameAssets/Scripts/ActiveEffects/ActiveEffect.h"

#include <map>
#include <string_view>

namespace engine {
class GameObject;
}

// Holds at most one effect per type and counts them down once a second of game time.
class EffectProcessor : public engine::Component {
public:
    static constexpr const char* ColorID = "_Color";

    virtual void AddEffect(const ActiveEffect& effect);
    void RemoveEffects();
    bool HasEffect(EffectType effectType) const { return activeEffects.count(effectType) > 0; }
    const ActiveEffect* FindEffect(EffectType effectType) const;

protected:
    virtual void RemoveEffect(EffectType effectType);
    // Sets "_Color" on every renderer of this object and below, except below objects named `skipName`.
    void ChangeMaterialColor(const engine::Vec4& color, std::string_view skipName = {});

    static constexpr engine::Vec4 RAGE_COLOR{1.f, 0.f, 0.f, 1.f};
    static constexpr engine::Vec4 POISON_COLOR{0.f, 1.f, 0.f, 1.f};
    static constexpr engine::Vec4 CLEAR_COLOR{1.f, 1.f, 1.f, 1.f};

    std::map<EffectType, ActiveEffect> activeEffects;

private:
    engine::Routine ProcessEffects();

    engine::RoutineHandle _processCoroutine;
};
