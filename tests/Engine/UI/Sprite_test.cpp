/*
 * Checks sprites from both of their sources: shapes drawn by the library and PNG pictures decoded
 * from memory or disk. Drawn shapes are sampled at a few pixels where coverage must be full or
 * zero, away from softened edges. PNG tests encode small pictures on the spot, so no image files
 * are needed, and then damage the bytes to see them refused. A refused picture comes back as null
 * with a warning in the log.
 */
#include "Engine/UI/Sprite.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

using namespace engine;

namespace {

TEST(SpriteLibrary, ShapesCoverTheirInsideAndLeaveTheOutsideClear) {
    const auto circle = SpriteLibrary::Circle(64);
    EXPECT_FLOAT_EQ(circle->PixelAt(32, 32).a, 1.f);
    EXPECT_FLOAT_EQ(circle->PixelAt(0, 0).a, 0.f);
    EXPECT_EQ(circle->PixelAt(32, 32), Vec4{1.f});

    const auto rounded = SpriteLibrary::RoundedRect(100, 60, 16.f, {1.f, 0.f, 0.f, 1.f});
    // The border equals the corner radius on all four sides, so stretching the middle leaves the
    // corners undistorted.
    EXPECT_EQ(rounded->Border(), Vec4{16.f});
    EXPECT_FLOAT_EQ(rounded->PixelAt(0, 0).a, 0.f);
    // At x = 16 the corner arc has ended and the straight top edge begins, so even row 0 is fully
    // covered.
    EXPECT_FLOAT_EQ(rounded->PixelAt(16, 0).a, 1.f);
    EXPECT_EQ(rounded->PixelAt(50, 30), (Vec4{1.f, 0.f, 0.f, 1.f}));

    const auto ring = SpriteLibrary::Ring(64, 8.f);
    EXPECT_FLOAT_EQ(ring->PixelAt(32, 32).a, 0.f);
    // Three pixels below the top edge lies inside the 8 pixel band, while the centre sampled
    // before it is in the hole.
    EXPECT_FLOAT_EQ(ring->PixelAt(32, 3).a, 1.f);

    const auto gradient = SpriteLibrary::Gradient(4, 3, {1, 1, 1, 1}, {0, 0, 0, 1});
    // Opposite corners must carry the two end colours exactly, which shows that the blend reaches
    // both ends.
    EXPECT_EQ(gradient->PixelAt(0, 0), Vec4{1.f});
    EXPECT_EQ(gradient->PixelAt(3, 2), (Vec4{0, 0, 0, 1}));
}

TEST(SpriteLibrary, EveryIconHasSomethingDrawnAndSomethingClear) {
    // Lock marks the end of the range, so an icon kind placed after it in the enum is tested only
    // if this bound moves too.
    for (int kind = 0; kind <= static_cast<int>(IconKind::Lock); ++kind) {
        const auto icon = SpriteLibrary::Icon(static_cast<IconKind>(kind), 48);
        int covered = 0;
        for (int y = 0; y < icon->Height(); ++y)
            for (int x = 0; x < icon->Width(); ++x) covered += icon->PixelAt(x, y).a > 0.5f ? 1 : 0;
        // Integer division makes the lower limit 115 of 2304 pixels, enough to catch an icon that
        // is blank or nearly so. The upper limit catches one that fills its whole square.
        EXPECT_GT(covered, 48 * 48 / 20) << "icon " << kind;
        EXPECT_LT(covered, 48 * 48) << "icon " << kind;
    }
}

TEST(Sprite, PixelsOfTheWrongLengthArePadded) {
    // A 2 x 2 sprite needs 16 bytes and gets 4, so the first pixel is kept and the other three
    // become transparent black.
    const Sprite sprite(2, 2, {255, 0, 0, 255});
    EXPECT_EQ(sprite.Pixels().size(), 16u);
    EXPECT_EQ(sprite.PixelAt(0, 0), (Vec4{1, 0, 0, 1}));
    EXPECT_EQ(sprite.PixelAt(1, 1), Vec4{0.f});
    // Coordinates outside the sprite read as transparent instead of reaching past the pixel data.
    EXPECT_EQ(sprite.PixelAt(5, -1), Vec4{0.f});
}

class PngFiles : public ::testing::Test {
protected:
    std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
        std::vector<std::uint8_t> out;
        // The encoder hands its output to the callback, which gets the vector through the context
        // pointer. Appending keeps this right however many pieces the data arrives in.
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
                bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                              static_cast<std::uint8_t*>(data) + size);
            },
            &out, width, height, 4, rgba.data(), width * 4);
        return out;
    }
    // Lives as long as the test, so it gathers the warnings of every load made in the body.
    LogCapture capture;
};

TEST_F(PngFiles, LoadsAPictureFromAFile) {
    // Alpha runs through 255, 128, 0 and 40, so a loader that multiplied colours by alpha or
    // cleared transparent pixels would fail the byte comparison.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    const std::vector<std::uint8_t> png = EncodePng(2, 2, rgba);
    const auto path = std::filesystem::path(::testing::TempDir()) / "icon_test.png";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());

    const auto sprite = Sprite::LoadPng(path, Vec4{1.f});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "icon_test");
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Pixels(), rgba);
    EXPECT_EQ(sprite->Border(), Vec4{1.f});
}

TEST_F(PngFiles, RejectsWhatIsNotAPicture) {
    std::vector<std::uint8_t> png = EncodePng(2, 2, std::vector<std::uint8_t>(16, 200));
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(Sprite::FromPng(truncated, "truncated"), nullptr);
    EXPECT_EQ(Sprite::FromPng(garbage, "garbage"), nullptr);
    EXPECT_EQ(Sprite::FromPng({}, "empty"), nullptr);
    EXPECT_EQ(Sprite::LoadPng(std::filesystem::path(::testing::TempDir()) / "missing.png"), nullptr);
    // One warning for each of the four failures above.
    EXPECT_EQ(capture.Warnings().size(), 4u);
}

TEST_F(PngFiles, RejectsPicturesTooLargeToDecode) {
    // A header that claims 100000 x 100000 pixels.
    std::vector<std::uint8_t> png = EncodePng(1, 1, {1, 2, 3, 4});
    // PNG stores its numbers with the highest byte first, so 100000 is written as 0, 1, 134, 160.
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // Width and height sit at bytes 16 and 20, after the 8 byte signature and the header chunk's
    // length and type. At four bytes a pixel the claimed picture would need 40 GB, so it has to be
    // refused by its size.
    put32(16, 100000u);
    put32(20, 100000u);
    EXPECT_EQ(Sprite::FromPng(png, "huge"), nullptr);
}

}  // namespace
