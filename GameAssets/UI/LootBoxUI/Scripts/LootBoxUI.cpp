/*
 * Opens loot boxes one after another until the session has none left. UpdateView picks the kind of
 * reward before the box is tapped, OnBoxClick reveals and pays it and takes one box off the
 * session, and Close either prepares the next box or ends the widget. The box's visibility also
 * serves as the state: hidden means already opened.
 */
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"

#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxShowEventArgs.h"

#include <string>

using widget_helpers::SetActive;
using widget_helpers::SetText;

void LootBoxUI::SetSceneRefs(const SceneRefs& refs) {
    _boxGfx = refs.BoxGfx;
    _grenadeRoot = refs.GrenadeRoot;
    _moneyRoot = refs.MoneyRoot;
    _buttonClose = refs.ButtonClose;
    _root = refs.Root;
    _moneyThrowValue = refs.MoneyThrowValue;
    _grenadeThrowValue = refs.GrenadeThrowValue;
    _maxMoney = refs.MaxMoney;
    _minMoney = refs.MinMoney;
    _maxGrenades = refs.MaxGrenades;
    _minGrenades = refs.MinGrenades;
    _boxesCount = refs.BoxesCount;
    _rewardText = refs.RewardText;
}

void LootBoxUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    // With other arguments the session and callback from the last show stay in use.
    if (const auto* args = widget_helpers::As<LootBoxShowEventArgs>(param)) {
        _gameInfo = args->GameInfo;
        _onClose = args->OnClose;
    }
    UpdateView();
}

LootBoxRewardType LootBoxUI::GetRandomType() {
    const int roll = GetWorld().Random().Range(1, 21);
    // Grenades are tested first, so their threshold must exceed the money one for money to come
    // up. With 8 for money and 15 for grenades, a 16 gives grenades, a 10 money and a 5 nothing.
    if (roll >= _grenadeThrowValue) return LootBoxRewardType::Grenades;
    if (roll >= _moneyThrowValue) return LootBoxRewardType::Money;
    return LootBoxRewardType::None;
}

void LootBoxUI::OnBoxClick() {
    // The box is tappable only while shown closed.
    if (!_gameInfo || (_boxGfx && !_boxGfx->ActiveSelf())) return;
    // With the box hidden, the check above rejects a second tap, so one box pays once.
    SetActive(_boxGfx, false);
    SetActive(_buttonClose, true);
    switch (_currentReward) {
        case LootBoxRewardType::None:
            SetText(_rewardText, "Oh, it was empty :(");
            break;
        case LootBoxRewardType::Money: {
            SetActive(_moneyRoot, true);
            const int amount = GetWorld().Random().Range(_minMoney, _maxMoney + 1);
            _gameInfo->IncreaseMoney(amount);
            SetText(_rewardText, "You won " + std::to_string(amount) + "$!!!");
            break;
        }
        case LootBoxRewardType::Grenades: {
            SetActive(_grenadeRoot, true);
            const int amount = GetWorld().Random().Range(_minGrenades, _maxGrenades + 1);
            _gameInfo->PlayerData().AddGrenades(amount);
            SetText(_rewardText, "You won " + std::to_string(amount) + " grenades!!!");
            break;
        }
    }
    // An empty box is used up like the others.
    _gameInfo->IncreaseLootBoxes(-1);
}

void LootBoxUI::Close() {
    ResetView();
    if (_gameInfo && _gameInfo->LootBoxCount() > 0) {
        UpdateView();
        return;
    }
    // With 2 boxes at the start, the first Close finds 1 left and goes on; the second finds 0 and
    // gets here.
    if (_onClose) _onClose();
    HideWidget();
}

void LootBoxUI::UpdateView() {
    if (_gameInfo) SetText(_boxesCount, "Boxes left " + std::to_string(_gameInfo->LootBoxCount()));
    _currentReward = GetRandomType();
}

void LootBoxUI::ResetView() {
    SetActive(_boxGfx, true);
    SetActive(_buttonClose, false);
    SetActive(_grenadeRoot, false);
    SetActive(_moneyRoot, false);
    SetText(_rewardText, "");
}
