/*
 * Declares the loot box widget with its scene objects, roll thresholds and reward ranges. The
 * reward kind is known before a tap, while the amount is rolled on the tap, so CurrentReward can
 * be read early but the amount cannot.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxRewardType.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameInfo;

// Opens the session's loot boxes one by one: nothing, money for the session or grenades for the profile.
class LootBoxUI : public UIWidget {
public:
    struct SceneRefs {
        engine::GameObject* BoxGfx = nullptr;
        engine::GameObject* GrenadeRoot = nullptr;
        engine::GameObject* MoneyRoot = nullptr;
        engine::GameObject* ButtonClose = nullptr;
        engine::GameObject* Root = nullptr;
        // Lowest roll that gives money, unless the roll also reaches GrenadeThrowValue.
        int MoneyThrowValue = 0;
        int GrenadeThrowValue = 0;
        int MaxMoney = 0;
        int MinMoney = 0;
        int MaxGrenades = 0;
        int MinGrenades = 0;
        engine::Text* BoxesCount = nullptr;
        engine::Text* RewardText = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    void OnBoxClick();
    void Close();

    // Chosen at show time and again by Close when boxes remain; opening a box does not change it.
    LootBoxRewardType CurrentReward() const { return _currentReward; }

private:
    LootBoxRewardType GetRandomType();
    void UpdateView();
    void ResetView();

    engine::Ref<engine::GameObject> _boxGfx;
    engine::Ref<engine::GameObject> _grenadeRoot;
    engine::Ref<engine::GameObject> _moneyRoot;
    engine::Ref<engine::GameObject> _buttonClose;
    engine::Ref<engine::GameObject> _root;
    int _moneyThrowValue = 0;
    int _grenadeThrowValue = 0;
    int _maxMoney = 0;
    int _minMoney = 0;
    int _maxGrenades = 0;
    int _minGrenades = 0;
    engine::Ref<engine::Text> _boxesCount;
    engine::Ref<engine::Text> _rewardText;
    LootBoxRewardType _currentReward = LootBoxRewardType::None;
    // Shared with the caller, and empty until ShowWidget gets its arguments; taps are ignored
    // until then.
    std::shared_ptr<GameInfo> _gameInfo;
    std::function<void()> _onClose;
};
