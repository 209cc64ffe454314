#pragma once

#include <array>
#include <filesystem>
#include <vector>

struct ImFont;

namespace engine::sdl {

// Pixel sizes at which the UI fonts are rasterised; text of other sizes is scaled from the nearest.
inline constexpr std::array<float, 7> UI_FONT_SIZES{18.f, 14.f, 24.f, 32.f, 48.f, 64.f, 96.f};

// Adds DejaVu Sans and DejaVu Sans Bold at UI_FONT_SIZES to ImGui's font atlas; the first one added
// (regular, 18 px) becomes ImGui's default. Call once after the ImGui context exists and before the first
// frame. The files are looked for in `folders` first, then in the system's font folder. Missing font files
// are logged and ImGui's own font stands in. With a cache file, the atlas is read from it when it was built
// from the same files and sizes, and otherwise built and written there for the next start.
void LoadUiFonts(const std::vector<std::filesystem::path>& folders = {},
                 const std::filesystem::path& cacheFile = {});

// The loaded font nearest to a pixel size (the larger one between two, so scaling shrinks), or ImGui's
// default font when none was loaded.
ImFont* FindUiFont(float pixelSize, bool bold);

}  // namespace engine::sdl
