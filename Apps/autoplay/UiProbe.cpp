/*
 * Finds buttons that a press would really reach, by combining component state, hierarchy activity
 * and the UI system's own raycast. PressPoint decides whether one button is reachable, Buttons
 * filters a subtree with it, and FindButton matches captions from that filtered list against
 * keywords. Nothing is cached, so every answer holds only for the UI as it stands during the call.
 */
#include "Apps/autoplay/UiProbe.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsAncestorOrSelf(const engine::GameObject* ancestor, const engine::GameObject* object) {
    for (const engine::GameObject* o = object; o;
         o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr)
        if (o == ancestor) return true;
    return false;
}

}  // namespace

std::string UiProbe::Caption(const engine::GameObject& object) {
    std::string caption = Lower(object.Name());
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
        caption.push_back(' ');
        caption.append(Lower(text->GetText()));
    }
    return caption;
}

bool UiProbe::ContainsKeyword(std::string_view caption, const std::vector<std::string_view>& keywords) {
    const std::string lower = Lower(caption);
    // An empty keyword list matches nothing, while an empty keyword matches every caption, since
    // find returns 0 for it.
    return std::any_of(keywords.begin(), keywords.end(), [&](std::string_view keyword) {
        return lower.find(Lower(keyword)) != std::string::npos;
    });
}

std::vector<engine::Button*> UiProbe::Buttons(const engine::GameObject& root) const {
    std::vector<engine::Button*> out;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->Enabled() && button->Interactable && PressPoint(*button)) out.push_back(button);
    return out;
}

engine::Button* UiProbe::FindButton(const engine::GameObject& root,
                                    const std::vector<std::string_view>& keywords) const {
    for (engine::Button* button : Buttons(root))
        if (ContainsKeyword(Caption(button->gameObject()), keywords)) return button;
    return nullptr;
}

std::optional<engine::Vec2> UiProbe::PressPoint(const engine::Button& button) const {
    if (!button.gameObject().ActiveInHierarchy()) return std::nullopt;
    const engine::RectTransform* rect = button.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::Vec2 centre = rect->ScreenRect().Center();
    const engine::GameObject* hit = _world.Service<engine::UiSystem>().Raycast(centre);
    // The raycast may land on a label or image inside the button, so a hit on a descendant counts.
    // A hit outside the button's subtree means something else would take the press.
    if (!hit || !IsAncestorOrSelf(&button.gameObject(), hit)) return std::nullopt;
    return centre;
}
