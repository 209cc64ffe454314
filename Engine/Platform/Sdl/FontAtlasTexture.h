#pragma once

#include <epoxy/gl.h>

namespace engine::sdl {

// Dear ImGui's font atlas as a one-byte-a-pixel texture (coverage in red, shown as white with that alpha)
// instead of the four bytes a pixel its OpenGL back end makes: a quarter of the memory for the largest
// texture of the interface. The atlas' own pixel copies are freed once uploaded.
class FontAtlasTexture {
public:
    FontAtlasTexture() = default;
    ~FontAtlasTexture();
    FontAtlasTexture(const FontAtlasTexture&) = delete;
    FontAtlasTexture& operator=(const FontAtlasTexture&) = delete;

    // Builds the atlas of the fonts added so far and makes its texture. Call with the context current, after
    // the fonts were added and before the frame that draws.
    void Upload();

private:
    GLuint _texture = 0;
};

}  // namespace engine::sdl
