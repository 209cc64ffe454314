/*
 * Shows the grenade count for a short time when its text differs from the label's, so repeated
 * updates with the same count do nothing.
 */
#include "GameAssets/Weapons/Common/Scripts/GrenadeController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

#include <string>

void GrenadeController::UpdateView(int grenadesCount) {
    engine::Text* label = _grenadesCountText.Get();
    if (label == nullptr) return;
    const std::string text = std::to_string(grenadesCount);
    if (label->GetText() == text) return;
    label->SetText(text);
    StartCoroutine(Show());
}

engine::Routine GrenadeController::Show() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(true);
    co_await engine::WaitForSeconds{SHOW_TIME};
    // Looked up again because the root may have gone during the wait.
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}
