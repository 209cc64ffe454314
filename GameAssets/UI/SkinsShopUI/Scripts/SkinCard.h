#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/PointerHandlers.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinInfo.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One skin's card in the skins shop; a click on it selects it.
class SkinCard : public engine::Component, public engine::IPointerClickHandler {
public:
    using CardCallback = std::function<void(SkinCard&)>;

    struct SceneRefs {
        engine::Image* Preview = nullptr;
        engine::GameObject* SelectedHighLight = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Setup(std::shared_ptr<const SkinInfo> skinInfo, CardCallback action);
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // Shown instead of the skin's own picture while set; null goes back to it.
    void ShowPicture(std::shared_ptr<const engine::Sprite> picture);

    const SkinInfo* GetSkinInfo() const { return _skinInfo.get(); }
    bool Selected() const;
    void SetSelected(bool selected);

private:
    engine::Ref<engine::Image> _preview;
    engine::Ref<engine::GameObject> _selectedHighLight;
    std::shared_ptr<const SkinInfo> _skinInfo;
    CardCallback _onClick;
};
