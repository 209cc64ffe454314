/*
 * Show arguments for the wave break: the countdown length in seconds, the repair callback and the
 * facts that decide the offer.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>
#include <memory>

class GameInfo;

class PrepareForWaveUIEventArgs : public UIWidgetArgs {
public:
    std::function<void()> OnRepairClick;
    float TimeOut = 0.f;
    bool HasBrokenBarricades = false;
    std::shared_ptr<::GameInfo> GameInfo;
};
