/*
 * Feeds the WAVE parser byte images assembled in memory and checks the resulting clip or the
 * refusal. The builder appends chunks in call order and puts the RIFF header in front when the
 * bytes are asked for, so a test decides the order, the contents and even the declared sizes.
 * Well-formed images cover the sample formats and the mixing of channels; malformed ones must give
 * an error text and no clip. The last test goes through a real file instead.
 */
#include "Engine/Audio/WavLoader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds WAVE files chunk by chunk, right or deliberately wrong.
class WavBuilder {
public:
    // Writes the 16-byte basic format body. The byte rate and block size are derived from the
    // other fields, so 2 channels of 16 bits give a block of 4; passing blockAlign overrides that
    // to make a header that contradicts itself.
    WavBuilder& Format(std::uint16_t encoding, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                       std::optional<std::uint16_t> blockAlign = std::nullopt) {
        std::vector<std::uint8_t> body;
        Put16(body, encoding);
        Put16(body, channels);
        Put32(body, rate);
        Put32(body, rate * channels * bits / 8);
        Put16(body, blockAlign.value_or(static_cast<std::uint16_t>(channels * bits / 8)));
        Put16(body, bits);
        return Chunk("fmt ", body);
    }
    // The tag must have at least four characters, since exactly four are copied. declaredSize
    // replaces the true size in the header without changing the bytes that follow.
    WavBuilder& Chunk(const char* tag, const std::vector<std::uint8_t>& body,
                      std::optional<std::uint32_t> declaredSize = std::nullopt) {
        _chunks.insert(_chunks.end(), tag, tag + 4);
        Put32(_chunks, declaredSize.value_or(static_cast<std::uint32_t>(body.size())));
        _chunks.insert(_chunks.end(), body.begin(), body.end());
        // RIFF chunks start at even offsets. The padding byte is not counted in the chunk's size,
        // so a body of 3 bytes declares 3 but takes up 4.
        if (body.size() % 2 == 1) _chunks.push_back(0);
        return *this;
    }
    WavBuilder& Samples16(const std::vector<std::int16_t>& samples) {
        std::vector<std::uint8_t> body;
        for (const std::int16_t s : samples) Put16(body, static_cast<std::uint16_t>(s));
        return Chunk("data", body);
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
        // The RIFF size covers what follows it: the 4 bytes of the WAVE tag plus the chunks, not
        // the first 8 bytes of the file.
        Put32(out, static_cast<std::uint32_t>(_chunks.size() + 4));
        out.insert(out.end(), {'W', 'A', 'V', 'E'});
        out.insert(out.end(), _chunks.begin(), _chunks.end());
        return out;
    }

    // RIFF numbers are stored low byte first, whatever the byte order of the machine; 22050
    // (0x5622) becomes 0x22, 0x56.
    static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

private:
    // Finished chunks with their headers and padding, without the 12-byte file header.
    std::vector<std::uint8_t> _chunks;
};

TEST(WavLoader, Reads16BitMonoWithOtherChunksAround) {
    const auto bytes = WavBuilder()
                           .Chunk("LIST", {1, 2, 3})  // odd size, padded
                           .Format(1, 1, 22050, 16)
                           .Samples16({0, 16384, -32768, 32767})
                           .Chunk("cue ", {0, 0, 0, 0})
                           .Bytes();
    const WavLoadResult result = WavLoader::Parse(bytes, "shot");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Clip->Name(), "shot");
    EXPECT_EQ(result.Clip->SampleRate(), 22050);
    // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1, while
    // the largest positive value stays just below 1.
    const std::vector<float> expected{0.f, 0.5f, -1.f, 32767.f / 32768.f};
    ASSERT_EQ(result.Clip->SampleCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(result.Clip->Sample(i), expected[i], AudioClip::SAMPLE_STEP) << i;
    EXPECT_FLOAT_EQ(result.Clip->Length(), 4.f / 22050.f);
}

TEST(WavLoader, MixesChannelsDownAndReadsEverySampleFormat) {
    struct Case {
        const char* name;
        std::uint16_t encoding, bits;
        std::vector<std::uint8_t> frame;  // left then right
        float expected;
    };
    // Two channels are averaged: their sum times one half.
    const float half = 0.5f;
    std::vector<std::uint8_t> floats(8);
    const float left = 1.f, right = 0.f;
    std::memcpy(floats.data(), &left, 4);
    std::memcpy(floats.data() + 4, &right, 4);
    // Each case is a single stereo frame, so one sample must come out. Unsigned 8-bit has its zero
    // at 128, so 255 and 128 give 127/128 and 0. The 24-bit bytes read low first as 0x800000 and
    // 0x400000, that is -1 and 0.5, which average to -0.25.
    const Case cases[] = {
        {"8-bit unsigned", 1, 8, {255, 128}, (127.f / 128.f) * half},
        {"24-bit", 1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}, (-1.f + 0.5f) * half},
        {"32-bit integer", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0}, 0.5f * half},
        {"32-bit float", 3, 32, floats, 0.5f},
    };
    for (const Case& c : cases) {
        const auto bytes = WavBuilder().Format(c.encoding, 2, 44100, c.bits).Chunk("data", c.frame).Bytes();
        const WavLoadResult result = WavLoader::Parse(bytes, c.name);
        ASSERT_TRUE(result) << c.name << ": " << result.Error;
        ASSERT_EQ(result.Clip->SampleCount(), 1u) << c.name;
        EXPECT_NEAR(result.Clip->Sample(0), c.expected, AudioClip::SAMPLE_STEP) << c.name;
    }
}

TEST(WavLoader, ReadsTheExtensibleFormat) {
    std::vector<std::uint8_t> format;
    WavBuilder::Put16(format, 0xFFFE);
    WavBuilder::Put16(format, 1);
    WavBuilder::Put32(format, 44100);
    WavBuilder::Put32(format, 88200);
    WavBuilder::Put16(format, 2);
    WavBuilder::Put16(format, 16);
    WavBuilder::Put16(format, 22);  // extension size
    WavBuilder::Put16(format, 16);  // valid bits
    WavBuilder::Put32(format, 4);   // channel mask
    WavBuilder::Put16(format, 1);   // sub-format: PCM, then the rest of the GUID
    // The 14 bytes complete the 22 of the extension: 2 for valid bits, 4 for the mask and 16 for
    // the sub-format. With the 16 basic bytes and the size field, the chunk has 40.
    format.insert(format.end(), 14, 0);
    const auto bytes = WavBuilder().Chunk("fmt ", format).Samples16({100, 200, 300}).Bytes();
    const WavLoadResult result = WavLoader::Parse(bytes, "ext");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Clip->SampleCount(), 3u);
}

TEST(WavLoader, RejectsBrokenAndHostileFiles) {
    const auto good = WavBuilder().Format(1, 1, 44100, 16).Samples16({1, 2, 3, 4}).Bytes();
    // The good file has 52 bytes: 12 of header, 24 of format chunk and 16 of data chunk. Dropping
    // 3 leaves 5 of the 8 declared data bytes; keeping 30 ends the file 10 bytes into the format
    // body.
    std::vector<std::uint8_t> truncatedData(good.begin(), good.end() - 3);
    std::vector<std::uint8_t> cutInHeader(good.begin(), good.begin() + 30);
    std::vector<std::uint8_t> notWave = good;
    notWave[8] = 'X';

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Every entry must be refused. The huge sizes lie near the top of 32 bits, where adding them
    // to a 32-bit offset would wrap round to a small number. The lying block size is 1 where two
    // 16-bit channels need 4, and the last entry holds 2 bytes of a 4-byte frame.
    const Case cases[] = {
        {"empty", {}},
        {"only RIFF", {'R', 'I', 'F', 'F', 0, 0}},
        {"not WAVE", notWave},
        {"data cut short", truncatedData},
        {"format cut short", cutInHeader},
        {"huge chunk size", WavBuilder().Format(1, 1, 44100, 16).Chunk("LIST", {1, 2}, 0xFFFFFFF0u).Bytes()},
        {"huge data size", WavBuilder().Format(1, 1, 44100, 16).Chunk("data", {1, 2}, 0xFFFFFFFFu).Bytes()},
        {"no format", WavBuilder().Samples16({1, 2}).Bytes()},
        {"no data", WavBuilder().Format(1, 1, 44100, 16).Bytes()},
        {"short format", WavBuilder().Chunk("fmt ", {1, 0, 1, 0, 0x44, 0xAC}).Samples16({1}).Bytes()},
        {"zero channels", WavBuilder().Format(1, 0, 44100, 16).Samples16({1}).Bytes()},
        {"too many channels", WavBuilder().Format(1, 200, 44100, 16).Samples16({1}).Bytes()},
        {"zero rate", WavBuilder().Format(1, 1, 0, 16).Samples16({1}).Bytes()},
        {"12-bit", WavBuilder().Format(1, 1, 44100, 12).Samples16({1}).Bytes()},
        {"compressed", WavBuilder().Format(2, 1, 44100, 4).Samples16({1}).Bytes()},
        {"block size lies", WavBuilder().Format(1, 2, 44100, 16, 1).Samples16({1, 2}).Bytes()},
        {"two format chunks",
         WavBuilder().Format(1, 1, 44100, 16).Format(1, 2, 44100, 16).Samples16({1, 2}).Bytes()},
        {"data smaller than a frame", WavBuilder().Format(1, 2, 44100, 16).Chunk("data", {1, 2}).Bytes()},
    };
    for (const Case& c : cases) {
        const WavLoadResult result = WavLoader::Parse(c.bytes, c.name);
        EXPECT_FALSE(result) << c.name;
        EXPECT_FALSE(result.Error.empty()) << c.name;
    }
}

TEST(WavLoader, LoadsFromAFileAndReportsAMissingOne) {
    const auto bytes = WavBuilder().Format(1, 1, 44100, 16).Samples16({1000, -1000}).Bytes();
    const auto path = std::filesystem::path(::testing::TempDir()) / "growl.wav";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const WavLoadResult loaded = WavLoader::Load(path);
    ASSERT_TRUE(loaded) << loaded.Error;
    EXPECT_EQ(loaded.Clip->Name(), "growl");
    EXPECT_FALSE(WavLoader::Load(path.parent_path() / "nothing_here.wav"));
}

}  // namespace
