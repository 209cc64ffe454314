#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Dto/GameSettings.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <array>
#include <string>

namespace engine {
class Text;
}

// The settings screen, opened from the main menu and the pause menu over whatever is open: one row per
// setting with a value and a button on each side that steps it. Every change is stored and applied at
// once through the settings manager. Takes no record.
class SettingsUI : public UIWidget {
public:
    enum class Row { Volume, Sound, Fullscreen, Quality, RenderScale, Shadows, Msaa, ShowFps, Hints, Count };
    static constexpr std::size_t ROW_COUNT = static_cast<std::size_t>(Row::Count);

    struct SceneRefs {
        std::array<engine::Text*, ROW_COUNT> Values{};
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    // Steps one setting by one notch (direction -1 or 1); switches flip either way.
    void Step(Row row, int direction);
    void Close();
    void Refresh();

    // The value as the row shows it.
    static std::string ValueText(const GameSettings& settings, Row row);
    // The settings after stepping `row`.
    static GameSettings Stepped(GameSettings settings, Row row, int direction);

private:
    std::array<engine::Ref<engine::Text>, ROW_COUNT> _values;
};
