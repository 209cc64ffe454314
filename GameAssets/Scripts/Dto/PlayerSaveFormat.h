#pragma once

#include "GameAssets/Scripts/Dto/Player.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What reading a stored profile text gave.
struct PlayerReading {
    Player Profile;
    // Why the whole text was refused (then Profile is fresh); empty when it was read.
    std::string Refusal;
    // One line per member that could not be taken as stored, naming it and what it became.
    std::vector<std::string> Corrections;

    // The stored text holds something the profile does not: it must be kept before a save replaces it.
    bool LosesStoredText() const { return !Refusal.empty() || !Corrections.empty(); }
};

// The stored text of a profile: one compact JSON object with a member per field, in field order.
// Stored text comes from outside the program, so reading checks every member and keeps all it can:
// - a text that is not a JSON object, is longer than MAX_TEXT_LENGTH or is nested deeper than
//   MAX_NESTING_DEPTH is refused as a whole: the profile is fresh;
// - a missing member keeps the fresh-profile value, unknown members are ignored;
// - a member of the wrong type, a negative or too large tuning value and a maximum health that is not
//   above 0 keep the fresh-profile value; an integer outside the 32-bit range is clamped to it, one with
//   a fraction loses it; goods that are not texts are dropped from the list. Each is a correction;
// - counters below 0 read as 0, the same clamp as every other change of a counter (not a correction);
// - absent ids are written as null and read back as absent.
class PlayerSaveFormat {
public:
    static constexpr std::size_t MAX_TEXT_LENGTH = std::size_t{1} << 20;
    static constexpr int MAX_NESTING_DEPTH = 16;

    static std::string Write(const Player& player);
    // Everything usable in the text. An empty text is a fresh profile, read without a refusal.
    static PlayerReading Salvage(std::string_view text);
    // The profile the text holds exactly, or nothing with the reason in `error` when it was refused or
    // needed a correction.
    static std::optional<Player> Read(std::string_view text, std::string& error);

private:
    template <class Profile, class Visitor>
    static void VisitMembers(Profile& player, Visitor&& visit);
};
