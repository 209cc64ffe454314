/*
 * Styles a damage label by the kind of hit, then starts the timer that removes its object, even
 * when there is no label.
 */
#include "GameAssets/Weapons/Common/Scripts/DamageFXText.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextMesh3D.h"

void DamageFXText::Setup(const std::string& text, bool isCritical) {
    if (engine::TextMesh3D* label = GetComponent<engine::TextMesh3D>()) {
        const bool miss = text == "miss";
        label->SetText(text);
        if (isCritical) label->SetColor(engine::Vec4(1.f, 0.f, 0.f, 1.f));
        if (isCritical && _criticalSize > 0.f) label->SetSize(_criticalSize);
        if (miss && !isCritical && _missSize > 0.f) label->SetSize(_missSize);
    }
    // The lambda captures nothing and takes its values as parameters: captures would die with the
    // temporary lambda while the coroutine still waits.
    StartCoroutine([](engine::GameObject& object, float ttl) -> engine::Routine {
        co_await engine::WaitForSeconds{ttl};
        object.Destroy();
    }(gameObject(), _ttl));
}
