/*
 * Copies the window's back buffer into an RGBA image with its rows from the top, and writes such
 * images as PNG files. The read has to come before the swap, which leaves the back buffer's
 * contents undefined.
 */
#include "Engine/Platform/Sdl/ScreenshotWriter.h"

#include "Engine/Core/Log.h"

#include <epoxy/gl.h>
#include <system_error>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::sdl {

RgbaImage ScreenshotWriter::ReadBackBuffer(int width, int height) {
    RgbaImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows must follow each other without gaps: at an alignment of 8, a 3-pixel row of 12 bytes
    // would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // OpenGL delivers the bottom row first, so with 720 rows, row 0 comes from row 719.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y), row,
                    image.rgba.data() + row * static_cast<std::size_t>(y));
    // Alpha left by blending would make the picture see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool ScreenshotWriter::WritePng(const RgbaImage& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const int ok = stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                                  image.width * 4);
    if (ok == 0) Log::Error("Could not write the screenshot {}", path.string());
    return ok != 0;
}

}  // namespace engine::sdl
