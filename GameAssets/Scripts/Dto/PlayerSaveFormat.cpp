#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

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
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::string MemberError(const char* name, const char* expected) {
    return std::string("member \"") + name + "\" must be " + expected;
}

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
    Json list = Json::array();
    for (const auto& value : values) list.push_back(value);
    return list;
}

// Each reader leaves `target` alone and returns an error text when the value does not fit.
std::string FromJson(const Json& value, const char* name, int& target) {
    constexpr auto low = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    constexpr auto high = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    bool fits = false;
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        fits = raw <= static_cast<std::uint64_t>(high);
        number = fits ? static_cast<std::int64_t>(raw) : 0;
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
        fits = number >= low && number <= high;
    }
    if (!fits) return MemberError(name, "an integer in the 32-bit range");
    // Every integer of the profile is a counter, and counters never go below 0.
    target = std::max(0, static_cast<int>(number));
    return {};
}

std::string FromJson(const Json& value, const char* name, float& target) {
    if (!value.is_number()) return MemberError(name, "a number");
    const double number = value.get<double>();
    // Up to halfway past the largest float the value still rounds to it; from there on it is infinite.
    constexpr double FLOAT_OVERFLOW = 0x1.ffffffp+127;
    if (!std::isfinite(number) || number < 0.0 || number >= FLOAT_OVERFLOW)
        return MemberError(name, "a finite number not below 0");
    target = static_cast<float>(number);
    return {};
}

std::string FromJson(const Json& value, const char* name, bool& target) {
    if (!value.is_boolean()) return MemberError(name, "true or false");
    target = value.get<bool>();
    return {};
}

std::string FromJson(const Json& value, const char* name, std::string& target) {
    if (!value.is_string()) return MemberError(name, "a string");
    target = value.get<std::string>();
    return {};
}

std::string FromJson(const Json& value, const char* name, std::optional<std::string>& target) {
    if (value.is_null()) {
        target.reset();
        return {};
    }
    if (!value.is_string()) return MemberError(name, "a string or null");
    target = value.get<std::string>();
    return {};
}

std::string FromJson(const Json& value, const char* name, std::vector<std::string>& target) {
    if (!value.is_array()) return MemberError(name, "an array of strings");
    std::vector<std::string> values;
    values.reserve(value.size());
    for (const auto& element : value) {
        if (!element.is_string()) return MemberError(name, "an array of strings");
        values.push_back(element.get<std::string>());
    }
    target = std::move(values);
    return {};
}

}  // namespace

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

std::optional<Player> PlayerSaveFormat::Read(std::string_view text, std::string& error) {
    error.clear();
    if (text.size() > MAX_TEXT_LENGTH) {
        error = "profile text of " + std::to_string(text.size()) + " bytes is longer than the " +
                std::to_string(MAX_TEXT_LENGTH) + " allowed";
        return std::nullopt;
    }
    if (NestingDepth(text, MAX_NESTING_DEPTH) > MAX_NESTING_DEPTH) {
        error = "profile text is nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels";
        return std::nullopt;
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "profile text is not a JSON object";
        return std::nullopt;
    }
    Player player;
    VisitMembers(player, [&](const char* name, auto& field) {
        if (!error.empty()) return;
        const auto member = root.find(name);
        if (member != root.end()) error = FromJson(*member, name, field);
    });
    if (error.empty() && !(player._playerMaxHealth > 0.f)) error = MemberError("_playerMaxHealth", "above 0");
    if (!error.empty()) return std::nullopt;
    return player;
}

Player PlayerSaveFormat::ReadOrFresh(std::string_view text) {
    if (text.empty()) return Player();
    std::string error;
    if (auto player = Read(text, error)) return std::move(*player);
    engine::Log::Error("The stored player profile cannot be read: {}", error);
    return Player();
}
