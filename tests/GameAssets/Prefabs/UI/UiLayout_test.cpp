// Every screen of the game at the window and phone sizes it must fit: each visible text inside the screen,
// wide enough for its words when it does not wrap, and clear of every other text shown with it.

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Scripts/TestDataDirectory.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUIShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxShowEventArgs.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUIEventArgs.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Bold capitals of the UI font run about this share of the font size wide, digits and lower case less.
constexpr float GLYPH_WIDTH = 0.66f;
// Slack against rounding: edges that touch, or texts that share two pixels or less, still count as
// apart and as on the screen.
constexpr float TOLERANCE = 2.f;  // screen pixels

// An axis-aligned rectangle in screen pixels with y growing upwards, so top is the larger number.
// WordsOf builds it and ExpectLaidOut checks it against the screen edges and the other boxes.
struct Box {
    float left, bottom, right, top;
    // Counts only when the boxes share more than TOLERANCE on both axes. Beside a box that ends at
    // 100, one starting at 98 passes, as 98 + 2 is not below 100, while one starting at 97
    // overlaps it if their heights meet too.
    bool Overlaps(const Box& o) const {
        return left + TOLERANCE < o.right && o.left + TOLERANCE < right && bottom + TOLERANCE < o.top &&
               o.bottom + TOLERANCE < top;
    }
};

// Where the words of a label land: its font's line height, the estimated width of its longest line, placed
// in its rectangle by its alignment (wrapping labels fill their width).
Box WordsOf(const engine::Text& text, const engine::Rect& rect, float scale, float& estimatedWidth) {
    std::istringstream lines(text.GetText());
    std::string line;
    std::size_t longest = 0;
    int count = 0;
    // Only line breaks in the text itself start a new line here. An empty text gives no line at
    // all, which the max with 1 below turns into the height of one.
    while (std::getline(lines, line)) {
        // The length is in bytes, so a character outside ASCII adds more than one and widens the
        // estimate.
        longest = std::max(longest, line.size());
        ++count;
    }
    // Eight characters at font size 20 and scale 1.5 give 8 × 20 × 0.66 × 1.5 = 158.4 pixels. The
    // caller gets this width before it is limited to the rectangle, so it can tell when a label is
    // too narrow.
    estimatedWidth = static_cast<float>(longest) * text.FontSize * GLYPH_WIDTH * scale;
    const float width = text.Wrap ? std::min(estimatedWidth, rect.Width) : estimatedWidth;
    const float height = text.FontSize * scale * static_cast<float>(std::max(count, 1));
    // Relies on the alignment values running row by row from the upper left, three to a row: 5
    // gives column 2 and row 1, so right-aligned at middle height. Reordering that enum would
    // misplace the boxes without any compile error.
    const int anchor = static_cast<int>(text.Alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // A centred text spreads evenly to both sides: in a rectangle at 100 that is 200 wide, words
    // 80 wide start at 160, and words 240 wide start at 80, outside the rectangle.
    const float left = column == 0   ? rect.X
                       : column == 1 ? rect.X + (rect.Width - width) * 0.5f
                                     : rect.X + rect.Width - width;
    // For the middle row, a rectangle from 10 to 70 with words 20 high gives a top of 10 + (60 +
    // 20) / 2 = 50 and a bottom of 30, which leaves 20 free on either side.
    const float top = row == 0   ? rect.Y + rect.Height
                      : row == 1 ? rect.Y + (rect.Height + height) * 0.5f
                                 : rect.Y + height;
    return {left, top - height, left + width, top};
}

class UiLayoutTest : public ::testing::TestWithParam<Vec2> {
protected:
    // The size parameter is set before gtest constructs the fixture, so the backend can take it
    // here. World is declared ahead of Backend and therefore exists by then.
    UiLayoutTest()
        : Backend(World, 1.f / 60.f, static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)) {
        UiSceneInputs inputs;
        inputs.Goods = ShopCatalog::ReadGoods(Data);
        inputs.Skins = ShopCatalog::ReadSkins(Data);
        Screens = BuildGameScreens(World, Data, inputs);
        Profile->AddMoney(126);
        Profile->AddGrenades(3);
        Backend.StepFrame();
        // High values make the counters long, which is the harder case for labels that do not
        // wrap.
        Session->IncreaseWave(12);
        Session->IncreaseScore(123450);
        Session->IncreaseMoney(98765);
    }

    // Closes what the previous case left open, so its texts are not measured together with the
    // next screen. A screen added to the table below must also be listed here.
    void HideAll() {
        for (UIWidget* widget : std::vector<UIWidget*>{
                 Screens.Hud, Screens.WaveBreak, Screens.MainMenu, Screens.GoodsShop, Screens.SkinsShop,
                 Screens.Leaderboard, Screens.Pause, Screens.LootBox, Screens.Result})
            if (widget->IsActive()) widget->HideWidget();
        // The pause screen stops the clock, and a scale left at 0 would carry over into the cases
        // after it.
        World.Time().SetTimeScale(1.f);
    }
    void ShowMenu() {
        auto args = std::make_shared<MainMenuUIShowEventAction>();
        args->PlayerData = Profile;
        Screens.Manager->ShowWidget<MainMenuUI>(args);
    }
    void ShowHud() {
        auto args = std::make_shared<ControlButtonUIShowEventArgs>();
        args->GameInfo = Session;
        Screens.Manager->ShowWidget<ControlButtonUI>(args);
    }

    // Texts shown now, each with the screen it belongs to.
    struct Shown {
        // Holds the object's name and its words together, so that a failure message tells apart
        // labels whose objects share a name.
        std::string name;
        // Borrowed from the world; valid as long as the text object lives, which covers one
        // ExpectLaidOut call.
        const engine::Text* text;
        engine::Rect rect;
    };
    std::vector<Shown> VisibleTexts() const {
        std::vector<Shown> shown;
        for (const engine::Text* text : World.FindObjectsOfType<engine::Text>()) {
            // Texts that are switched off, empty or almost transparent cannot clash with anything
            // a player sees, so they are left out. An alpha of 0.04 is skipped, one of 0.05 is
            // measured.
            if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->Color.a < 0.05f) continue;
            const auto* rect = text->GetComponent<engine::RectTransform>();
            if (rect == nullptr) continue;
            shown.push_back(
                {text->gameObject().Name() + " \"" + text->GetText() + "\"", text, rect->ScreenRect()});
        }
        return shown;
    }

    // Looked at once the screen's opening animations have settled.
    void ExpectLaidOut(const std::string& screen) {
        // Thirty frames of 1/60 s make half a second.
        Backend.StepFrames(30);
        const Vec2 size = GetParam();
        // Font sizes are in canvas units while ScreenRect is already in pixels, so only the font
        // is multiplied by this factor.
        const float scale = Screens.Canvas->ScaleFactor();
        const std::vector<Shown> shown = VisibleTexts();
        // Without this check a screen that failed to open would pass, as there would be nothing to
        // measure. The assert leaves only this function, so the test goes on to the next screen.
        ASSERT_FALSE(shown.empty()) << screen;
        // Setting the variable to anything, even to nothing, prints each label's rectangle and its
        // font size in pixels.
        if (std::getenv("DEADLANES_LAYOUT_DUMP") != nullptr)
            for (const Shown& s : shown)
                std::printf("%s %s: %.0f,%.0f %.0fx%.0f font %.1f\n", screen.c_str(), s.name.c_str(),
                            s.rect.X, s.rect.Y, s.rect.Width, s.rect.Height, s.text->FontSize * scale);
        std::vector<Box> boxes;
        for (const Shown& s : shown) {
            float estimated = 0.f;
            const Box box = WordsOf(*s.text, s.rect, scale, estimated);
            // Kept in the same order as shown, because the overlap messages below look up both
            // names by box index.
            boxes.push_back(box);
            EXPECT_TRUE(box.left >= -TOLERANCE && box.bottom >= -TOLERANCE &&
                        box.right <= size.x + TOLERANCE && box.top <= size.y + TOLERANCE)
                << screen << ": " << s.name << " runs off the screen";
            // Wrapping labels may be longer than their rectangle, as they break into lines. The
            // others get 8 pixels of slack, since the width is only an estimate.
            if (!s.text->Wrap) {
                EXPECT_LE(estimated, s.rect.Width + TOLERANCE * 4.f) << screen << ": " << s.name << " is cut";
            }
        }
        // Starting j after i compares each pair once and never a box with itself.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j]))
                    << screen << ": " << shown[i].name << " overlaps " << shown[j].name;
    }

    // Declaration order matters: Backend is constructed from World, and Session below from
    // Profile, so each must follow what it uses.
    engine::World World{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    engine::HeadlessBackend Backend;
    DesignData Data;
    UiScreens Screens;
    std::shared_ptr<Player> Profile = std::make_shared<Player>();
    std::shared_ptr<GameInfo> Session = std::make_shared<GameInfo>(Profile);
};

TEST_P(UiLayoutTest, EveryScreenFits) {
    // Each entry opens its screen from a state where everything listed in HideAll is closed, so it
    // must first show whatever lies beneath it.
    const struct {
        const char* name;
        std::function<void()> show;
    } screens[] = {
        {"main menu", [&] { ShowMenu(); }},
        {"goods shop",
         [&] {
             ShowMenu();
             Screens.MainMenu->ShowGameShop();
         }},
        {"skins shop",
         [&] {
             ShowMenu();
             Screens.MainMenu->OpenSkinShop();
         }},
        {"leaderboard",
         [&] {
             ShowMenu();
             Screens.MainMenu->ShowLeaderBoard();
         }},
        {"hud", [&] { ShowHud(); }},
        {"wave break",
         [&] {
             // The HUD stays up under the wave break, so the texts of both are checked against
             // each other.
             ShowHud();
             auto args = std::make_shared<PrepareForWaveUIEventArgs>();
             args->GameInfo = Session;
             // Longer than the half second that ExpectLaidOut lets pass, so the countdown is still
             // running when the labels are measured.
             args->TimeOut = 5.f;
             // Brings up the repair offer, which adds its labels to the check.
             args->HasBrokenBarricades = true;
             Screens.Manager->ShowWidget<PrepareForWaveUI>(args);
         }},
        {"pause",
         [&] {
             ShowHud();
             Screens.Hud->OnPauseButtonClick();
         }},
        {"loot box",
         [&] {
             Session->IncreaseLootBoxes(2);
             auto args = std::make_shared<LootBoxShowEventArgs>();
             args->GameInfo = Session;
             Screens.Manager->ShowWidget<LootBoxUI>(args);
         }},
        {"result",
         [&] {
             auto args = std::make_shared<GameResultShowEventArgs>();
             args->GameInfo = Session;
             Screens.Manager->ShowWidget<GameResultUI>(args);
         }},
    };
    // All cases share one world, profile and session, so changes such as the added loot boxes stay
    // for the screens that follow.
    for (const auto& s : screens) {
        HideAll();
        s.show();
        ExpectLaidOut(s.name);
    }
}

// 16:9, 4:3, phones held sideways (19.5:9) and upright (9:19.5), each from its smallest size to 4K, and two
// sizes players reported (900×600, 500×700).
INSTANTIATE_TEST_SUITE_P(Sizes, UiLayoutTest,
                         ::testing::Values(Vec2{640.f, 360.f}, Vec2{1280.f, 720.f}, Vec2{1920.f, 1080.f},
                                           Vec2{3840.f, 2160.f}, Vec2{640.f, 480.f}, Vec2{1024.f, 768.f},
                                           Vec2{2880.f, 2160.f}, Vec2{900.f, 600.f}, Vec2{780.f, 360.f},
                                           Vec2{2340.f, 1080.f}, Vec2{3840.f, 1772.f}, Vec2{360.f, 780.f},
                                           Vec2{1080.f, 2340.f}, Vec2{1772.f, 3840.f}, Vec2{500.f, 700.f}),
                         [](const ::testing::TestParamInfo<Vec2>& size) {
                             // Gtest accepts only letters, digits and underscores in these names
                             // and needs each to be unique, hence whole numbers joined by an x, as
                             // in 640x360.
                             return std::to_string(static_cast<int>(size.param.x)) + "x" +
                                    std::to_string(static_cast<int>(size.param.y));
                         });

}  // namespace
