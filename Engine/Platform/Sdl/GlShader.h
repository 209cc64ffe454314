#pragma once

#include "Engine/Core/MathUtil.h"

#include <epoxy/gl.h>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::sdl {

class GlProgramCache;

// GL takes an offset into the bound buffer in a pointer argument.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's own convention
}

// Copies `bytes` of `data` into the bound array buffer, growing it to twice the need when it is too small.
inline void StreamToArrayBuffer(const void* data, std::size_t bytes, std::size_t& capacity) {
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// A linked vertex + fragment program. The sources get the prefix of the context's GLSL dialect.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // "#version 330 core" on desktop contexts, "#version 300 es" with precisions on GLES ones.
    static std::string VersionPrefix();

    // False with Error() set when compiling or linking fails.
    // `defines` (lines of "#define ...") go in front of both stages' bodies. With a cache the program is
    // loaded from its kept binary when there is one, else compiled and kept.
    bool Build(std::string_view name, const char* vertexBody, const char* fragmentBody,
               std::string_view defines = {}, const GlProgramCache* cache = nullptr);
    const std::string& Error() const { return _error; }
    bool Built() const { return _program != 0; }
    // Deletes the program (the driver's compiled state with it); Build makes it again.
    void Release();

    void Use() const { glUseProgram(_program); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, const Vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, const Vec3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, const Vec4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
    void Set(const char* uniform, const Mat4& m);

private:
    GLuint Compile(GLenum stage, const std::string& source);

    GLuint _program = 0;
    std::string _name;
    std::string _error;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace engine::sdl
