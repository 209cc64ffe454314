// The loot-box screen and the leaderboard.
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteLibrary.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Rewards/LootBoxOdds.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/Prefabs/UI/UiArt.h"
#include "GameAssets/Prefabs/UI/UiPulse.h"
#include "GameAssets/UI/Common/Scripts/BlinkText.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"
#include "GameAssets/UI/HighScoreUI/Scripts/LeaderBoardItem.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"

using engine::GameObject;
using engine::IconKind;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;

namespace ui_screens {
namespace {

// Only the height holds everywhere. In the leaderboard, the grid's cells and the player's row take
// their width from the sub-screen panel and reuse y, so x is just the size a row is created with.
constexpr Vec2 ROW_SIZE{820.f, 60.f};

// Both kinds of row share one layout and one LeaderBoardItem; playerRow changes the object's name,
// the background and the badge colour. The row is created in the world without a parent, and
// whoever instantiates the template decides where it goes.
GameObject& BuildRow(const UiFactory& ui, bool playerRow) {
    const UiTheme& theme = ui.Theme();
    GameObject& row = ui.World().CreateObject(playerRow ? "PlayerRow" : "LeaderboardRow");
    row.AddComponent<engine::RectTransform>().SizeDelta = ROW_SIZE;
    if (playerRow)
        ui.FramedPanel(row, WithAlpha(theme.Colors.AccentDark, 0.9f), theme.Colors.Accent);
    else
        ui.Panel(row, theme.Colors.PanelLight);
    GameObject& badge = ui.Placed("Badge", row, {0.f, 0.5f}, {12.f, 0.f}, {46.f, 46.f});
    ui.Picture(badge, engine::SpriteLibrary::Circle(64), playerRow ? theme.Colors.Accent : theme.Colors.Gold);
    GameObject& placeObject = ui.Stretched("Place", badge);
    UiFactory::Rect(placeObject).AnchoredPosition = {0.f, 2.f};
    engine::Text& place = ui.Label(placeObject, "1", theme.Fonts.Body, theme.Colors.TextDark);
    // The name's area reaches to 0.7 of the width and the score's starts at 0.6, so they overlap.
    // In a row 820 wide that is the strip from 492 to 574. The name is aligned left and the score
    // right, so they meet only when the texts are long.
    GameObject& nameObject = ui.Spanned("Name", row, {0.f, 0.f}, {0.7f, 1.f}, {78.f, 0.f, 0.f, 0.f});
    engine::Text& name =
        ui.Label(nameObject, "", theme.Fonts.Body, theme.Colors.Text, TextAnchor::MiddleLeft);
    GameObject& scoreObject = ui.Spanned("Score", row, {0.6f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 60.f, 0.f});
    engine::Text& score =
        ui.Label(scoreObject, "0", theme.Fonts.Body, theme.Colors.Gold, TextAnchor::MiddleRight);
    ui.IconAt("Star", row, theme.Icon(IconKind::Star), {1.f, 0.5f}, {-32.f, 0.f}, 34.f, theme.Colors.Gold);
    auto& item = row.AddComponent<LeaderBoardItem>();
    item.SetSceneRefs({&name, &score, &place});
    return row;
}

}  // namespace

engine::Template LeaderboardRowTemplate(const std::shared_ptr<const UiTheme>& theme, bool playerRow) {
    return engine::Template(playerRow ? "PlayerRow" : "LeaderboardRow",
                            [theme, playerRow](engine::World& world) -> GameObject& {
                                const UiFactory ui(world, theme);
                                return BuildRow(ui, playerRow);
                            });
}

// The rows of the list are not made here: the component receives a row template and the list to
// put them in. Only the player's row is created up front, outside the list, at the bottom of the
// panel.
HighScoreUI& BuildLeaderboard(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    auto [board, window] = MakeWidget<HighScoreUI>(ui, root, "HighScoreUI");
    HoldMenuSceneRate(ui, window);
    GameObject& panel = SubScreenPanel(ui, window, theme.Text("leaderboardTitle", "TOP SURVIVORS"),
                                       theme.Icon(IconKind::Trophy));
    const float width = theme.Layout.SubScreenSize.x - 80.f;
    // Room for five rows: 5 * (60 + 10) = 350, while five rows with four gaps between them need
    // 340.
    GameObject& list =
        ui.Placed("List", panel, {0.5f, 1.f}, {0.f, -76.f}, {width, 5.f * (ROW_SIZE.y + 10.f)});
    auto& grid = list.AddComponent<engine::GridLayoutGroup>();
    grid.ConstraintCount = 1;
    // Each cell is as wide as the list, so the rows stack in a single column.
    grid.CellSize = {width, ROW_SIZE.y};
    grid.Spacing = {0.f, 10.f};

    GameObject& divider = ui.Placed("Divider", panel, {0.5f, 0.f}, {0.f, 118.f}, {width, 3.f});
    ui.Panel(divider, WithAlpha(theme.Colors.Accent, 0.4f));
    // Instantiate can return null. The placing is then skipped and the component is handed a null
    // player row.
    GameObject* player = ui.World().Instantiate(LeaderboardRowTemplate(ui.ThemePtr(), true), &panel);
    if (player != nullptr) {
        auto& rect = UiFactory::Rect(*player);
        rect.PlaceAt({0.5f, 0.f}, {0.f, 30.f}, {width, ROW_SIZE.y + 8.f});
        // With the pivot on the bottom edge, the offset of 30 is the gap under the row. The row is
        // 60 + 8 = 68 high, so it ends at 98, below the divider at 118.
        rect.Pivot = {0.5f, 0.f};
        player->SetActive(false);
    }
    board.SetSceneRefs({LeaderboardRowTemplate(ui.ThemePtr(), false), player, &list});
    return board;
}

// The closed box, the money and the grenade share one spot on the panel, and only the box is
// active at first. The reward text is empty and the close button hidden, so the screen opens with
// just the box to press.
LootBoxUI& BuildLootBox(const UiFactory& ui, GameObject& root, const DesignData& data) {
    const UiTheme& theme = ui.Theme();
    auto [loot, window] = MakeWidget<LootBoxUI>(ui, root, "LootBoxUI");
    GameObject& shade = ui.Stretched("Shade", window);
    auto& shadeImage = shade.AddComponent<engine::Image>();
    shadeImage.Color = theme.Colors.Shade;

    GameObject& panel = ui.Placed("Panel", window, {0.5f, 0.5f}, {0.f, 0.f}, {660.f, 580.f});
    ui.FramedPanel(panel, theme.Colors.Panel, WithAlpha(theme.Colors.Warning, 0.6f));
    GameObject& titleObject = ui.Spanned("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -84.f, 0.f, 14.f});
    ui.Label(titleObject, theme.Text("lootTitle", "LOOT BOX"), theme.Fonts.Title, theme.Colors.Warning)
        .Outline = true;
    GameObject& countObject =
        ui.Spanned("BoxesLeft", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -126.f, 0.f, 84.f});
    engine::Text& boxesLeft = ui.Label(countObject, "Boxes left 1", theme.Fonts.Body, theme.Colors.TextDim);

    // The glow, the box and both rewards use this one position, so a reward appears exactly where
    // the box was.
    const Vec2 stageAt{0.f, 30.f};
    GameObject& glow = ui.Placed("Glow", panel, {0.5f, 0.5f}, stageAt, {420.f, 420.f});
    ui.Picture(glow, theme.SoftGlow, WithAlpha(theme.Colors.Gold, 0.55f));
    auto& glowPulse = glow.AddComponent<UiPulse>();
    glowPulse.Amount = 0.15f;
    glowPulse.Frequency = 0.7f;

    // The closed box is itself the button that opens it.
    GameObject& box = ui.Placed("BoxGfx", panel, {0.5f, 0.5f}, stageAt, {240.f, 240.f});
    engine::Image& boxImage = ui.Picture(box, ui_art::LootChest());
    // The image has to take presses, since it is the only graphic the button on this object has.
    boxImage.RaycastTarget = true;
    auto& boxButton = box.AddComponent<engine::Button>();
    boxButton.TargetGraphic = &boxImage;
    boxButton.OnClick.AddListener(Call(loot, &LootBoxUI::OnBoxClick));
    auto& boxPulse = box.AddComponent<UiPulse>();
    boxPulse.Amount = 0.05f;
    boxPulse.Frequency = 1.5f;
    boxPulse.Bob = 8.f;
    // A child of the box, so the hint disappears together with it.
    GameObject& tapObject = ui.Placed("TapHint", box, {0.5f, 0.f}, {0.f, -56.f}, {400.f, 40.f});
    engine::Text& tap =
        ui.Label(tapObject, theme.Text("tapToOpen", "TAP TO OPEN"), theme.Fonts.Body, theme.Colors.Text);
    tap.Outline = true;
    const engine::Json& blink = theme.Section("blink");
    // The blinking runs on the holder, not on the label, so the component stays active while the
    // box and its hint are hidden.
    loot.gameObject().AddComponent<BlinkText>().SetSceneRefs(
        {&tap, design::Color(blink, "from", theme.Colors.Text),
         design::Color(blink, "to", theme.Colors.Accent), design::Float(blink, "speed", 1.4f), true});

    GameObject& moneyRoot = ui.Placed("MoneyRoot", panel, {0.5f, 0.5f}, stageAt, {220.f, 220.f});
    ui.Picture(moneyRoot, theme.Icon(IconKind::Coin), theme.Colors.Gold);
    // The smaller coins are children of the large one, so activating MoneyRoot alone shows or
    // hides the whole pile.
    ui.IconAt("Coin2", moneyRoot, theme.Icon(IconKind::Coin), {0.f, 0.f}, {20.f, 40.f}, 110.f,
              theme.Colors.Gold);
    ui.IconAt("Coin3", moneyRoot, theme.Icon(IconKind::Coin), {1.f, 0.f}, {-16.f, 50.f}, 90.f,
              theme.Colors.Gold);
    moneyRoot.SetActive(false);
    GameObject& grenadeRoot = ui.Placed("GrenadeRoot", panel, {0.5f, 0.5f}, stageAt, {240.f, 240.f});
    ui.Picture(grenadeRoot, ui_art::Good(ui_art::GoodPicture::Grenade, 256));
    grenadeRoot.SetActive(false);

    // Both vertical anchors lie on the panel's bottom edge, so the offsets alone give the height:
    // from 126 to 186 above the edge, 60 in all. The last value is negative because it reaches
    // above its anchor.
    GameObject& rewardObject =
        ui.Spanned("Reward", panel, {0.f, 0.f}, {1.f, 0.f}, {20.f, 126.f, 20.f, -186.f});
    engine::Text& reward = ui.Label(rewardObject, "", theme.Fonts.Heading, theme.Colors.Text);
    reward.Outline = true;

    engine::Button& close =
        ui.CaptionButton("ButtonClose", panel, {0.5f, 0.f}, {0.f, 28.f}, {380.f, theme.Layout.ButtonHeight},
                         theme.Colors.Accent, theme.Text("collect", "COLLECT"), Call(loot, &LootBoxUI::Close),
                         theme.Icon(IconKind::Check), theme.Colors.TextDark);
    // Makes the offset of 28 the gap between the panel's bottom edge and the button's lower edge.
    UiFactory::Rect(close.gameObject()).Pivot = {0.5f, 0.f};
    close.gameObject().SetActive(false);

    LootBoxUI::SceneRefs refs;
    refs.BoxGfx = &box;
    refs.GrenadeRoot = &grenadeRoot;
    refs.MoneyRoot = &moneyRoot;
    refs.ButtonClose = &close.gameObject();
    // Root is the panel and not the window, so the shade, a sibling of the panel, lies outside it.
    refs.Root = &panel;
    // Works on the same struct that goes to the component, so it has to run before SetSceneRefs.
    LootBoxOdds::Apply(data, refs);
    refs.BoxesCount = &boxesLeft;
    refs.RewardText = &reward;
    loot.SetSceneRefs(refs);
    return loot;
}

}  // namespace ui_screens
