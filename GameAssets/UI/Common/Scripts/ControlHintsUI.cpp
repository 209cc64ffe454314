/*
 * Asks the settings each frame which device's hints to show and updates the label and its
 * background together. A device whose text is empty is treated like hints switched off.
 */
#include "GameAssets/UI/Common/Scripts/ControlHintsUI.h"

#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Management/SettingsManager.h"

void ControlHintsUI::SetSceneRefs(const SceneRefs& refs) {
    _text = refs.Text;
    _background = refs.Background;
    _touch = refs.Touch;
    _keyboard = refs.Keyboard;
    _gamepad = refs.Gamepad;
}

// Returns a reference, so the hidden case needs a string that outlives the call; hence the static
// empty one.
const std::string& ControlHintsUI::Shown() const {
    static const std::string none;
    const engine::Text* text = _text.Get();
    return text != nullptr && text->Enabled() ? text->GetText() : none;
}

void ControlHintsUI::Update() {
    engine::Text* text = _text.Get();
    if (text == nullptr) return;
    const std::string* wanted = nullptr;
    switch (GetWorld().Service<SettingsManager>().HintsToShow()) {
        case ControlHints::Touch:
            wanted = &_touch;
            break;
        case ControlHints::Keyboard:
            wanted = &_keyboard;
            break;
        case ControlHints::Gamepad:
            wanted = &_gamepad;
            break;
        // Auto names no device by itself, so it leaves wanted null and hides the strip, as Off
        // does.
        case ControlHints::Auto:
        case ControlHints::Off:
            break;
    }
    const bool show = wanted != nullptr && !wanted->empty();
    text->SetEnabled(show);
    if (engine::Image* background = _background.Get()) background->SetEnabled(show);
    // The text is set only when it differs, so an unchanged hint is not written again every frame.
    if (show && text->GetText() != *wanted) text->SetText(*wanted);
}
