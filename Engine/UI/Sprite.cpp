/*
 * Holds decoded RGBA pixels and builds them from PNG data. A file passes from LoadPng, which
 * bounds its size, to FromPng, which checks the header before decoding, and then to the
 * constructor, which makes the buffer fit the dimensions. The loading steps report failure as a
 * null pointer with a warning, so callers must test the result.
 */
#include "Engine/UI/Sprite.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <fstream>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> rgba, std::string name, Vec4 border)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(std::move(rgba)),
      _name(std::move(name)),
      _border(glm::max(border, Vec4{0.f})) {
    // Keeps the buffer at exactly width * height * 4 bytes, which PixelAt relies on for its
    // indexing. A 2 by 2 sprite holds 16 bytes, and a negative side, already raised to 0, leaves
    // the buffer empty.
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u, 0u);
}

Vec4 Sprite::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Vec4{0.f};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x) * 4u;
    return Vec4{_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]} / 255.f;
}

std::shared_ptr<const Sprite> Sprite::FromPng(std::span<const std::uint8_t> bytes, std::string name,
                                              Vec4 border) {
    // stb_image takes the length as an int, so a larger buffer has to be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Warning("Sprite '{}': no picture data", name);
        return nullptr;
    }
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the header, so a picture with huge dimensions is turned away before memory for
    // its pixels is allocated.
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0 || width <= 0 ||
        height <= 0 || width > MAX_DIMENSION || height > MAX_DIMENSION) {
        Log::Warning("Sprite '{}': not a PNG picture of at most {} pixels a side", name, MAX_DIMENSION);
        return nullptr;
    }
    // The final 4 asks for four channels whatever the file holds, which is why the size below uses
    // 4 and not `channels`.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (decoded == nullptr) {
        const char* reason = stbi_failure_reason();
        Log::Warning("Sprite '{}' could not be decoded: {}", name,
                     reason != nullptr ? reason : "unknown fault");
        return nullptr;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    // The pixels are copied into a vector because the decoder's buffer must go back through
    // stbi_image_free.
    std::vector<std::uint8_t> pixels(decoded, decoded + size);
    stbi_image_free(decoded);
    return std::make_shared<const Sprite>(width, height, std::move(pixels), std::move(name), border);
}

std::shared_ptr<const Sprite> Sprite::LoadPng(const std::filesystem::path& path, Vec4 border) {
    std::error_code error;
    // The error_code overload reports a missing file without throwing. The size is checked before
    // it is used to allocate the read buffer.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > MAX_FILE_BYTES) {
        Log::Warning("Sprite file {} is missing, empty or too large", path.string());
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Warning("Sprite file {} could not be read", path.string());
        return nullptr;
    }
    // The sprite is named after the file without folder or extension, so "ui/coin.png" becomes
    // "coin".
    return FromPng(bytes, path.stem().string(), border);
}

}  // namespace engine
