/*
 * Ties a part type to the object whose local position such a part takes.
 */
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadePartType.h"

struct PartPositionPair {
    ::BarricadePartType BarricadePartType = ::BarricadePartType::None;
    engine::Ref<engine::GameObject> Position;
};
