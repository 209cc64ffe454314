#pragma once

#include "Engine/Core/MathUtil.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture (8 bits per channel, straight alpha, rows from the top) shared by the images that show
// it. Border holds the slice insets in pixels (left, bottom, right, top) for sliced images.
class Sprite {
public:
    // Pixels of the wrong length are cut or padded with transparent black.
    Sprite(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {},
           Vec4 border = Vec4{0.f});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    const std::string& Name() const { return _name; }
    Vec4 Border() const { return _border; }
    // Colour at pixel (x, y), x from the left and y from the top; transparent outside.
    Vec4 PixelAt(int x, int y) const;

    // PNG pictures up to MAX_DIMENSION pixels a side. Null with a logged warning when the data is not one.
    static std::shared_ptr<const Sprite> FromPng(std::span<const std::uint8_t> bytes, std::string name,
                                                 Vec4 border = Vec4{0.f});
    static std::shared_ptr<const Sprite> LoadPng(const std::filesystem::path& path, Vec4 border = Vec4{0.f});

    static constexpr int MAX_DIMENSION = 4096;
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{32} * 1024 * 1024;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::string _name;
    Vec4 _border;
};

}  // namespace engine
