/*
 * Keeps linked GL programs on disk as driver binaries and checks when they are used again. Each
 * test builds the sky program through GlShader with a cache attached, then asks the cache directly
 * for the file or for a program loaded from it. The two meet only if the key is made from the same
 * text, so the tests put GlShader's version prefix in front of both sources. A file that does not
 * fit must give program 0, and building must still succeed.
 */
#include "Engine/Platform/Sdl/GlProgramCache.h"
#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Platform/Sdl/ShaderSources.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine::sdl;

namespace {

// A hidden GL 3.3 core context and an empty folder for the kept programs; skips without a display or
// when the driver hands out no program binaries.
class ProgramCacheTest : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Each test its own: the tests of a run may go side by side.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("program_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));

    void SetUp() override {
        // Asked before SDL is started, so a machine without a display skips with a clear reason.
        if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
            GTEST_SKIP() << "no display";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        // These attributes only count for windows and contexts made after them, so they come
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window = SDL_CreateWindow("programs", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window != nullptr) context = SDL_GL_CreateContext(window);
        if (context == nullptr) GTEST_SKIP() << "no GL 3.3 core context: " << SDL_GetError();
        SDL_GL_MakeCurrent(window, context);
        std::filesystem::remove_all(folder);
        // What the driver offers can only be asked with a current context, hence last. The folder
        // is already cleared by then.
        if (!GlProgramCache(folder).Enabled()) GTEST_SKIP() << "the driver hands out no program binaries";
    }
    // Runs after a skip as well, so either handle may still be null. The context goes before the
    // window it was made for.
    void TearDown() override {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::filesystem::remove_all(folder);
    }

    // A folder that does not exist counts as empty; directory_iterator would throw on it.
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& in) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(in))
            for (const auto& entry : std::filesystem::directory_iterator(in)) files.push_back(entry.path());
        return files;
    }
    // 0 is GL's "no program", and asking for its link status would be an error, so `linked` keeps
    // its GL_FALSE.
    static bool Linked(GLuint program) {
        GLint linked = GL_FALSE;
        if (program != 0) glGetProgramiv(program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }
    // The file kept for the sky program as GlShader::Build names it.
    std::filesystem::path SkyFile(const GlProgramCache& cache) const {
        const std::string prefix = GlShader::VersionPrefix();
        return cache.FileFor("sky", cache.Key(prefix + shaders::SKY_VERTEX, prefix + shaders::SKY_FRAGMENT));
    }
};

TEST_F(ProgramCacheTest, AProgramBuiltOnceIsLoadedFromItsFileAfterwards) {
    const GlProgramCache cache(folder);
    {
        // The scope ends the first shader before the file is looked at, so what is loaded later
        // cannot lean on its program.
        GlShader first;
        ASSERT_TRUE(first.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, {}, &cache))
            << first.Error();
    }
    ASSERT_TRUE(std::filesystem::exists(SkyFile(cache)));
    const std::string prefix = GlShader::VersionPrefix();
    const auto key = cache.Key(prefix + shaders::SKY_VERTEX, prefix + shaders::SKY_FRAGMENT);
    // Load hands over a plain GL program that nobody else deletes, so the test does it.
    const GLuint loaded = cache.Load("sky", key);
    EXPECT_TRUE(Linked(loaded));
    glDeleteProgram(loaded);
    // Other sources have another key: the sky's file is not theirs.
    EXPECT_NE(cache.Key(prefix + shaders::SKY_VERTEX, prefix + shaders::STRETCH_FRAGMENT), key);
    // The name alone is not enough: under a key that differs by one the result must be 0.
    EXPECT_EQ(cache.Load("sky", key + 1), 0u);

    GlShader again;
    EXPECT_TRUE(again.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, {}, &cache));
    EXPECT_TRUE(again.Built());
    // Still one file: building again under the same key added none.
    EXPECT_EQ(Files(folder).size(), 1u);
}

TEST_F(ProgramCacheTest, ADamagedOrShortFileIsNotUsedAndIsWrittenAgain) {
    const GlProgramCache cache(folder);
    const std::string prefix = GlShader::VersionPrefix();
    const auto key = cache.Key(prefix + shaders::SKY_VERTEX, prefix + shaders::SKY_FRAGMENT);
    const struct {
        const char* name;
        bool truncate;
    } damages[] = {{"a byte of the binary changed", false}, {"cut short", true}};
    for (const auto& damage : damages) {
        {
            // Makes sure that a good file is there to damage: the first round writes it, the
            // second finds the one rewritten by the round before.
            GlShader shader;
            ASSERT_TRUE(shader.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, {}, &cache));
        }
        const std::filesystem::path file = SkyFile(cache);
        std::vector<char> bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_GT(bytes.size(), 64u);
        if (damage.truncate)
            bytes.resize(bytes.size() / 2);
        else
            bytes.back() = static_cast<char>(bytes.back() ^ 0x5a);
        // The temporary stream is closed at the end of this statement, so the damaged bytes are in
        // the file before Load reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
        EXPECT_EQ(cache.Load("sky", key), 0u) << damage.name;

        // The refused file must not stop the build: the program is made from its sources, and the
        // Load below shows that the file was replaced.
        GlShader rebuilt;
        EXPECT_TRUE(rebuilt.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, {}, &cache))
            << damage.name;
        const GLuint loaded = cache.Load("sky", key);
        EXPECT_TRUE(Linked(loaded)) << damage.name << ": the file is written again";
        glDeleteProgram(loaded);
    }
}

TEST_F(ProgramCacheTest, WithoutAFolderNothingIsKept) {
    // An empty path turns the cache off. Building must work all the same, and the fixture's
    // folder, removed in SetUp, must not come into being.
    const GlProgramCache none{std::filesystem::path()};
    EXPECT_FALSE(none.Enabled());
    GlShader shader;
    EXPECT_TRUE(shader.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT, {}, &none));
    EXPECT_TRUE(Files(folder).empty());
}

}  // namespace
