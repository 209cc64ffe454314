/*
 * Converts the game settings to JSON text and back. Reading starts from default settings and
 * passes each member through a small reader that skips absent members, limits numbers to their
 * range and records an error for a value of the wrong type. The first error ends the read with no
 * settings returned, so the partly filled local object never reaches the caller. The window's size
 * and spot sit in a nested object handled by a second reader.
 */
#include "GameAssets/Scripts/Dto/SettingsFormat.h"

#include "Engine/Core/Json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Serves both directions of the name lookup. The array size is written out, so a new control hint
// needs the 5 raised as well as its own row.
constexpr std::array<std::pair<ControlHints, const char*>, 5> HINT_NAMES{
    {{ControlHints::Auto, "auto"},
     {ControlHints::Touch, "touch"},
     {ControlHints::Keyboard, "keyboard"},
     {ControlHints::Gamepad, "gamepad"},
     {ControlHints::Off, "off"}}};

// Reads one member when present; false when it is there with the wrong type.
class MemberReader {
public:
    // Both arguments are kept as references, so the JSON object and the error text have to outlive
    // the reader.
    MemberReader(const engine::Json& object, std::string& error) : _object(object), _error(error) {}

    bool Number(const char* key, float& out, float min, float max) {
        const auto it = _object.find(key);
        if (it == _object.end()) return true;
        // Finiteness is tested before clamping, because a NaN would pass through std::clamp
        // unchanged.
        if (!it->is_number() || !std::isfinite(it->get<double>())) return Fail(key);
        out = std::clamp(it->get<float>(), min, max);
        return true;
    }
    bool Integer(const char* key, int& out, int min, int max) {
        const auto it = _object.find(key);
        if (it == _object.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>())) return Fail(key);
        // Rounds and clamps while still a double, so a huge number is brought into range before
        // the cast to int. With limits 1 to 8, a stored 2.5 becomes 3 and 1e12 becomes 8.
        out = static_cast<int>(
            std::clamp(std::round(it->get<double>()), static_cast<double>(min), static_cast<double>(max)));
        return true;
    }
    bool Flag(const char* key, bool& out) {
        const auto it = _object.find(key);
        if (it == _object.end()) return true;
        if (!it->is_boolean()) return Fail(key);
        out = it->get<bool>();
        return true;
    }
    bool Hints(const char* key, ControlHints& out) {
        const auto it = _object.find(key);
        if (it == _object.end()) return true;
        // A value that is not a string and an unknown name both end as an empty optional, so one
        // check rejects either.
        const auto hints =
            it->is_string() ? SettingsFormat::HintsFromName(it->get<std::string>()) : std::nullopt;
        if (!hints) return Fail(key);
        out = *hints;
        return true;
    }
    bool Quality(const char* key, bool& autoQuality) {
        const auto it = _object.find(key);
        if (it == _object.end()) return true;
        if (!it->is_string() || (*it != "auto" && *it != "custom")) return Fail(key);
        autoQuality = *it == "auto";
        return true;
    }

private:
    bool Fail(const char* key) {
        _error = std::string("member \"") + key + "\" has an unusable value";
        return false;
    }
    const engine::Json& _object;
    std::string& _error;
};

// Rounds up to the next supported sample count: 3 gives 4, and 5 gives 8. The reader has already
// limited the input to 1..MAX_MSAA, so the last return covers 5 to 8.
int NearestMsaa(int samples) {
    if (samples <= 1) return 1;
    if (samples <= 2) return 2;
    if (samples <= 4) return 4;
    return GameSettings::MAX_MSAA;
}
}  // namespace

const char* SettingsFormat::HintsName(ControlHints hints) {
    for (const auto& [value, name] : HINT_NAMES)
        if (value == hints) return name;
    // Reached only for a value outside the table; the fallback is a name that HintsFromName
    // accepts, so the written text stays readable.
    return "auto";
}

std::optional<ControlHints> SettingsFormat::HintsFromName(std::string_view name) {
    for (const auto& [value, known] : HINT_NAMES)
        if (name == known) return value;
    return std::nullopt;
}

std::string SettingsFormat::Write(const GameSettings& settings) {
    engine::Json window = engine::Json::object();
    window["width"] = settings.WindowWidth;
    window["height"] = settings.WindowHeight;
    // Without a known position x and y are left out, and reading then leaves the position unset.
    // Fractions are cut off: 10.9 is stored as 10.
    if (settings.WindowPosition) {
        window["x"] = static_cast<int>(settings.WindowPosition->x);
        window["y"] = static_cast<int>(settings.WindowPosition->y);
    }
    engine::Json json = engine::Json::object();
    json["volume"] = engine::json::FloatValue(settings.Volume);
    json["muted"] = settings.Muted;
    json["fullscreen"] = settings.Fullscreen;
    json["quality"] = settings.AutoQuality ? "auto" : "custom";
    json["renderScale"] = engine::json::FloatValue(settings.RenderScale);
    json["shadows"] = settings.Shadows;
    json["msaa"] = settings.Msaa;
    json["showFps"] = settings.ShowFps;
    json["controlHints"] = HintsName(settings.Hints);
    json["autoLevel"] = settings.AutoLevel;
    json["window"] = std::move(window);
    return engine::json::Dump(json);
}

std::optional<GameSettings> SettingsFormat::Read(std::string_view text, std::string& error) {
    if (text.size() > MAX_TEXT_LENGTH) {
        error = "the text is too long";
        return std::nullopt;
    }
    // The last argument turns parser exceptions off; a syntax error comes back as a discarded
    // value, tested below.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    GameSettings settings;
    MemberReader read(json, error);
    // The chain stops at the first member that fails, so the error names that one. Absent members
    // return true and keep their defaults.
    const bool ok = read.Number("volume", settings.Volume, 0.f, 1.f) && read.Flag("muted", settings.Muted) &&
                    read.Flag("fullscreen", settings.Fullscreen) &&
                    read.Quality("quality", settings.AutoQuality) &&
                    read.Number("renderScale", settings.RenderScale, GameSettings::MIN_RENDER_SCALE, 1.f) &&
                    read.Flag("shadows", settings.Shadows) &&
                    read.Integer("msaa", settings.Msaa, 1, GameSettings::MAX_MSAA) &&
                    read.Flag("showFps", settings.ShowFps) && read.Hints("controlHints", settings.Hints) &&
                    read.Integer("autoLevel", settings.AutoLevel, 0, 64);
    if (!ok) return std::nullopt;
    // The range check alone lets through counts such as 3 or 6, which are not valid sample counts.
    settings.Msaa = NearestMsaa(settings.Msaa);

    if (const auto it = json.find("window"); it != json.end()) {
        if (!it->is_object()) {
            error = "member \"window\" has an unusable value";
            return std::nullopt;
        }
        MemberReader window(*it, error);
        int x = 0;
        int y = 0;
        // Limits both size and position. The position may be negative, down to -65536, while the
        // size has lower limits of 320 by 240.
        constexpr int FAR = 1 << 16;
        if (!window.Integer("width", settings.WindowWidth, 320, FAR) ||
            !window.Integer("height", settings.WindowHeight, 240, FAR) ||
            !window.Integer("x", x, -FAR, FAR) || !window.Integer("y", y, -FAR, FAR))
            return std::nullopt;
        // A position needs both coordinates. With only x stored, y would be the 0 it started with,
        // so the position stays unset instead of mixing a stored value with a made-up one.
        if (it->contains("x") && it->contains("y"))
            settings.WindowPosition = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    }
    return settings;
}
