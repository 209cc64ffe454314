/*
 * Steps the registered animators once per call, in registration order. The list holds references
 * that can become empty, either through Unregister or because the animator is gone, and empty
 * slots are removed together at the end of a pass.
 */
#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

AnimationSystem::AnimationSystem(World& /*world*/) {}

void AnimationSystem::Register(Animator& animator) {
    // A second registration is ignored, so an animator is not stepped twice in a frame.
    for (const auto& entry : _animators)
        if (entry.Get() == &animator) return;
    _animators.emplace_back(&animator);
}

void AnimationSystem::Unregister(const Animator& animator) {
    for (auto& entry : _animators)
        if (entry.Get() == &animator) {
            // The slot is emptied, not erased: erasing during a pass would shift later animators
            // down and make the loop skip one.
            entry.Reset();
            _needsCompact = true;
        }
}

std::size_t AnimationSystem::AnimatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](const auto& entry) { return bool(entry); }));
}

void AnimationSystem::Animate(float deltaTime) {
    // Handlers may enable animators (appended, stepped from the next frame) or disable them (emptied).
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A crowd's animators lie far apart: ask for the next ones' lines ahead of their turn.
        if (i + 8 < count) __builtin_prefetch(_animators[i + 8].Address());
        // Reading the animator four places ahead is cheaper once its memory, requested eight
        // places ahead, has had four turns to arrive.
        if (i + 4 < count)
            if (const Animator* ahead = _animators[i + 4].Get()) ahead->PrefetchStep();
        Animator* animator = _animators[i].Get();
        if (animator == nullptr) {
            _needsCompact = true;
            continue;
        }
        if (!animator->IsActiveAndEnabled()) continue;
        // Caught per animator, so one that throws does not stop the rest of the pass.
        try {
            animator->Step(deltaTime);
        } catch (const std::exception& e) {
            Log::Error("Animator of \"{}\" failed: {}", animator->gameObject().Name(), e.what());
        } catch (...) {
            Log::Error("Animator of \"{}\" failed", animator->gameObject().Name());
        }
    }
    // Runs after the loop, when no index into the list is in use.
    if (_needsCompact) {
        std::erase_if(_animators, [](const auto& entry) { return !entry; });
        _needsCompact = false;
    }
}

}  // namespace engine
