#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

// A strip along the HUD's foot naming the controls of the device the settings choose (or of the one used
// last); hidden when hints are off.
class ControlHintsUI : public engine::Component {
public:
    struct SceneRefs {
        engine::Text* Text = nullptr;
        engine::Image* Background = nullptr;
        std::string Touch;
        std::string Keyboard;
        std::string Gamepad;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Update() override;
    const std::string& Shown() const;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _background;
    std::string _touch;
    std::string _keyboard;
    std::string _gamepad;
};
