/*
 * Gives window tests a running app with a plain dark scene and a way to look at the pixels it
 * draws. Set-up opens the window and then fills the world with settings and a camera; tests add
 * shapes, run frames through Capture and inspect the Picture it returns. Points in the scene are
 * matched to pixels with ScreenOf, whose result can be passed to Picture::At.
 */
#pragma once

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <memory>
#include <string>

// A captured frame.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    // Rows counted from the bottom, like pointer positions.
    glm::ivec3 At(int x, int yUp) const {
        // The rows are stored from the top, so the height is flipped: in a 640 by 360 picture,
        // At(2, 358) reads row 1 and starts at byte (640 + 2) * 3 = 1926. Both coordinates must
        // lie inside the picture, as nothing is checked here.
        const int y = height - 1 - yUp;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3u;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    glm::ivec3 At(const glm::vec2& p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

// A small window on a dark, fogless scene seen by a camera at the origin looking along +z.
// Skips the test when no window can be opened.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;

    // Must stay above app, which holds on to this world: members are destroyed in reverse order,
    // so the app goes first.
    engine::World world{engine::WorldConfig{.dataDirectory = ::testing::TempDir() + "/window_tests"}};
    std::unique_ptr<engine::sdl::SdlApp> app;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::sdl::SdlAppConfig config;
        config.title = "window test";
        config.width = WIDTH;
        config.height = HEIGHT;
        config.vsync = false;
        config.paceToTargetFrameRate = false;
        config.fixedDeltaTime = 1.f / 60.f;
        app = std::make_unique<engine::sdl::SdlApp>(world, config);
        // After this skip app is set but camera is still null and the scene is not prepared, so a
        // derived SetUp must test IsSkipped() before going on.
        if (!app->Init()) GTEST_SKIP() << "No window: " << app->Error();

        auto& s = world.Service<engine::RenderSettings>();
        const engine::Vec3 dark(0.02f, 0.02f, 0.03f);
        s.SkyTopColor = s.SkyHorizonColor = s.SkyGroundColor = s.FogColor = dark;
        s.Fog = engine::FogMode::None;
        s.AmbientSkyColor = s.AmbientGroundColor = engine::Vec3(0.1f);
        s.SunDirection = {0.f, -0.3f, 1.f};  // from behind the camera
        camera = &world.CreateObject("camera").AddComponent<engine::Camera>();
    }

    engine::MeshRenderer& Shape(const engine::Vec3& position, const engine::MeshShape& shape,
                                const engine::Vec4& color) {
        engine::GameObject& o = world.CreateObject("shape");
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.SetMesh(shape);
        r.SetBaseColor(color);
        return r;
    }

    engine::Vec2 ScreenOf(const engine::Vec3& point) const {
        const auto p = camera->WorldToScreenPoint(point, {app->Window().DrawableSize()});
        // A point without a screen position yields (-1, -1), which must not be handed to
        // Picture::At.
        return p ? engine::Vec2(*p) : engine::Vec2(-1.f);
    }

    // Runs `frames` frames and reads the last one back from the saved PNG.
    Picture Capture(int frames = 3) {
        // Runs all but the last frame, since the screenshot has to be requested before the frame
        // it records: with 3, two frames pass and the third is saved.
        for (int i = 1; i < frames; ++i) app->RunFrame();
        const std::string path = ::testing::TempDir() + "/window_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        world.Service<engine::Display>().RequestScreenshot(path);
        app->RunFrame();
        Picture picture;
        int channels = 0;
        // The final 3 makes stb_image deliver RGB whatever the file holds, which is the layout
        // At() expects; channels receives the file's own count and is not used. If loading fails,
        // the returned picture has no pixels.
        unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
        if (data == nullptr) return picture;
        picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
        stbi_image_free(data);
        return picture;
    }

    static int Brightness(const glm::ivec3& c) { return (c.r + c.g + c.b) / 3; }
    // Red-dominant (a glossy highlight may whiten it a little).
    static bool IsRed(const glm::ivec3& c) { return c.r > 180 && c.r - c.g > 100 && c.r - c.b > 100; }
};
