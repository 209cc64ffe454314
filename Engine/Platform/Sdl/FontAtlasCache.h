#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ImFontAtlas;

namespace engine::sdl {

// One face at one size as the atlas rasterises it.
struct FontAtlasSource {
    std::filesystem::path file;
    std::string name;  // the font's name in the atlas, by which it is found again
    float pixelSize = 0.f;
    int oversampleH = 1;
    int oversampleV = 1;
};

// A built Dear ImGui font atlas kept in a file (glyph metrics and coverage pixels), so that a later start
// skips rasterising the glyphs. The file names the sources it was built from; a file written for other
// sources, by another format, or damaged is never read into the atlas.
class FontAtlasCache {
public:
    explicit FontAtlasCache(std::filesystem::path file) : _file(std::move(file)) {}

    // $XDG_CACHE_HOME/<appFolder>/<fileName>, else ~/.cache/<appFolder>/<fileName>; empty when neither
    // variable is set.
    static std::filesystem::path UserCacheFile(std::string_view appFolder, std::string_view fileName);

    // Identifies what the atlas is built from: each source's file (path, size and modification time), pixel
    // size and oversampling, with the cache format and the Dear ImGui version.
    static std::uint64_t KeyOf(const std::vector<FontAtlasSource>& sources);

    // Replaces the atlas' fonts and pixels with those of the file when it holds an atlas of this key; the
    // atlas is then built (no font data of its own). False, with the atlas untouched, otherwise.
    bool Load(ImFontAtlas& atlas, std::uint64_t key) const;

    // Writes a built atlas (pixels present) under this key: to a temporary file beside the cache file,
    // then renamed over it, so a reader finds the old file or the new one whole. False on failure.
    bool Save(const ImFontAtlas& atlas, std::uint64_t key) const;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace engine::sdl
