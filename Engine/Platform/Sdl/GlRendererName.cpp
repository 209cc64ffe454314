/*
 * Asks the current GL context who draws: in a browser the debug extension's unmasked name is tried
 * first, then the plain renderer string, and a null answer becomes an empty string.
 */
#include "Engine/Platform/Sdl/GlRendererName.h"

#include <epoxy/gl.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine::sdl {

std::string GlRendererName() {
#ifdef __EMSCRIPTEN__
    constexpr GLenum UNMASKED_RENDERER_WEBGL = 0x9246;
    if (emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(),
                                          "WEBGL_debug_renderer_info"))
        if (const auto* name = glGetString(UNMASKED_RENDERER_WEBGL))
            return reinterpret_cast<const char*>(name);
#endif
    const auto* name = glGetString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine::sdl
