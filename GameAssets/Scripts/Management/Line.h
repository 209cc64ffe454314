#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

// One lane: zombies come from its far end (`LineEnd`) toward the hero at its near end (`LineStart`).
struct Line {
    int LineIndex = 0;
    engine::Ref<engine::GameObject> LineEnd;
    engine::Ref<engine::GameObject> LineStart;
};
