// The in-game presentation overlay: hurt glow, death shade, wave banner and fence warning.
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Prefabs/SceneContent.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/UI/GameFeelUI/Scripts/DeathMoment.h"
#include "GameAssets/UI/GameFeelUI/Scripts/FenceAlarm.h"
#include "GameAssets/UI/GameFeelUI/Scripts/HurtVignette.h"
#include "GameAssets/UI/GameFeelUI/Scripts/WaveBanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

namespace ui_screens {
namespace {

// Transparent in the middle, `color` towards the edges and corners.
std::shared_ptr<const engine::Sprite> EdgeGlow(int width, int height, Vec4 color) {
    // Four bytes per pixel, row after row. The sizes are widened before they are multiplied, so
    // the product is not worked out in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance from the centre line, 0 in the middle and nearly 1 at the border. The added
            // half samples the pixel's centre, which keeps both sides equal: at width 160, the
            // first and last columns both give 0.99375.
            const float u = std::abs((static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.f - 1.f);
            const float v = std::abs((static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.f - 1.f);
            // A band along the edges, thickest in the corners; the middle stays clear.
            const float e = std::clamp((std::max(u, v) - 0.7f) / 0.3f, 0.f, 1.f);
            // Above zero only outside the ellipse that touches the middle of each side, so it adds
            // strength towards the corners alone.
            const float corner = std::clamp(u * u + v * v - 1.f, 0.f, 1.f);
            // The cubic eases the band in without a hard inner line: e = 0.5 gives 0.5, which is
            // then weighted to 0.425. The weights add up to 1, so the middle of a side stops near
            // 0.85 and just the corners come close to full strength.
            const float edge = e * e * (3.f - 2.f * e) * 0.85f + corner * 0.15f;
            const float a = std::clamp(edge, 0.f, 1.f) * color.a;
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4u;
            // The colour is the same in all pixels and only the alpha varies. The components must
            // lie within 0 to 1 to fit a byte.
            rgba[i] = static_cast<std::uint8_t>(color.r * 255.f);
            rgba[i + 1] = static_cast<std::uint8_t>(color.g * 255.f);
            rgba[i + 2] = static_cast<std::uint8_t>(color.b * 255.f);
            rgba[i + 3] = static_cast<std::uint8_t>(a * 255.f);
        }
    return std::make_shared<const engine::Sprite>(width, height, std::move(rgba), "ui_edge_glow");
}

// Makes a picture that fills its parent, ignores the sprite's proportions and lets presses
// through. It starts both transparent and inactive, so showing it takes two steps: activating the
// object and raising the alpha, which is zeroed here whatever `color` holds.
engine::Image& FullScreenPicture(const UiFactory& ui, GameObject& parent, const std::string& name,
                                 std::shared_ptr<const engine::Sprite> sprite, Vec4 color) {
    GameObject& object = ui.Stretched(name, parent);
    engine::Image& image = ui.Picture(object, std::move(sprite), color);
    image.PreserveAspect = false;
    image.RaycastTarget = false;
    image.Color.a = 0.f;
    object.SetActive(false);
    return image;
}

}  // namespace

// Makes the pictures and texts first and the four components last, because the components take
// pointers to the finished graphics. They sit on the holder, which stays active here while the two
// glow pictures start inactive.
void BuildFeelOverlay(const UiFactory& ui, GameObject& root, ControlButtonUI* hud,
                      PrepareForWaveUI* waveBreak) {
    const UiTheme& theme = ui.Theme();
    GameObject& holder = ui.Stretched("GameFeel", root);

    // The glow is made at 160 by 90 and stretched over the screen, which suits a soft gradient and
    // keeps the loop over its pixels short.
    engine::Image& edge =
        FullScreenPicture(ui, holder, "HurtGlow", EdgeGlow(160, 90, {0.85f, 0.02f, 0.02f, 1.f}), Vec4{1.f});
    engine::Image& shade =
        FullScreenPicture(ui, holder, "DeathShade", EdgeGlow(160, 90, {0.08f, 0.f, 0.f, 1.f}), Vec4{1.f});

    // Below the wave break's countdown, over the middle of the road.
    GameObject& bannerObject = ui.Placed("WaveBanner", holder, {0.5f, 0.5f}, {-40.f, -70.f}, {860.f, 110.f});
    engine::Text& banner = ui.Label(bannerObject, "", theme.Fonts.Title, theme.Colors.Text);
    banner.Outline = true;
    // Without wrapping, a long announcement stays on one line instead of breaking within the box.
    banner.Wrap = false;

    GameObject& warningObject = ui.Placed("FenceWarning", holder, {0.5f, 0.5f}, {0.f, -110.f}, {900.f, 70.f});
    engine::Text& warning = ui.Label(warningObject, "FENCE DOWN!", theme.Fonts.Heading, theme.Colors.Danger);
    warning.Outline = true;
    warning.Wrap = false;

    // The sounds come from SceneContent, so clips queued earlier are picked up here by name.
    holder.AddComponent<HurtVignette>().SetSceneRefs(
        {&edge, hud, SceneContent::Sound(ui.World(), GameSound::Heartbeat)});
    holder.AddComponent<DeathMoment>().SetSceneRefs(
        {&shade, hud, SceneContent::Sound(ui.World(), GameSound::HeroDown)});
    holder.AddComponent<WaveBanner>().SetSceneRefs(
        {&banner, hud, waveBreak, SceneContent::Sound(ui.World(), GameSound::WaveStart),
         SceneContent::Sound(ui.World(), GameSound::WaveCleared), theme.Colors.Gold, theme.Colors.Accent});
    holder.AddComponent<FenceAlarm>().SetSceneRefs(
        {&warning, hud, SceneContent::Sound(ui.World(), GameSound::FenceSiren), {1.f, 0.08f, 0.04f, 0.55f}});
}

}  // namespace ui_screens
