/*
 * Turns a profile into JSON text and back, with one member list driving both directions. Writing
 * visits each field and picks the ToJson overload for its type. Reading first applies the
 * whole-text checks (length, nesting, syntax, object at the root), then visits the fields of a
 * fresh profile and lets the matching FromJson overload replace or keep each value. Corrections
 * gather in the result; Salvage returns them beside the usable profile, while Read treats the
 * first one as a failure.
 */
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

#include "Engine/Core/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::Json;

// Deepest bracket nesting of the text outside strings; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // Brackets inside strings do not nest, so the scan has to know where a string ends. In
            // "a\"[" the backslash marks the next quote as escaped, the string goes on, and the
            // bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 16 the seventeenth open bracket returns 17 at once; the caller needs
            // to know only that the limit was passed.
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::string Correction(const char* name, const std::string& what) {
    return std::string("member \"") + name + "\" " + what;
}

const char* const KEPT_FRESH = "; the fresh-profile value is used";

// VisitMembers hands over fields of different types, and overload resolution picks the conversion.
// A field of a new type needs both a ToJson and a FromJson overload.
Json ToJson(int value) {
    return Json(value);
}
Json ToJson(float value) {
    return engine::json::FloatValue(value);
}
Json ToJson(bool value) {
    return Json(value);
}
Json ToJson(const std::string& value) {
    return Json(value);
}
Json ToJson(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
}
Json ToJson(const std::vector<std::string>& values) {
    // Starts as an array, not as a default (null) value, so that a profile without goods writes an
    // empty list, which the list reader accepts.
    Json list = Json::array();
    for (const auto& value : values) list.push_back(value);
    return list;
}

// Each reader sets `target` from the value, or leaves its fresh value, and returns the correction it made
// (empty when the value was taken as stored).
std::string FromJson(const Json& value, const char* name, int& target) {
    constexpr int LOW = std::numeric_limits<int>::min();
    constexpr int HIGH = std::numeric_limits<int>::max();
    if (!value.is_number()) return Correction(name, "is not a number" + std::string(KEPT_FRESH));
    std::string correction;
    int number = 0;
    // The unsigned case has to come first: the library's is_number_integer() is true for unsigned
    // values too, and reading one above the signed 64-bit maximum as signed would change its
    // value.
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        number = raw > static_cast<std::uint64_t>(HIGH) ? HIGH : static_cast<int>(raw);
        if (raw > static_cast<std::uint64_t>(HIGH)) correction = "is above the 32-bit range";
    } else if (value.is_number_integer()) {
        const auto raw = value.get<std::int64_t>();
        number = static_cast<int>(std::clamp<std::int64_t>(raw, LOW, HIGH));
        if (raw < LOW || raw > HIGH)
            correction = raw < LOW ? "is below the 32-bit range" : "is above the 32-bit range";
    } else {
        const double original = value.get<double>();
        const double whole = std::trunc(original);
        // The range is compared as doubles before the cast, because converting a double that does
        // not fit an int is undefined. 3.7 becomes 3, and 1e12 becomes the largest int.
        number = whole >= HIGH ? HIGH : whole <= LOW ? LOW : static_cast<int>(whole);
        if (whole > HIGH || whole < LOW)
            correction = "is outside the 32-bit range";
        else if (whole != original)
            correction = "is not a whole number";
    }
    // Every integer of the profile is a counter, and counters never go below 0.
    target = std::max(0, number);
    // A stored 3.7 gives 3 with a correction. A stored -5 gives 0 without one, while -3000000000
    // also gives 0 but is reported, because it was outside the 32-bit range before the clamp to 0.
    return correction.empty() ? correction
                              : Correction(name, correction + "; read as " + std::to_string(target));
}

std::string FromJson(const Json& value, const char* name, float& target) {
    if (!value.is_number()) return Correction(name, "is not a number" + std::string(KEPT_FRESH));
    const double number = value.get<double>();
    if (std::isnan(number) || number < 0.0) return Correction(name, "is below 0" + std::string(KEPT_FRESH));
    // Up to halfway past the largest float the value still rounds to it; from there on it is infinite.
    constexpr double FLOAT_OVERFLOW = 0x1.ffffffp+127;
    if (number >= FLOAT_OVERFLOW) {
        target = std::numeric_limits<float>::max();
        return Correction(name, "is past the largest float; read as the largest");
    }
    target = static_cast<float>(number);
    return {};
}

std::string FromJson(const Json& value, const char* name, bool& target) {
    if (!value.is_boolean()) return Correction(name, "is not true or false" + std::string(KEPT_FRESH));
    target = value.get<bool>();
    return {};
}

std::string FromJson(const Json& value, const char* name, std::string& target) {
    if (!value.is_string()) return Correction(name, "is not a string" + std::string(KEPT_FRESH));
    target = value.get<std::string>();
    return {};
}

std::string FromJson(const Json& value, const char* name, std::optional<std::string>& target) {
    if (value.is_null()) {
        target.reset();
        return {};
    }
    if (!value.is_string()) return Correction(name, "is not a string or null" + std::string(KEPT_FRESH));
    target = value.get<std::string>();
    return {};
}

std::string FromJson(const Json& value, const char* name, std::vector<std::string>& target) {
    if (!value.is_array()) return Correction(name, "is not a list" + std::string(KEPT_FRESH));
    // Collected apart from the target and then moved in, so the stored list replaces the fresh
    // profile's goods instead of adding to them. A stored empty list leaves the player with no
    // goods, not with the default weapon.
    std::vector<std::string> values;
    values.reserve(value.size());
    std::size_t dropped = 0;
    for (const auto& element : value) {
        if (element.is_string())
            values.push_back(element.get<std::string>());
        else
            ++dropped;
    }
    target = std::move(values);
    if (dropped == 0) return {};
    return Correction(name,
                      "holds " + std::to_string(dropped) + " entries that are not strings; they are dropped");
}

}  // namespace

// The single list of saved fields and their member names. Profile is deduced as const Player when
// writing and Player when reading, so one list serves both. Renaming a string here makes the
// member unknown in texts already stored, and its field falls back to the fresh value.
template <class Profile, class Visitor>
void PlayerSaveFormat::VisitMembers(Profile& player, Visitor&& visit) {
    visit("_grenadesCount", player._grenadesCount);
    visit("_money", player._money);
    visit("_hammers", player._hammers);
    visit("_highScore", player._highScore);
    visit("_playerMaxHealth", player._playerMaxHealth);
    visit("_rageDuration", player._rageDuration);
    visit("_skinID", player._skinID);
    visit("_weaponID", player._weaponID);
    visit("_barricadeFenceID", player._barricadeFenceID);
    visit("_barricadeTrapID", player._barricadeTrapID);
    visit("_shieldTimeOut", player._shieldTimeOut);
    visit("_barricadeShieldTime", player._barricadeShieldTime);
    visit("_lootBoxCount", player._lootBoxCount);
    visit("_playerId", player._playerId);
    visit("_slowmotionPower", player._slowmotionPower);
    visit("_slowmotionDuration", player._slowmotionDuration);
    visit("_scoreBoostDuration", player._scoreBoostDuration);
    visit("MovementTutorialShown", player.MovementTutorialShown);
    visit("GrenadeTutorialShown", player.GrenadeTutorialShown);
    visit("RageTutorialShown", player.RageTutorialShown);
    visit("_playerGoods", player._playerGoods);
}

std::string PlayerSaveFormat::Write(const Player& player) {
    Json root = Json::object();
    VisitMembers(player, [&](const char* name, const auto& field) { root[name] = ToJson(field); });
    return engine::json::Dump(root);
}

PlayerReading PlayerSaveFormat::Salvage(std::string_view text) {
    PlayerReading reading;
    // An empty text counts as no stored profile. It has to return before the parser, which would
    // report it as a syntax error and turn it into a refusal.
    if (text.empty()) return reading;
    if (text.size() > MAX_TEXT_LENGTH) {
        reading.Refusal = "profile text of " + std::to_string(text.size()) + " bytes is longer than the " +
                          std::to_string(MAX_TEXT_LENGTH) + " allowed";
        return reading;
    }
    // Runs before the parser, so a text nested too deeply is refused without a document being
    // built from it.
    if (NestingDepth(text, MAX_NESTING_DEPTH) > MAX_NESTING_DEPTH) {
        reading.Refusal =
            "profile text is nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels";
        return reading;
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        reading.Refusal = e.what();
        return reading;
    }
    if (!root.is_object()) {
        reading.Refusal = "profile text is not a JSON object";
        return reading;
    }
    // The profile starts fresh, so returning early for a missing member is all it takes to keep
    // the default. Each field is judged alone, and one bad member does not stop those after it.
    VisitMembers(reading.Profile, [&](const char* name, auto& field) {
        const auto member = root.find(name);
        if (member == root.end()) return;
        std::string correction = FromJson(*member, name, field);
        if (!correction.empty()) reading.Corrections.push_back(std::move(correction));
    });
    // The float reader accepts 0, which suits the other tuning values but not the maximum health.
    // A tiny value such as 1e-60 passes that reader too and becomes 0 as a float, so the check is
    // on the converted field.
    if (!(reading.Profile._playerMaxHealth > 0.f)) {
        reading.Profile._playerMaxHealth = Player()._playerMaxHealth;
        reading.Corrections.push_back(
            Correction("_playerMaxHealth", "is not above 0" + std::string(KEPT_FRESH)));
    }
    return reading;
}

std::optional<Player> PlayerSaveFormat::Read(std::string_view text, std::string& error) {
    PlayerReading reading = Salvage(text);
    // A refusal outranks corrections, and only the first correction in member order is reported.
    // On success the error is set to empty, so an old message does not linger.
    error = !reading.Refusal.empty()       ? reading.Refusal
            : !reading.Corrections.empty() ? reading.Corrections.front()
                                           : std::string();
    if (!error.empty()) return std::nullopt;
    // A member of a local is not moved implicitly on return, so without the explicit move the
    // profile would be copied.
    return std::move(reading.Profile);
}
