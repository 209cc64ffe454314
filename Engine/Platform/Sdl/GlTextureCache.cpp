/*
 * Keeps one GL texture for each live Texture object and uploads it when it is first asked for.
 * Entries are found by address but hold only a weak pointer, so the cache keeps no picture alive;
 * Get and Sweep delete the GL side once the owner is gone. The GL context must be current in every
 * call and in the destructor.
 */
#include "Engine/Platform/Sdl/GlTextureCache.h"

namespace engine::sdl {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : _entries) glDeleteTextures(1, &entry.id);
    if (_white != 0) glDeleteTextures(1, &_white);
}

GLuint GlTextureCache::Upload(const Texture& texture) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    const bool nearest = texture.Filter() == TextureFilter::Nearest;
    const GLint wrap = texture.Wrap() == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    // The trilinear filter set below needs the whole mipmap chain, without which the texture would
    // be incomplete; nearest filtering reads level 0 alone.
    if (!nearest) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

// A miss binds the new texture on the active unit and a hit binds nothing, so callers bind the
// returned id themselves.
GLuint GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        if (_white == 0) _white = Upload(Texture(1, 1, {255, 255, 255, 255}));
        return _white;
    }
    auto it = _entries.find(texture.get());
    if (it != _entries.end()) {
        // A new Texture may get the address of a freed one. The expired pointer shows that the
        // entry belongs to the old one, so it is replaced.
        if (!it->second.texture.expired()) return it->second.id;
        glDeleteTextures(1, &it->second.id);
        _entries.erase(it);
    }
    const GLuint id = Upload(*texture);
    _entries.emplace(texture.get(), Entry{texture, id});
    return id;
}

void GlTextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
