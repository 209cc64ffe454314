/*
 * Saves a built ImGui font atlas to disk under a 64-bit key and checks that reading it back gives
 * the same atlas, or nothing. The fixture copies a system font into its own folder and builds a
 * two-font atlas from it; the tests then load the saved file into fresh atlases, spoil it in
 * between, or vary what the key is made from. The last two tests leave the fixture aside: one sets
 * the environment variables that decide the user's cache folder, the other runs the UI's font
 * loading four times against one file.
 */
#include "Engine/Platform/Sdl/FontAtlasCache.h"
#include "Engine/Platform/Sdl/UiFonts.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::sdl::FontAtlasCache;
using engine::sdl::FontAtlasSource;

namespace {

const fs::path SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Binary mode and stream buffer iterators keep whitespace and zero bytes. A file that cannot be
// opened gives an empty vector, so a caller that needs content has to check the size.
std::vector<char> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file ends up exactly as long as `bytes`, whatever it held before. The folder must exist
// already; a failed write is not reported.
void WriteAll(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A small atlas of one face at two sizes, built the way the game builds its own.
class FontAtlasCacheTest : public ::testing::Test {
protected:
    fs::path folder;
    fs::path font;
    std::vector<FontAtlasSource> sources;
    ImFontAtlas built;

    void SetUp() override {
        if (!fs::exists(SYSTEM_FONT)) GTEST_SKIP() << "DejaVu Sans is not installed";
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so leftovers are removed before the folder is made.
        folder = fs::path(::testing::TempDir()) / ("font_atlas_cache_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        font = folder / "face.ttf";
        // A copy, because the key test changes the file's modification time and must not do that
        // to the system's font.
        fs::copy_file(SYSTEM_FONT, font);
        sources = {{font, "Face 14", 14.f, 2, 1}, {font, "Face 40", 40.f, 1, 1}};
        for (const FontAtlasSource& source : sources) {
            ImFontConfig config;
            config.OversampleH = source.oversampleH;
            // `config.Name` is a fixed array; snprintf cuts a longer name short and still
            // terminates it.
            std::snprintf(config.Name, sizeof config.Name, "%s", source.name.c_str());
            built.AddFontFromFileTTF(source.file.c_str(), source.pixelSize, &config);
        }
        ASSERT_TRUE(built.Build());
    }
    // Runs after a skipped SetUp too; `folder` is then still the empty path and there is nothing
    // to remove.
    void TearDown() override { fs::remove_all(folder); }

    // SetUp does not make the `cache` folder, so a Save to this path succeeds only if it creates
    // the folder itself.
    fs::path CacheFile() const { return folder / "cache" / "fonts.atlas"; }
};

TEST_F(FontAtlasCacheTest, ALoadedAtlasDrawsLikeTheBuiltOne) {
    const FontAtlasCache cache(CacheFile());
    const std::uint64_t key = FontAtlasCache::KeyOf(sources);
    ASSERT_TRUE(cache.Save(built, key));

    ImFontAtlas loaded;
    ASSERT_TRUE(cache.Load(loaded, key));
    EXPECT_TRUE(loaded.IsBuilt());
    // The count and texture sizes are asserted, not just expected: the code below indexes the
    // loaded fonts by the built count and compares width times height bytes, one per pixel, so a
    // mismatch would read out of bounds.
    ASSERT_EQ(loaded.Fonts.Size, built.Fonts.Size);
    ASSERT_EQ(loaded.TexWidth, built.TexWidth);
    ASSERT_EQ(loaded.TexHeight, built.TexHeight);
    EXPECT_EQ(std::memcmp(loaded.TexPixelsAlpha8, built.TexPixelsAlpha8,
                          static_cast<std::size_t>(built.TexWidth * built.TexHeight)),
              0);
    EXPECT_EQ(loaded.TexUvWhitePixel.x, built.TexUvWhitePixel.x);
    EXPECT_EQ(std::memcmp(loaded.TexUvLines, built.TexUvLines, sizeof built.TexUvLines), 0);
    for (int i = 0; i < built.Fonts.Size; ++i) {
        const ImFont& a = *built.Fonts[i];
        const ImFont& b = *loaded.Fonts[i];
        SCOPED_TRACE(a.ConfigData->Name);
        EXPECT_STREQ(b.ConfigData->Name, a.ConfigData->Name);
        EXPECT_EQ(b.FontSize, a.FontSize);
        EXPECT_EQ(b.Ascent, a.Ascent);
        EXPECT_EQ(b.Descent, a.Descent);
        EXPECT_EQ(b.Glyphs.Size, a.Glyphs.Size);
        EXPECT_EQ(b.FallbackChar, a.FallbackChar);
        EXPECT_EQ(b.EllipsisChar, a.EllipsisChar);
        // Measuring text goes through the lookup tables as well as the glyphs. The samples cover
        // kerning-prone capitals, a tab, accented letters and the euro sign, which lies outside
        // ImGui's default range of 0x20 to 0xFF and so measures the fallback glyph.
        for (const char* text : {"WAVE 12", "Hi\tthere", "Déjà vu", "\xE2\x82\xAC"}) {
            const ImVec2 sizeA = a.CalcTextSizeA(a.FontSize, FLT_MAX, 0.f, text);
            const ImVec2 sizeB = b.CalcTextSizeA(b.FontSize, FLT_MAX, 0.f, text);
            EXPECT_EQ(sizeB.x, sizeA.x) << text;
            EXPECT_EQ(sizeB.y, sizeA.y) << text;
        }
        const ImFontGlyph* ga = a.FindGlyph('g');
        const ImFontGlyph* gb = b.FindGlyph('g');
        ASSERT_NE(gb, nullptr);
        // Nine floats in a row, starting at AdvanceX: the advance, four corner positions and four
        // texture coordinates. The bit fields in front of them are not compared.
        EXPECT_EQ(std::memcmp(&ga->AdvanceX, &gb->AdvanceX, sizeof(float) * 9), 0);
    }
}

TEST_F(FontAtlasCacheTest, AFileThatIsNotOneOfThisKeyIsNotRead) {
    const FontAtlasCache cache(CacheFile());
    const std::uint64_t key = FontAtlasCache::KeyOf(sources);
    ASSERT_TRUE(cache.Save(built, key));
    const std::vector<char> good = ReadAll(CacheFile());
    ASSERT_GT(good.size(), 64u);

    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> spoil;
    };
    // The first two cases keep the length, so only a look at the content can tell them from the
    // good file; XOR with a nonzero mask is sure to change the byte, whatever it held. The later
    // ones change the length, one byte of the header, or everything.
    const std::vector<Case> cases{
        {"one pixel flipped", [](std::vector<char>& b) { b[b.size() - 100] ^= 0x5a; }},
        {"a glyph's metrics changed", [](std::vector<char>& b) { b[200] ^= 0x01; }},
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"cut inside the header", [](std::vector<char>& b) { b.resize(20); }},
        {"a byte too many", [](std::vector<char>& b) { b.push_back('x'); }},
        {"another format", [](std::vector<char>& b) { b[8] = static_cast<char>(b[8] + 1); }},
        {"a foreign file",
         [](std::vector<char>& b) {
             b.assign({'{', '"', 'a', '"', ':', '1', '}'});
         }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good bytes, so damages do not add up. The atlas is new as
        // well, which lets the checks show that a refused load leaves neither fonts nor pixels
        // behind.
        std::vector<char> bytes = good;
        c.spoil(bytes);
        WriteAll(CacheFile(), bytes);
        ImFontAtlas atlas;
        EXPECT_FALSE(cache.Load(atlas, key));
        EXPECT_EQ(atlas.Fonts.Size, 0);
        EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    }

    WriteAll(CacheFile(), good);
    // One atlas goes through two refused loads, a wrong key and a missing file, and then a good
    // one. This also shows that a refusal leaves it fit for use.
    ImFontAtlas atlas;
    EXPECT_FALSE(cache.Load(atlas, key + 1));
    EXPECT_FALSE(FontAtlasCache(folder / "missing.atlas").Load(atlas, key));
    EXPECT_TRUE(cache.Load(atlas, key));
}

TEST_F(FontAtlasCacheTest, TheKeyFollowsTheFontFileAndTheSizes) {
    const std::uint64_t key = FontAtlasCache::KeyOf(sources);
    // The same sources must give the same key twice, or no later start could find its file.
    EXPECT_EQ(FontAtlasCache::KeyOf(sources), key);

    struct Case {
        const char* what;
        std::function<void(std::vector<FontAtlasSource>&)> change;
    };
    // Each case changes one thing in a fresh copy of the sources. `other.ttf` is never created, so
    // KeyOf also has to give a key for a font file that does not exist.
    const std::vector<Case> cases{
        {"another size", [](auto& s) { s[1].pixelSize = 48.f; }},
        {"a size fewer", [](auto& s) { s.pop_back(); }},
        {"other oversampling", [](auto& s) { s[0].oversampleH = 1; }},
        {"another name", [](auto& s) { s[0].name = "Face 15"; }},
        {"another file", [this](auto& s) { s[0].file = folder / "other.ttf"; }},
    };
    for (const Case& c : cases) {
        std::vector<FontAtlasSource> changed = sources;
        c.change(changed);
        EXPECT_NE(FontAtlasCache::KeyOf(changed), key) << c.what;
    }

    // The same file written anew, as an upgrade of the font package would.
    fs::last_write_time(font, fs::last_write_time(font) + std::chrono::seconds(5));
    // The sources are the same as at the top and only the file's modification time has moved, by
    // five seconds, so the difference has to come from the file itself.
    EXPECT_NE(FontAtlasCache::KeyOf(sources), key) << "file touched";
}

TEST_F(FontAtlasCacheTest, SavingReplacesTheOldFileWholeAndLeavesNothingBeside) {
    const FontAtlasCache cache(CacheFile());
    fs::create_directories(CacheFile().parent_path());
    WriteAll(CacheFile(), {'o', 'l', 'd'});
    // The key is just a number to Save and Load; 7 serves as well as a computed one as long as
    // both get the same.
    ASSERT_TRUE(cache.Save(built, 7));
    ImFontAtlas atlas;
    EXPECT_TRUE(cache.Load(atlas, 7));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(CacheFile().parent_path())) files.push_back(entry.path());
    // Comparing the whole listing catches a temporary file left behind, which would be a second
    // entry.
    EXPECT_EQ(files, std::vector<fs::path>{CacheFile()});

    // A folder that cannot be made is a failure, not a crash.
    WriteAll(folder / "blocker", {'x'});
    // `blocker` is a regular file, so no folder can be made at that path.
    EXPECT_FALSE(FontAtlasCache(folder / "blocker" / "fonts.atlas").Save(built, 7));
    // An atlas without fonts or pixels must be refused, not written as a valid file.
    EXPECT_FALSE(cache.Save(ImFontAtlas(), 7));
}

TEST(FontAtlasCacheFolder, IsTheUsersCacheFolder) {
    struct Case {
        // A null pointer means the variable is unset, while "" means it is set but empty; the
        // cases expect the same fallback for both.
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"/x/cache", "/home/a", "/x/cache/game/f.atlas"},
        {nullptr, "/home/a", "/home/a/.cache/game/f.atlas"},
        {"", "/home/a", "/home/a/.cache/game/f.atlas"},
        {"relative/cache", "/home/a", "/home/a/.cache/game/f.atlas"},  // only absolute paths count
        {nullptr, nullptr, ""},
    };
    // The values are copied into strings because a later setenv may invalidate what getenv
    // returned. The flags tell an unset variable from an empty one, so the end of the test can
    // restore either state.
    const std::string savedXdg = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    const bool hadXdg = std::getenv("XDG_CACHE_HOME") != nullptr;
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const bool hadHome = std::getenv("HOME") != nullptr;
    const auto set = [](const char* name, const char* value) {
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        set("XDG_CACHE_HOME", c.xdg);
        set("HOME", c.home);
        // EXPECT lets the loop run on after a mismatch, so the variables are still restored below.
        EXPECT_EQ(FontAtlasCache::UserCacheFile("game", "f.atlas"), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(no XDG_CACHE_HOME)");
    }
    set("XDG_CACHE_HOME", hadXdg ? savedXdg.c_str() : nullptr);
    set("HOME", hadHome ? savedHome.c_str() : nullptr);
}

// The game's own fonts: the first start writes the cache, the next reads it; a damaged one is rebuilt.
TEST(UiFontsCache, TheSecondStartReadsWhatTheFirstWrote) {
    if (!fs::exists(SYSTEM_FONT)) GTEST_SKIP() << "DejaVu Sans is not installed";
    const fs::path file =
        fs::path(::testing::TempDir()) / ("ui_fonts_cache_" + std::to_string(::getpid())) / "ui.atlas";
    fs::remove_all(file.parent_path());
    // Plays one start of the program: new context, fonts loaded, results noted, context destroyed.
    // It returns whether the atlas came from the cache and whether the expected bold font was
    // usable.
    const auto start = [&file] {
        ImGui::CreateContext();
        engine::sdl::LoadUiFonts({}, file);
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        // A font built from a file keeps the file's bytes in FontData, while one read from the
        // cache is expected to have none. The empty check comes first, since index 0 must exist.
        const bool fromCache = !atlas.ConfigData.empty() && atlas.ConfigData[0].FontData == nullptr;
        const ImFont* bold = engine::sdl::FindUiFont(30.f, true);
        // A request for 30 pixels is expected to give the 32 pixel font. FindGlyphNoFallback
        // returns null for a missing glyph, so a replacement glyph cannot pass for the W.
        const bool found = bold != nullptr && bold->FontSize == 32.f &&
                           std::string(bold->ConfigData->Name).find("Bold") != std::string::npos &&
                           bold->FindGlyphNoFallback('W') != nullptr && atlas.IsBuilt();
        // The context owns the atlas, so `bold` dangles from here on; both results are plain bools
        // worked out before.
        ImGui::DestroyContext();
        return std::pair{fromCache, found};
    };
    EXPECT_EQ(start(), std::pair(false, true)) << "first start";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(start(), std::pair(true, true)) << "second start";
    WriteAll(file, {'b', 'a', 'd'});
    EXPECT_EQ(start(), std::pair(false, true)) << "after damage";
    // Reading from the cache again shows that the start after the damage wrote a good file over
    // the bad one.
    EXPECT_EQ(start(), std::pair(true, true)) << "rewritten";
    fs::remove_all(file.parent_path());
}

}  // namespace
