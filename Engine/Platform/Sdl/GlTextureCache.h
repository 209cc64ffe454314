#pragma once

#include "Engine/Render/Texture.h"

#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace engine::sdl {

// Uploads each generated texture once; a white texel stands in for "no texture".
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const std::shared_ptr<const Texture>& texture);
    void Sweep();

private:
    static GLuint Upload(const Texture& texture);

    struct Entry {
        std::weak_ptr<const Texture> texture;
        GLuint id = 0;
    };
    std::unordered_map<const Texture*, Entry> _entries;
    GLuint _white = 0;
};

}  // namespace engine::sdl
