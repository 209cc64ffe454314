#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The HUD's grenade counter: pops up for 2 seconds whenever the count changes.
class GrenadeController : public engine::Component {
public:
    static constexpr float SHOW_TIME = 2.f;

    engine::Ref<engine::Text> _grenadesCountText;
    engine::Ref<engine::GameObject> _root;

    void UpdateView(int grenadesCount);

private:
    engine::Routine Show();
};
