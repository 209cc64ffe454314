#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    GetWorld().Service<PhysicsWorld>().Register(*this);
}
void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine
