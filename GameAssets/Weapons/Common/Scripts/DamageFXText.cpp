#include "GameAssets/Weapons/Common/Scripts/DamageFXText.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextMesh3D.h"

void DamageFXText::Setup(const std::string& text, bool isCritical) {
    if (engine::TextMesh3D* label = GetComponent<engine::TextMesh3D>()) {
        label->SetText(text);
        if (isCritical) label->SetColor(engine::Vec4(1.f, 0.f, 0.f, 1.f));
    }
    StartCoroutine([](engine::GameObject& object, float ttl) -> engine::Routine {
        co_await engine::WaitForSeconds{ttl};
        object.Destroy();
    }(gameObject(), _ttl));
}
