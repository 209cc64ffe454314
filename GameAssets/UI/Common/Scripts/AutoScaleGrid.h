#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class GridLayoutGroup;
}

// Sizes a grid's cells to fit its width once the layout is known.
class AutoScaleGrid : public engine::Component {
public:
    struct SceneRefs {
        engine::GridLayoutGroup* Layout = nullptr;
        bool MaxHeight = false;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;

private:
    engine::Routine ScaleGrid();

    engine::Ref<engine::GridLayoutGroup> _layout;
    bool _maxHeight = false;
};
