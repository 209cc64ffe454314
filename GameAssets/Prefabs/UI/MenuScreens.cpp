// The main menu, the pause menu and the result screen.
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteLibrary.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Prefabs/SceneContent.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/Prefabs/UI/UiPulse.h"
#include "GameAssets/UI/GameFeelUI/Scripts/ResultFlourish.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"

using engine::GameObject;
using engine::IconKind;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;

namespace ui_screens {
namespace {

// A full-screen dark veil that takes every press, so nothing under a modal screen reacts.
void Shade(const UiFactory& ui, GameObject& window) {
    // Both callers add the shade before they build the panel, so the panel is a later sibling of
    // it in the same window.
    GameObject& shade = ui.Stretched("Shade", window);
    auto& image = shade.AddComponent<engine::Image>();
    image.Color = ui.Theme().Colors.Shade;
    image.RaycastTarget = true;
}

// A centred modal panel with an icon and a title along its top.
GameObject& ModalPanel(const UiFactory& ui, GameObject& window, Vec2 size, const std::string& title,
                       std::shared_ptr<const engine::Sprite> icon, Vec4 titleColor) {
    // One colour argument sets the tone of the whole dialog: the title and the icon take
    // titleColor as it is and the frame takes it at 0.55 alpha. The pause menu passes the accent
    // colour, the result screen the danger colour.
    const UiTheme& theme = ui.Theme();
    GameObject& panel = ui.Placed("Panel", window, {0.5f, 0.5f}, {0.f, 0.f}, size);
    ui.FramedPanel(panel, theme.Colors.Panel, WithAlpha(titleColor, 0.55f));
    GameObject& head = ui.Spanned("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -96.f, 0.f, 16.f});
    ui.Label(head, title, theme.Fonts.Title, titleColor).Outline = true;
    // A null icon is allowed and simply leaves the panel without one. The pointer is moved out
    // here, so icon must not be read after this line.
    if (icon) ui.IconAt("Icon", panel, std::move(icon), {0.5f, 1.f}, {0.f, 30.f}, 76.f, titleColor);
    return panel;
}

// Adds one counter to a bar that fills from right to left. `right` is the caller's running
// distance from the bar's right edge: it is read to place this counter and then advanced by the
// counter's width plus a gap of 10, so the order of the calls is the order on screen. The returned
// label is where the number is written later.
engine::Text& WalletCounter(const UiFactory& ui, GameObject& bar, const std::string& name, float& right,
                            float width, std::shared_ptr<const engine::Sprite> icon, Vec4 color) {
    engine::Text& label = ui.Counter(name, bar, {1.f, 0.5f}, {-right, 0.f}, width, std::move(icon), color);
    // The label sits inside the counter's own object, so the pivot is set on the label's parent.
    // With the pivot on the right edge, an offset of -right marks where the counter ends, and its
    // width extends to the left from there. With another pivot the sum below would no longer keep
    // neighbours apart.
    UiFactory::Rect(*label.gameObject().Parent()).Pivot = {1.f, 0.5f};
    right += width + 10.f;
    return label;
}

}  // namespace

// The panel hangs from the middle of the window's right edge, one margin in and 32 down, at the
// size the theme gives for sub-screens. The caller gets the panel back and places its own content
// in it; the leaderboard does so.
GameObject& SubScreenPanel(const UiFactory& ui, GameObject& window, const std::string& title,
                           std::shared_ptr<const engine::Sprite> icon) {
    const UiTheme& theme = ui.Theme();
    const float m = theme.Layout.Margin;
    GameObject& panel = ui.Placed("Panel", window, {1.f, 0.5f}, {-m, -32.f}, theme.Layout.SubScreenSize);
    // The panel takes presses so that the scene below does not.
    ui.FramedPanel(panel, theme.Colors.Panel, WithAlpha(theme.Colors.Accent, 0.5f)).RaycastTarget = true;
    // The left inset of 70 keeps the heading clear of the icon, which is placed 44 from the left
    // edge at size 44. The inset stays the same when no icon is given.
    GameObject& head = ui.Spanned("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {70.f, -56.f, 20.f, 8.f});
    ui.Label(head, title, theme.Fonts.Heading, theme.Colors.Text, TextAnchor::MiddleLeft).Outline = true;
    // This is the last use of icon, so it can be moved; a null one is skipped.
    if (icon) ui.IconAt("Icon", panel, std::move(icon), {0.f, 1.f}, {44.f, -32.f}, 44.f, theme.Colors.Accent);
    return panel;
}

// Lays out the window from top to bottom, binding each button to a MainMenuUI method as it is
// made. The labels and looks that the component needs later are kept as local references and
// handed over together by SetSceneRefs at the end.
MainMenuUI& BuildMainMenu(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    const float m = theme.Layout.Margin;
    // Built holds references, so binding it by value copies no widget: menu and window name the
    // live component and its window.
    auto [menu, window] = MakeWidget<MainMenuUI>(ui, root, "MainMenuUI");
    HoldMenuSceneRate(ui, window);

    GameObject& titleObject = ui.Placed("GameTitle", window, {0.f, 1.f}, {m + 4.f, -m + 6.f}, {560.f, 100.f});
    engine::Text& title = ui.Label(titleObject, theme.Text("gameTitle", "DEAD LANES"),
                                   theme.Fonts.Logo * 0.82f, theme.Colors.Accent, TextAnchor::MiddleLeft);
    title.Outline = true;
    title.Wrap = false;
    GameObject& taglineObject =
        ui.Placed("Tagline", window, {0.f, 1.f}, {m + 8.f, -m - 88.f}, {theme.Layout.MenuColumnWidth, 60.f});
    ui.Label(taglineObject, theme.Text("tagline", "HOLD THE LANES. SURVIVE THE NIGHT."), theme.Fonts.Small,
             theme.Colors.Warning, TextAnchor::MiddleLeft)
        .Outline = true;

    // The wallet along the upper right edge.
    GameObject& wallet = ui.Placed("Wallet", window, {1.f, 1.f}, {-m, -m}, {640.f, theme.Layout.ChipHeight});
    // Starts at the bar's right edge and grows with each call. The counters are placed at 0, 0 +
    // 120 + 10 = 130, 130 + 130 + 10 = 270 and 270 + 130 + 10 = 410. Money, the last and widest,
    // therefore ends at 410 + 190 = 600, inside the bar's 640. A further counter or a larger width
    // needs a wider bar.
    float right = 0.f;
    engine::Text& boxes = WalletCounter(ui, wallet, "LootBoxes", right, 120.f, theme.Icon(IconKind::LootBox),
                                        theme.Colors.Warning);
    engine::Text& hammers = WalletCounter(ui, wallet, "Hammers", right, 130.f, theme.Icon(IconKind::Hammer),
                                          theme.Colors.Warning);
    engine::Text& grenades = WalletCounter(ui, wallet, "Grenades", right, 130.f,
                                           theme.Icon(IconKind::Grenade), theme.Colors.Accent);
    engine::Text& money =
        WalletCounter(ui, wallet, "Money", right, 190.f, theme.Icon(IconKind::Coin), theme.Colors.Gold);

    // The column of sub-screen buttons and the start button below them, left of the sub-screens' area.
    const float columnWidth = theme.Layout.MenuColumnWidth;
    const float h = theme.Layout.ButtonHeight;
    // The height fits three buttons with two gaps of 20. With h = 80 it is 280, and the buttons
    // start at 0, -100 and -200, so the last one ends at -280. A fourth button would need another
    // h + 20 here.
    GameObject& column = ui.Placed("Buttons", window, {0.f, 0.5f}, {m, 18.f}, {columnWidth, 3.f * h + 40.f});
    const Vec2 size{columnWidth, h};
    // The caption is left empty because the two looks below bring their own icon and text.
    engine::Button& shop = ui.CaptionButton("ShopButton", column, {0.f, 1.f}, {0.f, 0.f}, size,
                                            theme.Colors.Neutral, "", Call(menu, &MainMenuUI::ShowGameShop));
    // The shop button's two looks: closed (plain) and open (lit in the accent colour).
    GameObject& closedLook = ui.Stretched("InActive", shop.gameObject());
    GameObject& openLook = ui.Stretched("Active", shop.gameObject());
    for (GameObject* look : {&closedLook, &openLook}) {
        const bool open = look == &openLook;
        // Only the open look gets a face of its own, which covers the button's neutral one. The
        // closed look adds just an icon and a caption, so the button's own face shows behind them.
        if (open) {
            auto& face = look->AddComponent<engine::Image>();
            face.Sprite = theme.ButtonSprite;
            face.Type = engine::ImageType::Sliced;
            face.Color = theme.Colors.Accent;
            // The face lies over the button, so it must not take the press in the button's place.
            face.RaycastTarget = false;
        }
        const Vec4 ink = open ? theme.Colors.TextDark : theme.Colors.Text;
        ui.IconAt("Icon", *look, theme.Icon(open ? IconKind::Close : IconKind::Coin), {0.f, 0.5f},
                  {44.f, 3.f}, 44.f, open ? ink : theme.Colors.Gold);
        GameObject& captionObject =
            ui.Spanned("Caption", *look, {0.f, 0.f}, {1.f, 1.f}, {70.f, 6.f, 10.f, 0.f});
        ui.Label(captionObject, theme.Text("shop", "SHOP"), theme.Fonts.Button, ink);
    }
    // The menu starts with the shop shown as closed. Both looks go to the component through
    // SetSceneRefs, and exactly one of them is active at this point.
    openLook.SetActive(false);
    ui.CaptionButton("SkinsButton", column, {0.f, 1.f}, {0.f, -(h + 20.f)}, size, theme.Colors.Neutral,
                     theme.Text("skins", "SKINS"), Call(menu, &MainMenuUI::OpenSkinShop),
                     theme.Icon(IconKind::Shield));
    ui.CaptionButton("LeaderboardButton", column, {0.f, 1.f}, {0.f, -2.f * (h + 20.f)}, size,
                     theme.Colors.Neutral, theme.Text("leaderboard", "LEADERBOARD"),
                     Call(menu, &MainMenuUI::ShowLeaderBoard), theme.Icon(IconKind::Trophy));

    // Anchored to the window's bottom left corner, unlike the column, which hangs from the middle
    // of the left edge. The settings button's offset repeats this button's m + 20 and h * 1.35, so
    // the three values have to change together.
    engine::Button& play =
        ui.CaptionButton("PlayButton", window, {0.f, 0.f}, {m, m + 20.f}, {columnWidth, h * 1.35f},
                         theme.Colors.Accent, theme.Text("play", "PLAY"), Call(menu, &MainMenuUI::StartGame),
                         theme.Icon(IconKind::Play), theme.Colors.TextDark);
    // The caption is looked up among the button's children and may not be found, in which case the
    // size is left alone.
    if (auto* caption = play.gameObject().GetComponentInChildren<engine::Text>())
        caption->FontSize = theme.Fonts.Title * 0.8f;
    auto& pulse = play.gameObject().AddComponent<UiPulse>();
    pulse.Amount = 0.04f;
    pulse.Frequency = 0.8f;

    // Between the play button and the column, clear of both on narrow screens too.
    SettingsButton(ui, window, {0.f, 0.f}, {m, m + 20.f + h * 1.35f + 12.f}, {columnWidth, 60.f});

    GameObject& versionObject = ui.Placed("Version", window, {1.f, 0.f}, {-m, 8.f}, {420.f, 30.f});
    engine::Text& version = ui.Label(versionObject, "Version :", theme.Fonts.Small, theme.Colors.TextDim,
                                     TextAnchor::MiddleRight, false);

    // The values are matched by position, and this order is not the order in which the labels were
    // made. Five of them are pointers to engine::Text, so the compiler is unlikely to notice two
    // that are swapped.
    menu.SetSceneRefs({&money, &grenades, &version, &hammers, &boxes, &openLook, &closedLook});
    return menu;
}

// The shade goes in before the panel, and the three buttons are children of the panel. Resume and
// leave call the component directly, while the settings button comes from the shared
// SettingsButton builder.
PauseMenuUI& BuildPauseMenu(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    auto [pause, window] = MakeWidget<PauseMenuUI>(ui, root, "PauseMenuUI");
    HoldMenuSceneRate(ui, window);
    Shade(ui, window);
    GameObject& panel = ModalPanel(ui, window, {540.f, 500.f}, theme.Text("paused", "PAUSED"),
                                   theme.Icon(IconKind::Pause), theme.Colors.Accent);
    const Vec2 size{400.f, theme.Layout.ButtonHeight};
    // One step is a button's height plus 24. With a height of 80 the step is 104, which puts the
    // buttons at 40, -64 and -168 from the panel's centre.
    const float gap = size.y + 24.f;
    ui.CaptionButton("ResumeButton", panel, {0.5f, 0.5f}, {0.f, 40.f}, size, theme.Colors.Accent,
                     theme.Text("resume", "RESUME"), Call(pause, &PauseMenuUI::HideWidget),
                     theme.Icon(IconKind::Play), theme.Colors.TextDark);
    SettingsButton(ui, panel, {0.5f, 0.5f}, {0.f, 40.f - gap}, size);
    ui.CaptionButton("MenuButton", panel, {0.5f, 0.5f}, {0.f, 40.f - 2.f * gap}, size, theme.Colors.Danger,
                     theme.Text("leave", "LEAVE GAME"), Call(pause, &PauseMenuUI::GoToMenu),
                     theme.Icon(IconKind::Close));
    return pause;
}

// The parts of this screen go to two components: GameResultUI gets the score, money, high score
// and save notice labels, and ResultFlourish gets the wave label and the badge. Unlike the other
// two menus here, this window gets no frame rate hold.
GameResultUI& BuildResult(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    auto [result, window] = MakeWidget<GameResultUI>(ui, root, "GameResultUI");
    Shade(ui, window);
    GameObject& panel = ModalPanel(ui, window, {640.f, 520.f}, theme.Text("gameOver", "GAME OVER"),
                                   theme.Icon(IconKind::Skull), theme.Colors.Danger);

    GameObject& scoreObject = ui.Placed("Score", panel, {0.5f, 1.f}, {0.f, -130.f}, {580.f, 56.f});
    // The zero texts here and below are what the labels hold until a component writes to them.
    engine::Text& score = ui.Label(scoreObject, "Your score : 0", theme.Fonts.Heading, theme.Colors.Text);

    GameObject& moneyRow = ui.Placed("Money", panel, {0.5f, 1.f}, {0.f, -206.f}, {580.f, 76.f});
    ui.Panel(moneyRow, theme.Colors.Chip);
    ui.IconAt("Coin", moneyRow, theme.Icon(IconKind::Coin), {0.5f, 0.5f}, {-110.f, 0.f}, 56.f,
              theme.Colors.Gold);
    // The row is laid out around its centre: this caption ends 150 left of it, the coin is placed
    // at -110 and the amount starts at -70. That leaves 40 on either side of the coin's position,
    // so moving one of the three means moving the others.
    GameObject& earnedObject =
        ui.Spanned("Earned", moneyRow, {0.f, 0.f}, {0.5f, 1.f}, {16.f, 0.f, 150.f, 0.f});
    ui.Label(earnedObject, theme.Text("sessionMoney", "EARNED"), theme.Fonts.Small, theme.Colors.TextDim,
             TextAnchor::MiddleLeft);
    GameObject& amountObject =
        ui.Spanned("Amount", moneyRow, {0.5f, 0.f}, {1.f, 1.f}, {-70.f, 0.f, 16.f, 0.f});
    engine::Text& money =
        ui.Label(amountObject, "0", theme.Fonts.Title * 0.8f, theme.Colors.Gold, TextAnchor::MiddleLeft);

    GameObject& bestObject = ui.Placed("HighScore", panel, {0.5f, 1.f}, {20.f, -300.f}, {540.f, 44.f});
    engine::Text& best = ui.Label(bestObject, "Your high score : 0", theme.Fonts.Body, theme.Colors.Gold);
    ui.IconAt("Trophy", panel, theme.Icon(IconKind::Trophy), {0.5f, 1.f}, {-250.f, -322.f}, 40.f,
              theme.Colors.Gold);

    engine::Button& menuButton = ui.CaptionButton(
        "MenuButton", panel, {0.5f, 0.f}, {0.f, 36.f}, {420.f, theme.Layout.ButtonHeight},
        theme.Colors.Accent, theme.Text("toMenu", "MAIN MENU"), Call(result, &GameResultUI::GoToMenu),
        theme.Icon(IconKind::Play), theme.Colors.TextDark);
    auto& pulse = menuButton.gameObject().AddComponent<UiPulse>();
    pulse.Amount = 0.04f;

    GameObject& noticeObject = ui.Placed("SaveNotice", panel, {0.5f, 1.f}, {0.f, -396.f}, {580.f, 36.f});
    engine::Text& notice = ui.Label(noticeObject, "", theme.Fonts.Small, theme.Colors.Danger);
    // The notice starts empty and hidden, so the screen shows no trace of it until it is
    // activated.
    noticeObject.SetActive(false);

    // Made after the notice but placed above it: from the panel's top the order is high score at
    // -300, this line at -352 and the notice at -396.
    GameObject& waveObject = ui.Placed("WaveReached", panel, {0.5f, 1.f}, {0.f, -352.f}, {540.f, 40.f});
    engine::Text& wave = ui.Label(waveObject, "", theme.Fonts.Small, theme.Colors.TextDim);
    // The offset of 40 above the panel's top right corner makes the badge stick out over the
    // frame.
    GameObject& badge = ui.Placed("NewHighScore", panel, {1.f, 1.f}, {-110.f, 40.f}, {330.f, 62.f});
    ui.FramedPanel(badge, theme.Colors.Danger, theme.Colors.Gold);
    GameObject& badgeTextObject = ui.Stretched("Caption", badge);
    engine::Text& badgeText =
        ui.Label(badgeTextObject, "NEW HIGH SCORE!", theme.Fonts.Body, theme.Colors.Gold);
    badgeText.Outline = true;
    badgeText.Wrap = false;
    auto& badgePulse = badge.AddComponent<UiPulse>();
    badgePulse.Amount = 0.1f;
    badgePulse.Frequency = 2.f;
    // Added to the holder that carries GameResultUI, not to the window, so hiding the window does
    // not deactivate it. It also receives the result component itself, along with the high score
    // sound.
    result.gameObject().AddComponent<ResultFlourish>().SetSceneRefs(
        {&result, &wave, &badge, SceneContent::Sound(ui.World(), GameSound::HighScore)});

    result.SetSceneRefs({&score, &money, &best, &notice});
    return result;
}

}  // namespace ui_screens
