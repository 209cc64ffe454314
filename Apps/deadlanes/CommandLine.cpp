/*
 * Turns command-line arguments into game options through one table of rules. ParseCommandLine
 * finds the rule for each argument, works out its value and lets the rule's function check and
 * store it, stopping at the first problem with a message in the error field. UsageText prints the
 * same table, so a new rule gains both parsing and a help line. Values that depend on several
 * options are settled after the loop, which makes the order of arguments irrelevant to them.
 */
#include "Apps/deadlanes/CommandLine.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace {

// Accepts a whole positive decimal number. from_chars stops at the first character it cannot use,
// so the end pointer test refuses "12x"; empty or overflowing text sets an error code, and zero or
// less is refused. `out` is written only on success.
bool ParseCount(std::string_view text, long long& out) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value <= 0) return false;
    out = value;
    return true;
}

// The bounds are inclusive, so "0.1" and "1" pass while "0.05" and "1.5" fail and leave `out` as
// it was.
bool ParseScale(std::string_view text, float& out) {
    float value = 0.f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0.1f || value > 1.f)
        return false;
    out = value;
    return true;
}

// A null `value` marks a switch; it decides whether the parser takes a value and what the help
// prints.
struct OptionRule {
    const char* name;
    const char* value;  // placeholder of the value it takes, or nullptr
    const char* help;
    // Takes the value (empty for a switch); false when the value is unusable.
    std::function<bool(GameOptions&, std::string_view)> apply;
};

const std::vector<OptionRule>& Rules() {
    // Built on the first call and kept for the program's life, so pointers to rules stay valid.
    // The order here is the order in the help text. Most switches return the result of their own
    // assignment, which is true, so they cannot fail.
    static const std::vector<OptionRule> rules = {
        {"--help", nullptr, "print this help and exit",
         [](GameOptions& o, std::string_view) { return o.help = true; }},
        {"--version", nullptr, "print the version and exit",
         [](GameOptions& o, std::string_view) { return o.version = true; }},
        {"--fullscreen", nullptr, "start in full screen (kept for later runs, like F11)",
         [](GameOptions& o, std::string_view) { return *(o.fullscreen = true); }},
        {"--windowed", nullptr, "start in a window (kept for later runs)",
         [](GameOptions& o, std::string_view) {
             // Returning this assignment's value, as the other switches do, would give false and
             // be taken as a failure, hence the separate return.
             o.fullscreen = false;
             return true;
         }},
        {"--demo", nullptr, "show the engine's demonstration scene instead of the game",
         [](GameOptions& o, std::string_view) { return o.demo = true; }},
        {"--frames", "N", "quit after N frames",
         [](GameOptions& o, std::string_view v) { return ParseCount(v, o.frames); }},
        {"--screenshot", "PATH", "save the last frame (of --frames, default 90) as a PNG",
         [](GameOptions& o, std::string_view v) {
             // The path is stored before the check, so "--screenshot=" leaves an empty path and
             // reports an unusable value.
             o.screenshot = v;
             return !v.empty();
         }},
        {"--bench-demo", nullptr, "time frames of a heavy demo scene and print them",
         [](GameOptions& o, std::string_view) { return o.benchDemo = true; }},
        {"--bench-wave", nullptr, "time frames of a busy wave of the game and print them",
         [](GameOptions& o, std::string_view) { return o.benchWave = true; }},
        {"--bench-frames", "N", "frames timed by --bench-demo and --bench-wave (default 300)",
         [](GameOptions& o, std::string_view v) { return ParseCount(v, o.benchFrames); }},
        {"--msaa", "N", "samples per pixel for this run (1 turns multisampling off; else the setting)",
         [](GameOptions& o, std::string_view v) {
             // ParseCount writes to a long long, so the count goes through a local and reaches
             // `msaa` only when it is accepted.
             long long samples = 0;
             if (!ParseCount(v, samples)) return false;
             o.msaa = samples;
             return true;
         }},
        {"--render-scale", "SCALE", "draw the 3D scene at this share of the window's size (0.1 to 1)",
         [](GameOptions& o, std::string_view v) { return ParseScale(v, o.renderScale); }},
        {"--shadow-interval", "N", "redraw the sun's view every N frames",
         [](GameOptions& o, std::string_view v) { return ParseCount(v, o.shadowInterval); }},
        {"--pass-times", nullptr, "with --bench-wave or --bench-menu: also time each pass of the frame",
         [](GameOptions& o, std::string_view) { return o.passTimes = true; }},
        {"--startup-report", nullptr, "print the start-up figures (first frame, first menu frame) as JSON",
         [](GameOptions& o, std::string_view) { return o.startupReport = true; }},
        {"--bench-menu", "N", "print the CPU an idle main menu costs over N seconds as JSON",
         [](GameOptions& o, std::string_view v) { return ParseCount(v, o.idleMenuSeconds); }},
        {"--hidden", nullptr, "do not show the window (captures, benchmarks)",
         [](GameOptions& o, std::string_view) { return o.hidden = true; }},
        {"--replay", "FILE", "play a recorded run (every run is recorded in the data folder's replays)",
         [](GameOptions& o, std::string_view v) {
             o.replay = v;
             return !v.empty();
         }},
        {"--speed", "1|2|8|max", "replay speed (default 1; Space pauses, Left/Right change it while playing)",
         [](GameOptions& o, std::string_view v) {
             o.speed = v;
             // The speed stays text and must match one of these spellings exactly; "4" and "MAX"
             // are refused.
             return v == "1" || v == "2" || v == "8" || v == "max";
         }},
        {"--store-dir", "PATH", "where a replay keeps its store (default: a temporary folder, removed after)",
         [](GameOptions& o, std::string_view v) {
             o.storeDir = v;
             return !v.empty();
         }},
    };
    return rules;
}

}  // namespace

// On an error the options applied before it remain in the result, so a caller has to look at
// `error` before using `options`.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view arg = arguments[i];
        // The short form is rewritten so that it takes the same path through the table as the long
        // one.
        if (arg == "-h") arg = "--help";
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Splits at the first equals sign only, so "--replay=a=b" gives the value "a=b". The views
        // point into `arguments`, which outlives them.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            hasInlineValue = true;
        }
        const OptionRule* rule = nullptr;
        for (const OptionRule& candidate : Rules())
            if (arg == candidate.name) rule = &candidate;
        if (rule == nullptr) {
            // The original argument is quoted here, because `arg` may already have lost its
            // "=value" part.
            parsed.error = "unknown option '" + arguments[i] + "'";
            return parsed;
        }
        std::string_view value;
        if (rule->value != nullptr) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken as it stands, even if it starts with dashes.
                // Advancing `i` keeps the loop from reading it again as an option.
                value = arguments[++i];
            } else {
                parsed.error = std::string("option '") + rule->name + "' needs a value " + rule->value;
                return parsed;
            }
        } else if (hasInlineValue) {
            parsed.error = std::string("option '") + rule->name + "' takes no value";
            return parsed;
        }
        // Switches receive an empty value. Their functions return true, so the message below is
        // built only for rules with a placeholder; a switch that could fail would append a null
        // `value` to the string, which is undefined.
        if (!rule->apply(parsed.options, value)) {
            parsed.error = std::string("option '") + rule->name + "' cannot use the value '" +
                           std::string(value) + "' (expected " + rule->value + ")";
            return parsed;
        }
    }
    // ParseCount refuses 0, so 0 here cannot come from --frames. Doing this after the loop lets
    // --frames 10 win whether it stands before or after --screenshot.
    if (!parsed.options.screenshot.empty() && parsed.options.frames == 0) parsed.options.frames = 90;
    return parsed;
}

std::string UsageText() {
    std::string text =
        "Usage: deadlanes [OPTION]...\n"
        "Dead Lanes, a lane-defence zombie shooter. Settings, the profile and the window's place are kept "
        "in\n"
        "$XDG_DATA_HOME/deadlanes (else ~/.local/share/deadlanes).\n\nOptions:\n";
    for (const OptionRule& rule : Rules()) {
        std::string left = std::string("  ") + rule.name;
        // The string_view makes this compare characters; two const char pointers would compare
        // addresses.
        if (rule.name == std::string_view("--help")) left = "  -h, --help";
        if (rule.value != nullptr) left += std::string(" ") + rule.value;
        // Help texts start at column 24: "  --frames N" has 12 characters and gets 12 spaces. An
        // entry of 24 or more gets two spaces, so it never runs into its help.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + rule.help + "\n";
    }
    return text;
}

std::string VersionText() {
    return std::string("deadlanes ") + APP_VERSION + "\n";
}
