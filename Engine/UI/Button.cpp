/*
 * Turns pointer events into a pressed state, a tint on the target graphic and the OnClick event.
 * State changes go through RefreshTint, which picks the tint afresh, so changes to Interactable or
 * Colors show at the next refresh.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

Graphic* Button::ResolvedTarget() const {
    if (Graphic* target = TargetGraphic.Get()) return target;
    return GetComponent<Graphic>();
}

Vec4 Button::CurrentTint() const {
    if (!Interactable) return Colors.Disabled;
    return _pressed ? Colors.Pressed : Colors.Normal;
}

void Button::RefreshTint() {
    if (Graphic* target = ResolvedTarget()) target->SetStateTint(CurrentTint());
}

void Button::OnPointerDown(const PointerEventData& /*eventData*/) {
    _pressed = Interactable;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData& /*eventData*/) {
    _pressed = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    // Checked again at click time, because the button may have been switched off since the press
    // began.
    if (!IsActiveAndEnabled() || !Interactable) return;
    OnClick.Invoke();
}

void Button::OnEnable() {
    GetWorld().Service<UiSystem>().Register(*this);
    RefreshTint();
}

void Button::OnDisable() {
    _pressed = false;
    // White is the neutral factor in Graphic::DrawColor, so the graphic goes back to its own
    // colour.
    if (Graphic* target = ResolvedTarget()) target->SetStateTint(Vec4{1.f});
    if (auto* ui = GetWorld().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
