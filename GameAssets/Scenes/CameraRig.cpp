/*
 * Builds the camera hierarchy and its pose markers from the camera design values, then wires them
 * into the controller it returns. The controller sits on the rig and the camera is the rig's
 * child, so following a pose and shaking act on different transforms and do not overwrite each
 * other. The markers hang under a separate root, so they stay put while the rig moves between
 * them.
 */
#include "GameAssets/Scenes/CameraRig.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/CameraController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/ShakeTransform.h"
#include "GameAssets/Scenes/SceneReaders.h"

namespace {

// Turns one design entry into an object the controller can point at. The rotation is stored as
// Euler angles in the data and converted here.
engine::GameObject& PoseMarker(engine::World& world, engine::GameObject& parent, const char* name,
                               const engine::Json& pose) {
    engine::GameObject& marker = world.CreateObject(name, &parent);
    marker.transform().SetPosition(design::Vec3(pose, "position"));
    marker.transform().SetRotation(engine::math::Euler(design::Vec3(pose, "rotation")));
    return marker;
}

}  // namespace

CameraController& CameraRig::Build(engine::World& world, const DesignData& data,
                                   engine::GameObject& views3d) {
    const engine::Json& values = data.File("camera");
    engine::GameObject& markers = world.CreateObject("camera_poses");
    engine::GameObject& menu = PoseMarker(world, markers, "menu_pose", design::Child(values, "menu"));
    engine::GameObject& game = PoseMarker(world, markers, "game_pose", design::Child(values, "game"));
    engine::GameObject& rage = PoseMarker(world, markers, "rage_pose", design::Child(values, "rage"));

    // The controller moves the rig; the shake moves the camera inside it up and down.
    engine::GameObject& rig = world.CreateObject("camera_rig");
    engine::GameObject& cameraObject = world.CreateObject("main_camera", &rig);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetMainFlag(true);
    camera.SetFieldOfView(design::Float(values, "fieldOfView"));
    camera.SetNarrowestAspect(design::Float(values, "narrowestAspect"));
    camera.SetClipPlanes(design::Float(values, "nearClip"), design::Float(values, "farClip"));

    auto& shake = rig.AddComponent<ShakeTransform>();
    const engine::Json& shakeValues = design::Child(values, "shake");
    // Missing or broken keys give this constant curve instead of an empty one.
    shake._shakeCurve = design::Curve(shakeValues, "keys", engine::AnimationCurve::Constant(0.f, 1.f, 0.f));
    shake._shakeKoeff = design::Float(shakeValues, "factor");
    // The component is on the rig, so its target must be set explicitly to the child camera.
    shake._transform = &cameraObject;

    auto& controller = rig.AddComponent<CameraController>();
    controller._start = &menu;
    controller._inGamePosition = &game;
    controller._inRagePosition = &rage;
    controller._moveSpeed = design::Float(values, "moveSpeed");
    controller._inGame3dViewsRoot = &views3d;
    controller._cameraShake = &shake;
    return controller;
}
