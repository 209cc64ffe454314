/*
 * Gives the physics tests a fresh world each and short helpers to fill it. GoogleTest builds a new
 * fixture per test, so nothing carries over from one to the next. A test makes objects, hangs
 * colliders or bodies on them, then queries physics directly or calls StepFrames to let contacts
 * reach a ContactLog.
 */
#pragma once

#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// Writes down every contact callback it gets as "enter:<other>", "exit:<other>" or "collide:<other>".
class ContactLog : public Component {
public:
    std::vector<std::string> Events;
    // Holds the latest collision only, while Events keeps them in order; the trigger callbacks
    // leave it alone.
    Collision LastCollision;

    void OnTriggerEnter(Collider& other) override { Events.push_back("enter:" + other.gameObject().Name()); }
    void OnTriggerExit(Collider& other) override { Events.push_back("exit:" + other.gameObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Events.push_back("collide:" + collision.Collider->gameObject().Name());
        LastCollision = collision;
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float STEP = TimeState::DEFAULT_FIXED_DELTA;

    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/physics_tests"}};
    // Must stay below world, since members are initialised in order of declaration and this
    // reference is taken from it.
    PhysicsWorld& physics = world.Service<PhysicsWorld>();

    GameObject& MakeObject(const std::string& name, const Vec3& position, int layer = 0) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    BoxCollider& AddBox(GameObject& object, const Vec3& size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    SphereCollider& AddSphere(GameObject& object, float radius, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    Rigidbody& AddKinematicBody(GameObject& object) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        return body;
    }
    // Whole frames of one physics step each.
    void StepFrames(int frames) {
        // Zero or fewer frames leave the world untouched.
        for (int i = 0; i < frames; ++i) world.Step(STEP);
    }
};

}  // namespace engine::testing
