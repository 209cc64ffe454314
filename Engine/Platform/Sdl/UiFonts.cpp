#include "Engine/Platform/Sdl/UiFonts.h"

#include "Engine/Core/Log.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {
constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
constexpr const char* REGULAR_NAME = "DejaVuSans ";
constexpr const char* BOLD_NAME = "DejaVuSans-Bold ";
constexpr float SHARP_SIZE = 32.f;

bool HasPrefix(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool AlreadyLoaded(const ImFontAtlas& atlas) {
    for (const ImFont* font : atlas.Fonts)
        if (font->ConfigData != nullptr && HasPrefix(font->ConfigData->Name, REGULAR_NAME)) return true;
    return false;
}

void AddFont(ImFontAtlas& atlas, const std::vector<std::filesystem::path>& folders, const char* file,
             const char* name, float size) {
    std::string path;
    for (const auto& folder : folders)
        if (std::filesystem::exists(folder / file)) {
            path = (folder / file).string();
            break;
        }
    if (path.empty()) {
        Log::Warning("UI font {} is missing (looked in {} folders)", file, folders.size());
        return;
    }
    ImFontConfig config;
    // Small text gains from horizontal oversampling; from SHARP_SIZE up it looks the same without.
    config.OversampleH = size < SHARP_SIZE ? 2 : 1;
    config.OversampleV = 1;
    std::snprintf(config.Name, sizeof config.Name, "%s%d", name, static_cast<int>(size));
    atlas.AddFontFromFileTTF(path.c_str(), size, &config, atlas.GetGlyphRangesDefault());
}
}  // namespace

void LoadUiFonts(const std::vector<std::filesystem::path>& folders) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (AlreadyLoaded(atlas)) return;
    std::vector<std::filesystem::path> searched = folders;
    searched.emplace_back(FONT_FOLDER);
    for (const float size : UI_FONT_SIZES) AddFont(atlas, searched, REGULAR_FILE, REGULAR_NAME, size);
    for (const float size : UI_FONT_SIZES) AddFont(atlas, searched, BOLD_FILE, BOLD_NAME, size);
    if (atlas.Fonts.empty()) atlas.AddFontDefault();
}

ImFont* FindUiFont(float pixelSize, bool bold) {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const char* wanted = bold ? BOLD_NAME : REGULAR_NAME;
    ImFont* best = nullptr;
    float bestScore = 0.f;
    for (int pass = 0; pass < 2 && best == nullptr; ++pass) {
        // A missing bold face falls back to the regular one.
        const char* name = pass == 0 ? wanted : REGULAR_NAME;
        for (ImFont* font : atlas.Fonts) {
            if (font->ConfigData == nullptr || !HasPrefix(font->ConfigData->Name, name)) continue;
            // Prefer the smallest size at or above the wanted one, then the largest below it.
            const float difference = font->FontSize - pixelSize;
            const float score = difference >= 0.f ? difference : 10000.f - difference;
            if (best == nullptr || score < bestScore) {
                best = font;
                bestScore = score;
            }
        }
    }
    if (best != nullptr) return best;
    return ImGui::GetIO().FontDefault != nullptr ? ImGui::GetIO().FontDefault
                                                 : (atlas.Fonts.empty() ? nullptr : atlas.Fonts[0]);
}

}  // namespace engine::sdl
