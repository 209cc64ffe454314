#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::sdl {

// An RGBA image, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads the back buffer and writes PNG files.
class ScreenshotWriter {
public:
    static RgbaImage ReadBackBuffer(int width, int height);
    // Creates missing folders; false when the file cannot be written.
    static bool WritePng(const RgbaImage& image, const std::filesystem::path& path);
};

}  // namespace engine::sdl
