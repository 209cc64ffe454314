/*
 * Shows the arrow while the counter's text is neither empty nor "0"; the text itself is the
 * source, so no grenade count is kept here.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/GrenadeHint.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

void GrenadeHint::SetSceneRefs(const SceneRefs& refs) {
    _count = refs.Count;
    _arrow = refs.Arrow;
}

void GrenadeHint::LateUpdate() {
    const engine::Text* count = _count.Get();
    engine::GameObject* arrow = _arrow.Get();
    if (count == nullptr || arrow == nullptr) return;
    const std::string& text = count->GetText();
    const bool some = !text.empty() && text != "0";
    // Switches the object only when its state has to change, not every frame.
    if (arrow->ActiveSelf() != some) arrow->SetActive(some);
}
