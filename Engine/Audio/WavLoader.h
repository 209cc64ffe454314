#pragma once

#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct WavLoadResult {
    std::shared_ptr<const AudioClip> Clip;
    std::string Error;  // why there is no clip

    explicit operator bool() const { return Clip != nullptr; }
};

// Reads RIFF WAVE files: integer PCM of 8, 16, 24 or 32 bits and float of 32 or 64 bits, plain or
// extensible format, any channel count up to 8 (mixed down to mono) at the file's own rate. The file comes
// from outside, so every size in it is checked against the data actually there; anything that does not
// add up is refused with a reason.
class WavLoader {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{64} * 1024 * 1024;
    static constexpr int MIN_SAMPLE_RATE = 1000;
    static constexpr int MAX_SAMPLE_RATE = 384000;
    static constexpr int MAX_CHANNELS = 8;

    static WavLoadResult Parse(std::span<const std::uint8_t> bytes, std::string name);
    static WavLoadResult Load(const std::filesystem::path& path);
};

}  // namespace engine
