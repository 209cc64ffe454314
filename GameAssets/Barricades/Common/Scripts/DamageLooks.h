#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

// The four looks of a fence by its health: above 75 %, above 50 %, above 25 %, and the rest.
struct DamageLooks {
    engine::Ref<engine::GameObject> Full;
    engine::Ref<engine::GameObject> ThreeQuarters;
    engine::Ref<engine::GameObject> Half;
    engine::Ref<engine::GameObject> Quarter;

    void HideAll() const {
        for (const auto* look : {&Full, &ThreeQuarters, &Half, &Quarter})
            if (engine::GameObject* object = look->Get()) object->SetActive(false);
    }
    static void Show(const engine::Ref<engine::GameObject>& look) {
        if (engine::GameObject* object = look.Get()) object->SetActive(true);
    }
};
