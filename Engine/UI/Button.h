#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/BoundEvent.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"

namespace engine {

// Tints a button's graphic takes in each state (multiplied with the graphic's own colour).
struct ButtonColors {
    Vec4 Normal{1.f, 1.f, 1.f, 1.f};
    Vec4 Pressed{0.78f, 0.78f, 0.78f, 1.f};
    Vec4 Disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A pressable element: raises OnClick when pressed and released on it while Interactable. A button that is
// not interactable still takes presses, so nothing below it reacts either.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool Interactable = true;
    BoundEvent<> OnClick;
    ButtonColors Colors;
    // The graphic that shows the state; when empty, the first graphic on the button's own object.
    Ref<Graphic> TargetGraphic;

    bool IsPressed() const { return _pressed; }
    Vec4 CurrentTint() const;
    // Applies the state tint to the target graphic; the UI does this every frame.
    void RefreshTint();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphic* ResolvedTarget() const;

    bool _pressed = false;
};

}  // namespace engine
