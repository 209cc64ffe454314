/*
 * Turns a pair of shader bodies into a linked GL program, or takes the program ready from a cache
 * of binaries. Build drops the previous program, completes both sources, asks the cache and
 * compiles only when that yields nothing. Uniform locations are looked up by name and remembered,
 * which holds for one program only, so they go when it goes. Set writes to whichever program is
 * current, so Use has to come before it.
 */
#include "Engine/Platform/Sdl/GlShader.h"

#include "Engine/Platform/Sdl/GlProgramCache.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine::sdl {

GlShader::~GlShader() {
    Release();
}

// Leaves the object ready for another Build; a second call finds id 0 and deletes nothing.
void GlShader::Release() {
    if (_program != 0) glDeleteProgram(_program);
    _program = 0;
    _locations.clear();
}

std::string GlShader::VersionPrefix() {
    if (!epoxy_is_desktop_gl())
        return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    return "#version 330 core\n";
}

GLuint GlShader::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so the text below is terminated even when the driver reports no
    // log.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    _error = _name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

bool GlShader::Build(std::string_view name, const char* vertexBody, const char* fragmentBody,
                     std::string_view defines, const GlProgramCache* cache) {
    Release();
    _name = std::string(name);
    // GLSL wants #version ahead of everything else, so the defines follow the dialect prefix.
    const std::string prefix = VersionPrefix() + std::string(defines);
    const std::string vertexSource = prefix + vertexBody;
    const std::string fragmentSource = prefix + fragmentBody;
    const bool cached = cache != nullptr && cache->Enabled();
    // The key is taken from the completed sources, so the dialect and the defines count in it as
    // well as the bodies.
    const std::uint64_t key = cached ? cache->Key(vertexSource, fragmentSource) : 0;
    if (cached && (_program = cache->Load(name, key)) != 0) return true;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (vertex == 0) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    _program = glCreateProgram();
#ifndef __EMSCRIPTEN__
    // The hint takes effect at the next link, so it has to be set before glLinkProgram.
    if (cached) glProgramParameteri(_program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        if (cached) cache->Store(name, key, _program);
        return true;
    }
    char log[1024] = {};
    glGetProgramInfoLog(_program, sizeof(log), nullptr, log);
    _error = _name + " program: " + log;
    return false;
}

GLint GlShader::Location(const char* uniform) {
    const auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    const GLint location = glGetUniformLocation(_program, uniform);
    // A name the program lacks is remembered as -1, which the glUniform calls ignore.
    _locations.emplace(uniform, location);
    return location;
}

void GlShader::Set(const char* uniform, const Mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::sdl
