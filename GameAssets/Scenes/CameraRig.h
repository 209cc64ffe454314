#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine
class CameraController;
class DesignData;

// The game camera from camera.json: the camera with its controller, the shaken holder and the three pose
// markers. The in-game 3D views root is handed over by the scene.
class CameraRig {
public:
    static CameraController& Build(engine::World& world, const DesignData& data, engine::GameObject& views3d);
};
