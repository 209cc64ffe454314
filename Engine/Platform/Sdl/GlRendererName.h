#pragma once

#include <string>

namespace engine::sdl {

// The name of what draws for the current GL context. A browser names only itself ("WebKit WebGL") unless
// asked through its debug extension, which tells a software rasteriser (SwiftShader, llvmpipe) from a GPU.
std::string GlRendererName();

}  // namespace engine::sdl
