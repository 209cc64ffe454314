#pragma once

#include "GameAssets/Scripts/Dto/Player.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The stored text of a profile: one compact JSON object with a member per field, in field order.
// Stored text comes from outside the program, so reading checks every member:
// - a missing member keeps the fresh-profile value, unknown members are ignored;
// - a member of the wrong type, an integer outside the 32-bit range, a float that is not finite or is
//   negative (or a maximum health that is not above 0) makes the whole text unreadable;
// - counters below 0 read as 0, the same clamp as every other change of a counter;
// - absent ids are written as null and read back as absent;
// - texts longer than MAX_TEXT_LENGTH or nested deeper than MAX_NESTING_DEPTH are refused before parsing.
class PlayerSaveFormat {
public:
    static constexpr std::size_t MAX_TEXT_LENGTH = std::size_t{1} << 20;
    static constexpr int MAX_NESTING_DEPTH = 16;

    static std::string Write(const Player& player);
    // The profile the text holds, or nothing with the reason in `error`.
    static std::optional<Player> Read(std::string_view text, std::string& error);
    // The profile the text holds; a fresh one for an empty text, and for an unreadable one after logging
    // the reason as an error.
    static Player ReadOrFresh(std::string_view text);

private:
    template <class Profile, class Visitor>
    static void VisitMembers(Profile& player, Visitor&& visit);
};
