/*
 * Shows one skin's picture and reports clicks to the callback given in Setup. The card keeps no
 * selected flag of its own: the active state of the highlight object is the state, and the
 * callback's owner changes it through SetSelected.
 */
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinCard.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"

void SkinCard::SetSceneRefs(const SceneRefs& refs) {
    _preview = refs.Preview;
    _selectedHighLight = refs.SelectedHighLight;
}

void SkinCard::Setup(std::shared_ptr<const SkinInfo> skinInfo, CardCallback action) {
    _skinInfo = std::move(skinInfo);
    if (_preview && _skinInfo) _preview->Sprite = _skinInfo->Preview();
    _onClick = std::move(action);
}

void SkinCard::ShowPicture(std::shared_ptr<const engine::Sprite> picture) {
    // Does nothing before Setup, as there is no skin picture to fall back to.
    if (!_preview || !_skinInfo) return;
    if (picture)
        _preview->Sprite = std::move(picture);
    else
        _preview->Sprite = _skinInfo->Preview();
}

void SkinCard::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    // A click on the selected card is dropped, so the callback does not run again.
    if (Selected()) return;
    if (_onClick) _onClick(*this);
}

bool SkinCard::Selected() const {
    return _selectedHighLight && _selectedHighLight->ActiveSelf();
}

void SkinCard::SetSelected(bool selected) {
    if (_selectedHighLight) _selectedHighLight->SetActive(selected);
}
