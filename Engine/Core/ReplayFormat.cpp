/*
 * Turns a recording into bytes and back. AppendHeader and RecordEncoder write into a buffer the
 * caller owns, and Parse reads the same layout through a bounds-checked Cursor. Events come before
 * the frame record that closes them, so both sides must agree on field order, tag values and the
 * last frame time they remember. Parse refuses a bad header or an impossible record, but treats a
 * cut within the records as a shortened replay. ReadReplayFile loads a whole file and hands it to
 * Parse.
 */
#include "Engine/Core/ReplayFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Record tags.
enum Tag : std::uint8_t {
    // These values are stored in files, so changing one makes existing replays unreadable.
    FRAME_SAME = 1,  // the previous frame's times again
    FRAME = 2,       // f32 frame time; real time equals it
    FRAME_REAL = 3,  // f32 frame time, f64 real time
    POINTER_DOWN = 16,
    POINTER_MOVE = 17,
    POINTER_UP = 18,
    KEY_DOWN = 32,  // u8 key
    KEY_UP = 33,
    FOCUS_LOST = 48,
    SCREEN_SIZE = 64,  // varint width, varint height
};

// Writes seven bits per byte, lowest first, with the high bit set on every byte but the last. 300
// becomes 0xAC 0x02, and 0 still takes one byte.
void PutVarint(std::uint64_t value, std::vector<std::uint8_t>& out) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Copies the value in the machine's own byte order, so Cursor::Raw must read it on a machine with
// the same order. Floats keep their exact bits.
template <class T>
void PutRaw(T value, std::vector<std::uint8_t>& out) {
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// The length goes first, so the text may hold any byte, including zero.
void PutText(std::string_view text, std::vector<std::uint8_t>& out) {
    PutVarint(text.size(), out);
    out.insert(out.end(), text.begin(), text.end());
}

// Reads forward through bytes it does not own. The position never passes the end, which keeps the
// subtractions of remaining bytes from wrapping. After a failed read the output may be partly
// filled and some bytes used up, so callers stop there.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _at >= _bytes.size(); }
    void Skip(std::size_t count) { _at = std::min(_bytes.size(), _at + count); }
    std::size_t Offset() const { return _at; }

    bool Byte(std::uint8_t& out) {
        if (AtEnd()) return false;
        out = _bytes[_at++];
        return true;
    }
    bool Varint(std::uint64_t& out) {
        out = 0;
        // Ten groups of seven bits cover 64 bits. A tenth byte that still asks for another makes
        // the read fail.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            out |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return false;
    }
    template <class T>
    bool Raw(T& out) {
        if (_bytes.size() - _at < sizeof(T) || AtEnd()) return false;
        std::memcpy(&out, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return true;
    }
    bool Text(std::string& out) {
        std::uint64_t size = 0;
        // The size is compared with what is left, not added to the position, so a huge stored
        // length cannot overflow the check.
        if (!Varint(size) || size > _bytes.size() - _at) return false;
        out.assign(reinterpret_cast<const char*>(_bytes.data() + _at), size);
        _at += size;
        return true;
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

bool ReadPosition(Cursor& cursor, Vec2& out) {
    return cursor.Raw(out.x) && cursor.Raw(out.y);
}

}  // namespace

std::string_view GameVersion() {
    return APP_VERSION;
}

namespace replay_format {

// Parse reads these fields in this same order. The store is a sorted map, so equal headers give
// equal bytes.
void AppendHeader(const ReplayHeader& header, std::vector<std::uint8_t>& out) {
    out.insert(out.end(), MAGIC.begin(), MAGIC.end());
    PutRaw(FORMAT, out);
    PutText(header.gameVersion, out);
    PutRaw(header.seed, out);
    PutText(header.source, out);
    PutVarint(header.store.size(), out);
    for (const auto& [key, value] : header.store) {
        PutText(key, out);
        PutText(value, out);
    }
}

void RecordEncoder::AppendEvent(const ReplayEvent& event, std::vector<std::uint8_t>& out) {
    switch (event.kind) {
        case ReplayEventKind::PointerDown:
        case ReplayEventKind::PointerMove:
        case ReplayEventKind::PointerUp:
            // Works because the tags and the event kinds both run down, move, up without gaps:
            // PointerUp is two after PointerDown, giving 16 + 2 = 18. Parse does the reverse.
            out.push_back(static_cast<std::uint8_t>(POINTER_DOWN + static_cast<int>(event.kind) -
                                                    static_cast<int>(ReplayEventKind::PointerDown)));
            PutRaw(event.position.x, out);
            PutRaw(event.position.y, out);
            break;
        case ReplayEventKind::KeyDown:
        case ReplayEventKind::KeyUp:
            out.push_back(event.kind == ReplayEventKind::KeyDown ? KEY_DOWN : KEY_UP);
            out.push_back(static_cast<std::uint8_t>(event.key));
            break;
        case ReplayEventKind::FocusLost:
            out.push_back(FOCUS_LOST);
            break;
        case ReplayEventKind::ScreenSize:
            out.push_back(SCREEN_SIZE);
            PutVarint(static_cast<std::uint64_t>(event.width), out);
            PutVarint(static_cast<std::uint64_t>(event.height), out);
            break;
    }
}

// Picks the shortest record that loses nothing: 1 byte for a repeat, 5 when the real time is the
// widened frame time, 13 otherwise. With 0.25 for both, the 5-byte form fits; a float 0.1 with a
// double 0.1 needs 13, since widening the float gives a slightly different number.
void RecordEncoder::AppendFrame(float unscaledDeltaTime, double realSeconds, std::vector<std::uint8_t>& out) {
    // Bit patterns, not values, decide: a replay must hand the engine exactly what it saw.
    if (std::bit_cast<std::uint32_t>(unscaledDeltaTime) == std::bit_cast<std::uint32_t>(_lastUnscaled) &&
        std::bit_cast<std::uint64_t>(realSeconds) == std::bit_cast<std::uint64_t>(_lastReal)) {
        out.push_back(FRAME_SAME);
    } else if (std::bit_cast<std::uint64_t>(realSeconds) ==
               std::bit_cast<std::uint64_t>(static_cast<double>(unscaledDeltaTime))) {
        out.push_back(FRAME);
        PutRaw(unscaledDeltaTime, out);
    } else {
        out.push_back(FRAME_REAL);
        PutRaw(unscaledDeltaTime, out);
        PutRaw(realSeconds, out);
    }
    // Updated after every form, because Parse also takes the latest frame, whatever its form, as
    // the one to repeat.
    _lastUnscaled = unscaledDeltaTime;
    _lastReal = realSeconds;
}

// Returns nothing for a damaged header, a version or format mismatch, or a record with invalid
// content. A record cut short by the end of the data sets `truncated` instead and keeps the frames
// before it.
std::optional<Replay> Parse(std::span<const std::uint8_t> bytes, std::string_view expectedVersion,
                            std::string& error) {
    Cursor cursor(bytes);
    Replay replay;
    const bool magic =
        bytes.size() >= MAGIC.size() && std::memcmp(bytes.data(), MAGIC.data(), MAGIC.size()) == 0;
    if (!magic) {
        error = "not a Dead Lanes replay";
        return std::nullopt;
    }
    cursor.Skip(MAGIC.size());
    std::uint16_t format = 0;
    if (!cursor.Raw(format) || !cursor.Text(replay.header.gameVersion)) {
        error = "the replay ends inside its header";
        return std::nullopt;
    }
    // Checked before the format number, so a replay from another game version is reported by its
    // version even if its format differs too. This needs the version text to stay right behind the
    // format number in every format.
    if (!expectedVersion.empty() && replay.header.gameVersion != expectedVersion) {
        error = "the replay was recorded by Dead Lanes " + replay.header.gameVersion +
                " and cannot be played by Dead Lanes " + std::string(expectedVersion);
        return std::nullopt;
    }
    if (format != FORMAT) {
        error = "unknown replay format " + std::to_string(format);
        return std::nullopt;
    }
    std::uint64_t storeEntries = 0;
    if (!cursor.Raw(replay.header.seed) || !cursor.Text(replay.header.source) ||
        !cursor.Varint(storeEntries)) {
        error = "the replay ends inside its header";
        return std::nullopt;
    }
    for (std::uint64_t i = 0; i < storeEntries; ++i) {
        std::string key, value;
        if (!cursor.Text(key) || !cursor.Text(value)) {
            error = "the replay ends inside its header";
            return std::nullopt;
        }
        // If a key appears twice, emplace keeps the first value.
        replay.header.store.emplace(std::move(key), std::move(value));
    }

    // Counts the events read since the last frame record; they belong to the next frame that
    // closes.
    std::size_t frameEvents = 0;
    ReplayFrame last;
    bool haveLast = false;
    // The waiting events are the last ones in the list, so a frame needs only a start and a count.
    // With 5 events stored and 2 waiting, the frame gets first event 3 and count 2.
    const auto closeFrame = [&](float unscaled, double real) {
        const auto count = static_cast<std::uint32_t>(frameEvents);
        replay.frames.push_back(
            {unscaled, real, static_cast<std::uint32_t>(replay.events.size() - count), count});
        last = replay.frames.back();
        haveLast = true;
        frameEvents = 0;
    };
    while (!cursor.AtEnd()) {
        std::uint8_t tag = 0;
        cursor.Byte(tag);
        ReplayEvent event;
        bool whole = true;
        bool isEvent = true;
        switch (tag) {
            case FRAME_SAME:
                isEvent = false;
                if (!haveLast) {
                    error = "the replay repeats a frame time before giving one";
                    return std::nullopt;
                }
                closeFrame(last.unscaledDeltaTime, last.realSeconds);
                break;
            case FRAME: {
                isEvent = false;
                float unscaled = 0.f;
                whole = cursor.Raw(unscaled);
                // The short form leaves out the real time, and widening the frame time restores it
                // bit for bit.
                if (whole) closeFrame(unscaled, static_cast<double>(unscaled));
                break;
            }
            case FRAME_REAL: {
                isEvent = false;
                float unscaled = 0.f;
                double real = 0.0;
                whole = cursor.Raw(unscaled) && cursor.Raw(real);
                if (whole) closeFrame(unscaled, real);
                break;
            }
            case POINTER_DOWN:
            case POINTER_MOVE:
            case POINTER_UP:
                event.kind = static_cast<ReplayEventKind>(static_cast<int>(ReplayEventKind::PointerDown) +
                                                          (tag - POINTER_DOWN));
                whole = ReadPosition(cursor, event.position);
                break;
            case KEY_DOWN:
            case KEY_UP: {
                event.kind = tag == KEY_DOWN ? ReplayEventKind::KeyDown : ReplayEventKind::KeyUp;
                std::uint8_t key = 0;
                whole = cursor.Byte(key);
                // Checked before the cast, so that no event carries a key outside the enum's
                // range. Key::Count itself is refused.
                if (whole && key >= static_cast<std::uint8_t>(Key::Count)) {
                    error = "the replay names an unknown key " + std::to_string(key);
                    return std::nullopt;
                }
                event.key = static_cast<Key>(key);
                break;
            }
            case FOCUS_LOST:
                event.kind = ReplayEventKind::FocusLost;
                break;
            case SCREEN_SIZE: {
                event.kind = ReplayEventKind::ScreenSize;
                std::uint64_t width = 0, height = 0;
                whole = cursor.Varint(width) && cursor.Varint(height);
                // Each side must lie between 1 and 65536, which also makes the casts to int below
                // lossless.
                if (whole && (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16)) {
                    error = "the replay holds an impossible screen size";
                    return std::nullopt;
                }
                event.width = static_cast<int>(width);
                event.height = static_cast<int>(height);
                break;
            }
            default:
                // The tag has already been read, so its own position is one byte back.
                error = "unknown record " + std::to_string(tag) + " at byte " +
                        std::to_string(cursor.Offset() - 1);
                return std::nullopt;
        }
        // A cut can only be the end of the data, so reading stops here and the incomplete event or
        // frame is not stored.
        if (!whole) {
            replay.truncated = true;
            break;
        }
        if (isEvent) {
            replay.events.push_back(event);
            ++frameEvents;
        }
    }
    // Events after the last frame time never reached a frame.
    if (frameEvents > 0) {
        // With 5 events stored and 2 still waiting, the list shrinks to 3, so every event left
        // belongs to a frame.
        replay.events.resize(replay.events.size() - frameEvents);
        replay.truncated = true;
    }
    return replay;
}

}  // namespace replay_format

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path, std::string_view expectedVersion,
                                     std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto replay = replay_format::Parse(bytes, expectedVersion, error);
    // Parse knows only bytes, so the path is put in front of its message here.
    if (!replay) error = path.string() + ": " + error;
    return replay;
}

}  // namespace engine
