/*
 * Works out the reachable buttons afresh from the live canvases on every query, so a remembered
 * button that gets hidden, disabled or covered stops counting as focused without anyone clearing
 * it. Move chooses from that set and stores the choice in _focused, the one piece of state kept
 * between calls. Confirm and the focus rectangle check that choice against a new set before using
 * it. A pointer press drops it at the end of the frame.
 */
#include "Engine/UI/UiFocus.h"

#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/UiTraversal.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// A raycast often lands on a child of a button, such as its label, so the parents of the hit are
// searched too. A null hit gives false.
bool IsSelfOrBelow(const GameObject* hit, const GameObject& object) {
    for (const GameObject* node = hit; node != nullptr; node = node->Parent())
        if (node == &object) return true;
    return false;
}
}  // namespace

UiFocus::UiFocus(World& world) : _world(world) {}

std::vector<UiFocus::Target> UiFocus::ReachableButtons() const {
    std::vector<Target> found;
    const UiSystem& ui = _world.Service<UiSystem>();
    for (const Canvas* canvas : ui.CanvasesInDrawOrder())
        VisitInDrawOrder(*canvas, [&](const UiElement& element) {
            auto* button = element.Object.GetComponent<Button>();
            if (button == nullptr || button->IsDestroyed() || !button->IsActiveAndEnabled() ||
                !button->Interactable)
                return;
            if (element.ScreenRect.Width <= 0.f || element.ScreenRect.Height <= 0.f) return;
            found.push_back({button, element.ScreenRect});
        });
    // Filtering needs a full raycast per button, because whatever covers it may sit on another
    // canvas. Each call therefore walks the UI once per candidate.
    std::erase_if(found, [&](const Target& target) {
        return !IsSelfOrBelow(ui.Raycast(target.ScreenRect.Center()), target.Control->gameObject());
    });
    return found;
}

Button* UiFocus::Focused() const {
    return FocusRect() ? _focused.Get() : nullptr;
}

std::optional<Rect> UiFocus::FocusRect() const {
    const Button* focused = _focused.Get();
    if (focused == nullptr) return std::nullopt;
    for (const Target& target : ReachableButtons())
        if (target.Control == focused) return target.ScreenRect;
    return std::nullopt;
}

bool UiFocus::Move(Vec2 direction) {
    const std::vector<Target> targets = ReachableButtons();
    if (targets.empty()) return false;
    const Target* current = nullptr;
    for (const Target& target : targets)
        if (target.Control == _focused.Get()) current = &target;
    if (current == nullptr) {
        const Target* first = &targets.front();
        for (const Target& target : targets) {
            const Vec2 a = target.ScreenRect.Center();
            const Vec2 b = first->ScreenRect.Center();
            // Centres within one pixel in height count as one row, where the smaller x wins. With
            // first at (300, 500.5), a button at (100, 500) takes its place despite being half a
            // pixel lower.
            if (a.y > b.y + 1.f || (std::abs(a.y - b.y) <= 1.f && a.x < b.x)) first = &target;
        }
        _focused = first->Control;
        return true;
    }
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0.f) return false;
    const Vec2 along = direction / length;
    const Vec2 from = current->ScreenRect.Center();
    const Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& target : targets) {
        if (&target == current) continue;
        const Vec2 offset = target.ScreenRect.Center() - from;
        const float forward = offset.x * along.x + offset.y * along.y;
        // The projection on the direction must exceed one pixel, which rules out buttons behind or
        // level with the current one.
        if (forward <= 1.f) continue;
        // Distance from the line of travel, in pixels because along has unit length. Moving right,
        // a button 100 ahead and 10 aside scores 120 and beats one 60 ahead and 50 aside, which
        // scores 160.
        const float sideways = std::abs(offset.x * along.y - offset.y * along.x);
        // Straight ahead beats nearer but far to the side.
        const float score = forward + 2.f * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &target;
        }
    }
    if (best == nullptr) return false;
    _focused = best->Control;
    return true;
}

bool UiFocus::Confirm() {
    Button* focused = Focused();
    if (focused == nullptr) return false;
    // Invokes the click event directly, so no pointer down or up handlers run for a confirmed
    // button.
    focused->OnClick.Invoke();
    return true;
}

void UiFocus::Clear() {
    _focused = nullptr;
}

void UiFocus::EndFrame() {
    if (_world.Input().PointerDownThisFrame()) Clear();
}

}  // namespace engine
