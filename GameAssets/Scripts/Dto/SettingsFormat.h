#pragma once

#include "GameAssets/Scripts/Dto/GameSettings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The stored text of the settings: one JSON object. Reading is forgiving per member (a missing member keeps
// its default, a number out of range is brought into range) but a text that is not a JSON object, or a
// member of the wrong type, makes the whole text unreadable, so that a damaged store never half-applies.
class SettingsFormat {
public:
    static constexpr std::size_t MAX_TEXT_LENGTH = std::size_t{64} * 1024;

    static std::string Write(const GameSettings& settings);
    // The settings the text holds, or nothing with the reason in `error`.
    static std::optional<GameSettings> Read(std::string_view text, std::string& error);

    static const char* HintsName(ControlHints hints);
    static std::optional<ControlHints> HintsFromName(std::string_view name);
};
