#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The "swipe up" arrow of the grenade counter's pop-up, shown only while there is a grenade to throw.
class GrenadeHint : public engine::Component {
public:
    struct SceneRefs {
        engine::Text* Count = nullptr;
        engine::GameObject* Arrow = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void LateUpdate() override;

private:
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::GameObject> _arrow;
};
