#include "Engine/Platform/Sdl/FontAtlasTexture.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <cstdint>

namespace engine::sdl {

FontAtlasTexture::~FontAtlasTexture() {
    if (_texture != 0) glDeleteTextures(1, &_texture);
}

void FontAtlasTexture::Upload() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    // The back end makes its program and a four-byte font texture; the latter goes at once.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    if (_texture != 0) glDeleteTextures(1, &_texture);
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui carries the GL texture name in a pointer
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(_texture)));
    atlas.ClearTexData();
}

}  // namespace engine::sdl
