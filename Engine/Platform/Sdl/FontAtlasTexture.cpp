#include "Engine/Platform/Sdl/FontAtlasTexture.h"

#include "Engine/Core/Log.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {
namespace {

// Every font added can be rasterised again (its file's data is still in the atlas).
bool CanBuild(const ImFontAtlas& atlas) {
    for (const ImFontConfig& config : atlas.ConfigData)
        if (config.FontData == nullptr) return false;
    return true;
}

// The font files' data, about 0.7 MB a face and size, is not needed once the glyphs are in the texture.
void FreeFontData(ImFontAtlas& atlas) {
    for (ImFontConfig& config : atlas.ConfigData) {
        if (config.FontDataOwnedByAtlas && config.FontData != nullptr) IM_FREE(config.FontData);
        config.FontData = nullptr;
        config.FontDataSize = 0;
    }
}

}  // namespace

FontAtlasTexture::~FontAtlasTexture() {
    if (_texture != 0) glDeleteTextures(1, &_texture);
}

void FontAtlasTexture::Upload() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (atlas.TexPixelsAlpha8 == nullptr && !CanBuild(atlas)) {
        // Glyphs read from a cache or already uploaded, their font data gone: the texture made stands.
        if (!atlas.TexReady) Log::Warning("Fonts added after the font texture was made are not drawn");
        if (_texture != 0)
            // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui carries the GL texture name in a pointer
            atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(_texture)));
        return;
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    if (_texture != 0) glDeleteTextures(1, &_texture);
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
    // WebGL has no swizzles: two bytes a pixel, read as white with the glyph's coverage.
    std::vector<unsigned char> whiteWithCoverage(static_cast<std::size_t>(width) * height * 2, 255);
    for (std::size_t i = 0; i < whiteWithCoverage.size() / 2; ++i) whiteWithCoverage[i * 2 + 1] = pixels[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 whiteWithCoverage.data());
#else
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
#endif
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui carries the GL texture name in a pointer
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(_texture)));
    atlas.ClearTexData();
    FreeFontData(atlas);
}

}  // namespace engine::sdl
