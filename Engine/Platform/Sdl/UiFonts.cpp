/*
 * Fills ImGui's shared font atlas with two DejaVu faces at several pixel sizes, and later picks
 * among them by size. Loading turns each face and size into a source record, derives a cache key
 * from the whole list, then takes the atlas from the cache or adds the fonts from their files. The
 * atlas is the only state loading and lookup share: the name in each font's config ties them
 * together, and a font without a config or with another name is passed over.
 */
#include "Engine/Platform/Sdl/UiFonts.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Sdl/FontAtlasCache.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {
constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
// The trailing space matters: without it this prefix would also match "DejaVuSans-Bold 18", and
// bold fonts would pass for regular ones.
constexpr std::string_view REGULAR_NAME = "DejaVuSans ";
constexpr std::string_view BOLD_NAME = "DejaVuSans-Bold ";
constexpr float SHARP_SIZE = 32.f;

// A text shorter than the prefix compares unequal, because substr stops at its end; the text
// itself must not be null.
bool HasPrefix(const char* text, std::string_view prefix) {
    return std::string_view(text).substr(0, prefix.size()) == prefix;
}

bool AlreadyLoaded(const ImFontAtlas& atlas) {
    for (const ImFont* font : atlas.Fonts)
        if (font->ConfigData != nullptr && HasPrefix(font->ConfigData->Name, REGULAR_NAME)) return true;
    return false;
}

// The first folder that holds the file wins. An empty path tells Sources to leave that face out.
std::filesystem::path FindFile(const std::vector<std::filesystem::path>& folders, const char* file) {
    for (const auto& folder : folders)
        if (std::filesystem::exists(folder / file)) return folder / file;
    Log::Warning("UI font {} is missing (looked in {} folders)", file, folders.size());
    return {};
}

std::vector<FontAtlasSource> Sources(const std::vector<std::filesystem::path>& folders) {
    std::vector<FontAtlasSource> sources;
    // Regular comes before bold, and the sizes keep their array order, because the first font
    // added becomes ImGui's default.
    for (const auto& [file, name] :
         {std::pair{REGULAR_FILE, REGULAR_NAME}, std::pair{BOLD_FILE, BOLD_NAME}}) {
        const std::filesystem::path path = FindFile(folders, file);
        if (path.empty()) continue;
        // The name carries the size as a whole number: 18.f gives "DejaVuSans 18" with horizontal
        // oversampling 2, while 32.f gives "DejaVuSans 32" with 1.
        for (const float size : UI_FONT_SIZES) {
            // Small text gains from horizontal oversampling; from SHARP_SIZE up it looks the same without.
            sources.push_back({path, std::string(name) + std::to_string(static_cast<int>(size)), size,
                               size < SHARP_SIZE ? 2 : 1, 1});
        }
    }
    return sources;
}

void AddFont(ImFontAtlas& atlas, const FontAtlasSource& source) {
    ImFontConfig config;
    config.OversampleH = source.oversampleH;
    config.OversampleV = source.oversampleV;
    // snprintf cuts a long name to fit the fixed array and still terminates it.
    std::snprintf(config.Name, sizeof config.Name, "%s", source.name.c_str());
    atlas.AddFontFromFileTTF(source.file.string().c_str(), source.pixelSize, &config,
                             atlas.GetGlyphRangesDefault());
}
}  // namespace

void LoadUiFonts(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& cacheFile) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (AlreadyLoaded(atlas)) return;
    std::vector<std::filesystem::path> searched = folders;
    // The system folder goes last, so a copy in the caller's folders takes precedence.
    searched.emplace_back(FONT_FOLDER);
    const std::vector<FontAtlasSource> sources = Sources(searched);
    if (sources.empty()) {
        atlas.AddFontDefault();
        return;
    }
    const FontAtlasCache cache(cacheFile);
    const std::uint64_t key = FontAtlasCache::KeyOf(sources);
    if (cache.Load(atlas, key)) return;
    // Rows below the last glyph would only take memory (2,048 rows for 1,173 used).
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (const FontAtlasSource& source : sources) AddFont(atlas, source);
    // Without a cache path the atlas is not built here and is left for ImGui to build when its
    // texture is first requested. The warning needs a build that worked and a save that did not.
    if (!cacheFile.empty() && atlas.Build() && !cache.Save(atlas, key))
        Log::Warning("The font cache {} could not be written", cacheFile.string());
}

ImFont* FindUiFont(float pixelSize, bool bold) {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const std::string_view wanted = bold ? BOLD_NAME : REGULAR_NAME;
    ImFont* best = nullptr;
    float bestScore = 0.f;
    // The second pass runs only when the first matched no font.
    for (int pass = 0; pass < 2 && best == nullptr; ++pass) {
        // A missing bold face falls back to the regular one.
        const std::string_view name = pass == 0 ? wanted : REGULAR_NAME;
        for (ImFont* font : atlas.Fonts) {
            if (font->ConfigData == nullptr || !HasPrefix(font->ConfigData->Name, name)) continue;
            // Prefer the smallest size at or above the wanted one, then the largest below it.
            const float difference = font->FontSize - pixelSize;
            // The 10000 penalty puts smaller fonts behind larger ones. For 20 px, 24 scores 4, 32
            // scores 12 and 18 scores 10002, so 24 wins; for 120 px, 96 scores 10024 and beats 64
            // at 10056.
            const float score = difference >= 0.f ? difference : 10000.f - difference;
            if (best == nullptr || score < bestScore) {
                best = font;
                bestScore = score;
            }
        }
    }
    if (best != nullptr) return best;
    // The result is null only when there is no default font and the atlas is empty.
    return ImGui::GetIO().FontDefault != nullptr ? ImGui::GetIO().FontDefault
                                                 : (atlas.Fonts.empty() ? nullptr : atlas.Fonts[0]);
}

}  // namespace engine::sdl
