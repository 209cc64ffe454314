/*
 * Small helpers for widgets: two skip a reference that is unset, and one narrows a show record to
 * the type a widget expects.
 */
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <memory>
#include <string>

// Null-safe shorthands for scene references that a scene may leave unset.
namespace widget_helpers {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Gives null for a null param as well as for a record of another type. The pointer is borrowed and
// lives only as long as the record.
template <class Args>
const Args* As(const std::shared_ptr<const UIWidgetArgs>& param) {
    return dynamic_cast<const Args*>(param.get());
}

}  // namespace widget_helpers
