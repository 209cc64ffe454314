#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Core/MathUtil.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a replay starts from: the program that made it, the shared generator's seed and the store.
struct ReplayHeader {
    std::string gameVersion;
    std::uint32_t seed = 0;
    std::string source;  // who played: "window", or the automatic player's strategy
    std::map<std::string, std::string> store;
};

enum class ReplayEventKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    FocusLost,
    ScreenSize
};

// One input handed to the engine before a frame.
struct ReplayEvent {
    ReplayEventKind kind = ReplayEventKind::PointerMove;
    Vec2 position{0.f};  // pointer events: screen pixels, y growing upward
    Key key = Key::Count;
    int width = 0;  // screen size events
    int height = 0;

    bool operator==(const ReplayEvent&) const = default;
};

struct ReplayFrame {
    float unscaledDeltaTime = 0.f;
    double realSeconds = 0.0;
    std::uint32_t firstEvent = 0;  // into Replay::events
    std::uint32_t eventCount = 0;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayEvent> events;
    // The file ended inside a record (a crash or a kill while writing); what came before is kept.
    bool truncated = false;
};

// The byte layout. A file is the magic, the format number, the header, then records: events, each
// frame's time closing the events before it. A reader keeps every whole frame before a cut.
namespace replay_format {

inline constexpr std::string_view MAGIC = "DLREPLAY";
inline constexpr std::uint16_t FORMAT = 1;

void AppendHeader(const ReplayHeader& header, std::vector<std::uint8_t>& out);

// Appends records; remembers the last frame time so that an unchanged one costs one byte.
class RecordEncoder {
public:
    void AppendEvent(const ReplayEvent& event, std::vector<std::uint8_t>& out);
    void AppendFrame(float unscaledDeltaTime, double realSeconds, std::vector<std::uint8_t>& out);

private:
    float _lastUnscaled = -1.f;
    double _lastReal = -1.0;
};

// The replay held in `bytes`, or nothing with `error` set. A replay of another game version than
// `expectedVersion` is refused with both versions named; an empty `expectedVersion` accepts any.
std::optional<Replay> Parse(std::span<const std::uint8_t> bytes, std::string_view expectedVersion,
                            std::string& error);

}  // namespace replay_format

// Reads a replay file; see replay_format::Parse.
std::optional<Replay> ReadReplayFile(const std::filesystem::path& path, std::string_view expectedVersion,
                                     std::string& error);

// The version this build of the game writes into its replays.
std::string_view GameVersion();

}  // namespace engine
