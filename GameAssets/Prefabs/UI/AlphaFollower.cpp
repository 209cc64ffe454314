/*
 * Remembers a graphic's alpha when it is added and in LateUpdate sets it to that alpha times the
 * leader's: 0.5 under a leader at 0.4 gives 0.2.
 */
#include "GameAssets/Prefabs/UI/AlphaFollower.h"

#include "Engine/UI/Graphic.h"

void AlphaFollower::Follow(engine::Graphic& graphic) {
    _followers.push_back({engine::Ref<engine::Graphic>(&graphic), graphic.Color.a});
}

void AlphaFollower::LateUpdate() {
    Apply();
}

void AlphaFollower::Apply() {
    const engine::Graphic* leader = Leader.Get();
    // Without a leader the followers keep their last alpha.
    if (leader == nullptr) return;
    for (const Follower& follower : _followers)
        if (engine::Graphic* graphic = follower.Graphic.Get())
            graphic->Color.a = follower.BaseAlpha * leader->Color.a;
}
