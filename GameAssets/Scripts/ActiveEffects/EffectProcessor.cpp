/*
 * Runs the timed effects in one coroutine, which starts with the first added effect and ends
 * itself once the map is empty. Expiry and RemoveEffects both go through the virtual RemoveEffect,
 * so subclasses undo their changes in one place.
 */
#include "GameAssets/Scripts/ActiveEffects/EffectProcessor.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Common/Scripts/RendererTools.h"

#include <vector>

void EffectProcessor::AddEffect(const ActiveEffect& effect) {
    // Adding a type again replaces its duration and value; they do not add up.
    activeEffects.insert_or_assign(effect.GetEffectType(), effect);
    if (!_processCoroutine.IsRunning()) _processCoroutine = StartCoroutine(ProcessEffects());
}

const ActiveEffect* EffectProcessor::FindEffect(EffectType effectType) const {
    const auto it = activeEffects.find(effectType);
    return it == activeEffects.end() ? nullptr : &it->second;
}

void EffectProcessor::RemoveEffect(EffectType effectType) {
    activeEffects.erase(effectType);
}

void EffectProcessor::RemoveEffects() {
    _processCoroutine.Stop();
    _processCoroutine = {};
    if (activeEffects.empty()) return;
    // The types are copied first because RemoveEffect erases from the map.
    std::vector<EffectType> types;
    for (const auto& [type, effect] : activeEffects) types.push_back(type);
    for (const EffectType type : types) RemoveEffect(type);
}

engine::Routine EffectProcessor::ProcessEffects() {
    std::vector<EffectType> toRemove;
    while (true) {
        if (activeEffects.empty()) {
            _processCoroutine = {};
            co_return;
        }
        for (auto& [type, effect] : activeEffects) {
            effect.Tick();
            // Expired types are only noted here; erasing inside the loop would invalidate its
            // iterator.
            if (effect.EffectDuration() <= 0.f) toRemove.push_back(type);
        }
        for (const EffectType type : toRemove) RemoveEffect(type);
        toRemove.clear();
        co_await engine::WaitForSeconds{1.f};
    }
}

void EffectProcessor::ChangeMaterialColor(const engine::Vec4& color, std::string_view skipName) {
    for (engine::MeshRenderer* renderer : GetRenderersRecursive(gameObject(), skipName))
        SetRendererVector(*renderer, ColorID, color);
}
