/*
 * Checks that text drawn between the layer callbacks looks the same as text drawn straight to the
 * screen, also after its wording or colour changes. One overlay, registered in set-up, draws the
 * text each frame from the fixture's fields, so a test changes the picture by setting those fields
 * and capturing again. Reference pictures come from the same overlay with the callbacks left out.
 */
#include "Engine/Platform/Sdl/GlUiLayers.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "WindowTestFixture.h"

#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// Text blocks marked as layers over the dark scene, outlined like the canvases' text.
class UiLayersTest : public WindowTest {
protected:
    std::string text = "SCORE 120";
    bool marked = true;
    ImU32 color = IM_COL32(255, 220, 40, 255);

    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base set-up returns only from that function, so it must be checked here
        // before the rest goes on.
        if (IsSkipped()) return;
        app->AddInitHook([](World&) { sdl::LoadUiFonts(); });
        app->AddOverlay([this](World&) {
            ImDrawList& list = *ImGui::GetBackgroundDrawList();
            // ImGui runs a callback when the draw list is rendered, in order with the commands
            // around it, so begin and end must enclose all the text.
            if (marked) list.AddCallback(sdl::UiLayerBegin, nullptr);
            ImFont* font = sdl::FindUiFont(40.f, true);
            const ImVec2 at(100.3f, 120.6f);
            // Four dark copies, each one pixel off, form the outline; the coloured text is added
            // last and so lies on top.
            for (const ImVec2 offset : {ImVec2(-1, 0), ImVec2(1, 0), ImVec2(0, -1), ImVec2(0, 1)})
                list.AddText(font, 40.f, ImVec2(at.x + offset.x, at.y + offset.y), IM_COL32(0, 0, 0, 200),
                             text.c_str());
            list.AddText(font, 40.f, at, color, text.c_str());
            if (marked) list.AddCallback(sdl::UiLayerEnd, nullptr);
        });
    }

    // The same frame drawn without layers.
    Picture Direct(int frames) {
        // The overlay reads this flag during the capture, so it is restored only once the frames
        // have run.
        marked = false;
        Picture picture = Capture(frames);
        marked = true;
        return picture;
    }

    // Gives the largest gap in a single channel, not a sum: one channel at 200 against 197 yields
    // 3, which already exceeds the tests' tolerance of 2.
    static int LargestDifference(const Picture& a, const Picture& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i)
            largest = std::max(largest, std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i])));
        return largest;
    }
    static int LitPixels(const Picture& p) {
        int lit = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (Brightness(p.At(x, y)) > 60) ++lit;
        return lit;
    }
};

TEST_F(UiLayersTest, TextKeptInALayerLooksAsDrawnDirectlyAndFollowsEveryChange) {
    const Picture direct = Direct(4);
    // Without enough bright pixels the comparisons below would also pass on frames that show no
    // text.
    ASSERT_GT(LitPixels(direct), 500);
    // The first frame draws the glyphs, the next ones show the layer.
    EXPECT_LE(LargestDifference(Capture(1), direct), 2);
    EXPECT_LE(LargestDifference(Capture(4), direct), 2);

    // The steps build on each other: first one digit changes, then only the colour, then the
    // wording together with the alpha.
    const struct {
        const char* text;
        ImU32 color;
    } changes[] = {{"SCORE 125", IM_COL32(255, 220, 40, 255)},
                   {"SCORE 125", IM_COL32(80, 255, 80, 255)},
                   {"WAVE 2", IM_COL32(80, 255, 80, 128)}};
    for (const auto& change : changes) {
        text = change.text;
        color = change.color;
        const Picture expected = Direct(1);
        // Not the layer of what was shown before, neither in the frame of the change nor once kept.
        EXPECT_LE(LargestDifference(Capture(1), expected), 2) << change.text;
        EXPECT_LE(LargestDifference(Capture(4), expected), 2) << change.text;
    }
}

}  // namespace
