/*
 * Turns a step's contact events into component callbacks, in the order the events come. Deliver
 * checks each event's two colliders, then calls NotifySide once per side with the roles swapped
 * and the normal turned. NotifySide gathers what the callback gets and calls the components of the
 * collider's object, then those of its body's object.
 */
#include "Engine/Physics/ContactReporter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"

#include <exception>

namespace engine {

namespace {
Vec3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body ? body->Velocity() : Vec3(0.f);
}

}  // namespace

void ContactReporter::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        Collider* a = event.A.Get();
        Collider* b = event.B.Get();
        // Tested once for both sides: a callback run for the first side does not cancel the
        // second, only later events.
        if (!IsLive(a) || !IsLive(b)) continue;
        NotifySide(*a, *b, event, event.Normal);
        NotifySide(*b, *a, event, -event.Normal);
    }
}

bool ContactReporter::IsLive(const Collider* collider) {
    return collider != nullptr && collider->_proxy != nullptr && collider->IsActiveAndEnabled() &&
           !collider->_proxy->IsDying();
}

void ContactReporter::NotifySide(Collider& self, Collider& other, const ContactEvent& event,
                                 const Vec3& normal) {
    GameObject* own = &self.gameObject();
    Rigidbody* body = self.AttachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;

    Collision collision;
    // Trigger callbacks take only the other collider, so the collision keeps its defaults for
    // them.
    if (event.Type == ContactEvent::Kind::CollisionEnter) {
        collision.Collider = &other;
        collision.Rigidbody = other.AttachedRigidbody();
        collision.GameObject = collision.Rigidbody ? &collision.Rigidbody->gameObject() : &other.gameObject();
        collision.Point = event.Point;
        collision.Normal = normal;
        // A collider without a body counts as still: a speed of 3 into a wall gives 3 on this side
        // and -3 on the wall's.
        collision.RelativeVelocity = VelocityOf(self) - VelocityOf(other);
    }

    const auto notify = [&](GameObject& target) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): callbacks may add components
        const auto components = target.Components();
        for (const auto& component : components) {
            // Asked just before each call, as an earlier callback in this loop may have destroyed
            // or disabled the component.
            if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
            Guarded("Contact callback", [&] {
                switch (event.Type) {
                    case ContactEvent::Kind::TriggerEnter:
                        component->OnTriggerEnter(other);
                        break;
                    case ContactEvent::Kind::TriggerExit:
                        component->OnTriggerExit(other);
                        break;
                    case ContactEvent::Kind::CollisionEnter:
                        component->OnCollisionEnter(collision);
                        break;
                }
            });
        }
    };
    notify(*own);
    // A collider on its body's own object has been served above; without the test its components
    // would be called twice.
    if (bodyObject != nullptr && bodyObject != own) notify(*bodyObject);
}

}  // namespace engine
