/*
 * Builds the engine's shader programs on real GL contexts, once for desktop GL 3.3 core and once
 * for GLES 3.0. The bool test parameter picks the kind: the fixture opens a hidden window with a
 * matching context and makes it current, and the test body then relies on that current context for
 * its queries and builds. Set-up skips the test as soon as a step fails, so tear-down has to cope
 * with a half-made state.
 */
#include "Engine/Platform/Sdl/GlShader.h"
#include "Engine/Platform/Sdl/ShaderSources.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine::sdl;

namespace {

// Compiles every program on a GL context of the given kind; skips when such a context cannot be had.
class ShaderDialectTest : public ::testing::TestWithParam<bool> {
protected:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    void SetUp() override {
        if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
            GTEST_SKIP() << "no display";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        const bool es = GetParam();
        // The attributes must be set before the window is created, because SDL reads them when it
        // makes the window and its context.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window != nullptr) context = SDL_GL_CreateContext(window);
        if (context == nullptr)
            GTEST_SKIP() << "no " << (es ? "GLES 3.0" : "GL 3.3 core") << " context: " << SDL_GetError();
        SDL_GL_MakeCurrent(window, context);
    }
    void TearDown() override {
        // GoogleTest runs this after a skip too, so either handle may still be null. The context
        // goes before the window it was made for.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_P(ShaderDialectTest, EveryProgramCompilesAndLinks) {
    EXPECT_EQ(epoxy_is_desktop_gl(), !GetParam());
    EXPECT_NE(GlShader::VersionPrefix().find(GetParam() ? "300 es" : "330 core"), std::string::npos);
    const struct {
        const char* name;
        const char* vertex;
        const char* fragment;
        // Entries that give three strings keep this default; the two lit variants pass their own
        // defines with the same sources.
        const char* defines = "";
    } programs[] = {
        {"lit", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT},
        {"lit single tap", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT, shaders::LIT_SINGLE_SHADOW_TAP},
        {"lit untextured", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT, shaders::LIT_UNTEXTURED},
        {"shadow", shaders::SHADOW_VERTEX, shaders::SHADOW_FRAGMENT},
        {"sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT},
        {"particle", shaders::PARTICLE_VERTEX, shaders::PARTICLE_FRAGMENT},
        {"interface", shaders::UI_VERTEX, shaders::UI_FRAGMENT}};
    for (const auto& p : programs) {
        // A new shader for each program, destroyed while the context is still current. EXPECT
        // rather than ASSERT lets the loop go on, so one run reports every program that fails.
        GlShader shader;
        EXPECT_TRUE(shader.Build(p.name, p.vertex, p.fragment, p.defines)) << shader.Error();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialects, ShaderDialectTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "GlslEs300" : "Glsl330Core"; });

}  // namespace
