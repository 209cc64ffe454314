/*
 * Decodes a WAV file held in memory into a mono clip, or returns an error text with no clip. Load
 * reads the file and passes the bytes to Parse, which walks the chunks, has ReadFormat check the
 * format chunk and remembers where the sample data lies. Only after the walk does DecodeMono turn
 * the data into floats, relying on the sizes ReadFormat has checked. Chunks of other kinds are
 * skipped.
 */
#include "Engine/Audio/WavLoader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {
namespace {
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Put together byte by byte, lowest first, so the result doesn't depend on the machine's byte
// order or on alignment: 0x44 0xAC reads as 0xAC44, which is 44100.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t Encoding = 0;
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    int BlockAlign = 0;
};

WavLoadResult Fail(std::string error) {
    return WavLoadResult{nullptr, std::move(error)};
}

// Returns nothing on success and the error text otherwise. On failure `format` may be partly
// filled, which is why Parse reads into a local one first.
std::optional<std::string> ReadFormat(std::span<const std::uint8_t> chunk, Format& format) {
    if (chunk.size() < 16) return "format chunk shorter than 16 bytes";
    const std::uint8_t* p = chunk.data();
    format.Encoding = U16(p);
    format.Channels = U16(p + 2);
    // Capped to the largest int, so that a huge rate can't turn negative in the cast; the range
    // check below then judges it.
    format.SampleRate = static_cast<int>(std::min<std::uint32_t>(U32(p + 4), 0x7FFFFFFFu));
    format.BlockAlign = U16(p + 12);
    format.BitsPerSample = U16(p + 14);
    if (format.Encoding == FORMAT_EXTENSIBLE) {
        if (chunk.size() < 40) return "extensible format chunk shorter than 40 bytes";
        // The extensible layout keeps the actual encoding in the first two bytes of its sub-format
        // field, at offset 24. The checks below then apply to it as to a plain file.
        format.Encoding = U16(p + 24);
    }
    if (format.Encoding != FORMAT_PCM && format.Encoding != FORMAT_FLOAT) return "not PCM or float samples";
    if (format.Channels < 1 || format.Channels > WavLoader::MAX_CHANNELS) return "unsupported channel count";
    if (format.SampleRate < WavLoader::MIN_SAMPLE_RATE || format.SampleRate > WavLoader::MAX_SAMPLE_RATE)
        return "unsupported sample rate";
    const int bits = format.BitsPerSample;
    const bool pcmBits =
        format.Encoding == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatBits = format.Encoding == FORMAT_FLOAT && (bits == 32 || bits == 64);
    if (!pcmBits && !floatBits) return "unsupported sample size";
    // Two channels of 16 bits need blocks of 4 bytes. DecodeMono depends on this: every sample
    // read stays inside its frame, and the frame size it divides by is never 0.
    if (format.BlockAlign != format.Channels * bits / 8) return "block size does not match the sample format";
    return std::nullopt;
}

float DecodeSample(const std::uint8_t* p, const Format& format) {
    if (format.Encoding == FORMAT_FLOAT) {
        if (format.BitsPerSample == 32) {
            const std::uint32_t bits = U32(p);
            float value;
            // The bits are copied, not converted: they already are the float. Values outside -1..1
            // pass through here and are clipped by AudioClip.
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        const std::uint64_t bits =
            static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return static_cast<float>(value);
    }
    switch (format.BitsPerSample) {
        case 8:
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -1; the wider ones are
            // signed.
            return (static_cast<float>(p[0]) - 128.f) / 128.f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.f;
        case 24: {
            std::int32_t value = p[0] | (p[1] << 8) | (p[2] << 16);
            // Bit 23 is the sign, which the wider integer doesn't know about: 0xFFFFFF is 16777215
            // and becomes -1.
            if ((value & 0x800000) != 0) value -= 0x1000000;
            return static_cast<float>(value) / 8388608.f;
        }
        default:
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
    }
}

std::vector<float> DecodeMono(std::span<const std::uint8_t> data, const Format& format) {
    const std::size_t frameBytes = static_cast<std::size_t>(format.BlockAlign);
    const std::size_t sampleBytes = static_cast<std::size_t>(format.BitsPerSample / 8);
    // Whole frames only: 10 bytes of 4-byte frames give 2, and the last 2 bytes are dropped.
    const std::size_t frames = data.size() / frameBytes;
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0.f;
        for (int c = 0; c < format.Channels; ++c)
            sum += DecodeSample(data.data() + f * frameBytes + static_cast<std::size_t>(c) * sampleBytes,
                                format);
        // The average, unlike the sum, can't leave -1..1 when the channels are within it.
        mono[f] = sum / static_cast<float>(format.Channels);
    }
    return mono;
}
}  // namespace

WavLoadResult WavLoader::Parse(std::span<const std::uint8_t> bytes, std::string name) {
    // Must come before the tag checks, which read up to byte 12. The size field in between is not
    // looked at; the real byte count sets the limits.
    if (bytes.size() < 12) return Fail("shorter than a RIFF header");
    if (!Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) return Fail("not a RIFF WAVE file");
    if (bytes.size() > MAX_FILE_BYTES) return Fail("file too large");

    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; fewer left over at the end are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::size_t size = U32(header + 4);
        const std::size_t bodyStart = at + 8;
        // Compared with what is left, which the loop condition keeps from going below 0, rather
        // than by adding `size` to a position, which could overflow where std::size_t has 32 bits.
        if (size > bytes.size() - bodyStart) return Fail("a chunk runs past the end of the file");
        const std::span<const std::uint8_t> body = bytes.subspan(bodyStart, size);
        if (Tag(header, "fmt ")) {
            if (format) return Fail("more than one format chunk");
            Format read;
            if (const auto error = ReadFormat(body, read)) return Fail(*error);
            format = read;
        } else if (Tag(header, "data")) {
            if (data) return Fail("more than one data chunk");
            // Only a view into `bytes`. Decoding waits until the walk is over, so the data chunk
            // may come before the format chunk.
            data = body;
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        at = bodyStart + size + (size & 1u);
    }
    if (!format) return Fail("no format chunk");
    if (!data) return Fail("no data chunk");
    std::vector<float> samples = DecodeMono(*data, *format);
    // The data chunk was empty or shorter than one frame.
    if (samples.empty()) return Fail("no samples");
    return WavLoadResult{
        std::make_shared<const AudioClip>(std::move(name), std::move(samples), format->SampleRate), {}};
}

WavLoadResult WavLoader::Load(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Fail("cannot read " + path.string());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > MAX_FILE_BYTES) return Fail("file too large");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file delivers fewer bytes than its reported size, so a partly filled
    // buffer is never parsed.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Fail("cannot read " + path.string());
    // The clip is named after the file without folder and extension: sounds/jump.wav becomes
    // "jump".
    return Parse(bytes, path.stem().string());
}

}  // namespace engine
