#pragma once

#include "Engine/Physics/ContactTracker.h"

#include <vector>

namespace engine {

class Collider;

// Calls the contact callbacks of the enabled components on both sides of each event: those on the
// collider's object and, when the collider sits below its body's object, those on the body's object. An
// event goes to both sides when both colliders are still in the world and not being destroyed as it starts,
// so a callback that destroys or disables its collider ends the collider's later events of the same step.
class ContactReporter {
public:
    static void Deliver(const std::vector<ContactEvent>& events);

private:
    static bool IsLive(const Collider* collider);
    static void NotifySide(Collider& self, Collider& other, const ContactEvent& event, const Vec3& normal);
};

}  // namespace engine
