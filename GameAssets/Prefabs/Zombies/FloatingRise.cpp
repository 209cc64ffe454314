/*
 * Moves the object up by speed times frame time, so the rise does not depend on frame rate.
 */
#include "GameAssets/Prefabs/Zombies/FloatingRise.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"

void FloatingRise::Update() {
    transform().SetPosition(transform().Position() +
                            engine::Vec3(0.f, UnitsPerSecond * Time().DeltaTime(), 0.f));
}
