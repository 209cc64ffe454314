// The goods shop with its card template, and the skins shop.
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteLibrary.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Prefabs/Audio/FeelSounds.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/Prefabs/UI/UiArt.h"
#include "GameAssets/UI/GameFeelUI/Scripts/DeniedShake.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopGood.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinCard.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinInfo.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

#include <algorithm>

using engine::GameObject;
using engine::IconKind;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;

namespace ui_screens {
namespace {

// The values double as indices into the counts array in BuildGoodsShop, so a new shelf needs a
// larger array there.
enum class Shelf { Weapons, Fences, Traps, Supplies };

// A category without a case of its own goes to the weapons shelf.
Shelf ShelfOf(GoodCategory category) {
    switch (category) {
        case GoodCategory::BarricadeFence:
            return Shelf::Fences;
        case GoodCategory::BarricadeTrap:
            return Shelf::Traps;
        case GoodCategory::Consumables:
            return Shelf::Supplies;
        default:
            return Shelf::Weapons;
    }
}

// The lower strip of a card where one of the four state objects shows.
GameObject& CardState(const UiFactory& ui, GameObject& card, const char* name) {
    // The strip runs from 10 to 58 above the card's bottom edge, 48 high. The four state objects
    // all take this same place, so no more than one should be active at a time.
    return ui.Spanned(name, card, {0.f, 0.f}, {1.f, 0.f}, {10.f, 10.f, 10.f, -58.f});
}

// Builds one card with no parent and no good in it. Picture, name, count and prices are blank or
// "0", and GameShopCardUI receives pointers to them along with the four state objects.
GameObject& BuildCard(const UiFactory& ui) {
    const UiTheme& theme = ui.Theme();
    GameObject& card = ui.World().CreateObject("GameShopCard");
    auto& rect = card.AddComponent<engine::RectTransform>();
    rect.SizeDelta = {205.f, 215.f};
    ui.FramedPanel(card, theme.Colors.PanelLight, WithAlpha(theme.Colors.Text, 0.12f));

    // A soft light behind the good lifts its model off the dark card.
    engine::Image& glow = ui.Picture(ui.Spanned("Glow", card, {0.f, 0.f}, {1.f, 1.f}, {4.f, 86.f, 4.f, 0.f}),
                                     theme.SoftGlow, WithAlpha(theme.Colors.Accent, 0.22f));
    // Without this the glow would keep its own proportions and not fill the wider area behind the
    // picture.
    glow.PreserveAspect = false;
    glow.RaycastTarget = false;
    GameObject& pictureObject = ui.Spanned("Preview", card, {0.f, 0.f}, {1.f, 1.f}, {14.f, 96.f, 14.f, 8.f});
    engine::Image& preview = ui.Picture(pictureObject, nullptr);
    // Lies between 62 and 96 above the bottom edge: just over the state strip, which ends at 58,
    // and right under the picture, which starts at 96.
    GameObject& nameObject = ui.Spanned("Name", card, {0.f, 0.f}, {1.f, 0.f}, {8.f, 62.f, 8.f, -96.f});
    engine::Text& name = ui.Label(nameObject, "", theme.Fonts.Small, theme.Colors.Text);
    // In the card's upper left corner, clear of the grenade's fuse at the picture's upper right.
    GameObject& countObject = ui.Spanned("Count", card, {0.f, 1.f}, {1.f, 1.f}, {12.f, -34.f, 12.f, 4.f});
    engine::Text& count =
        ui.Label(countObject, "", theme.Fonts.Small * 0.9f, theme.Colors.Gold, TextAnchor::MiddleLeft);
    count.Outline = true;

    auto& component = card.AddComponent<GameShopCardUI>();
    // The click handlers hold this Ref and test it before use, so a press after the component is
    // gone does nothing.
    const engine::Ref<GameShopCardUI> ref(&component);

    GameObject& buy = CardState(ui, card, "BuyPanel");
    ui.ButtonOn(buy, theme.Colors.Accent, [ref] {
        if (ref) ref->OnBuyButtonClick();
    });
    ui.IconAt("Coin", buy, theme.Icon(IconKind::Coin), {0.f, 0.5f}, {28.f, 2.f}, 34.f, theme.Colors.TextDark);
    GameObject& priceObject = ui.Spanned("Price", buy, {0.f, 0.f}, {1.f, 1.f}, {48.f, 4.f, 8.f, 0.f});
    engine::Text& price = ui.Label(priceObject, "0", theme.Fonts.Body, theme.Colors.TextDark);

    GameObject& apply = CardState(ui, card, "ApplyButton");
    ui.ButtonOn(apply, theme.Colors.Warning, [ref] {
        if (ref) ref->OnApplyButtonClick();
    });
    GameObject& applyCaption = ui.Stretched("Caption", apply);
    UiFactory::Rect(applyCaption).AnchoredPosition = {0.f, 3.f};
    ui.Label(applyCaption, theme.Text("equip", "EQUIP"), theme.Fonts.Body, theme.Colors.TextDark);

    GameObject& disabled = CardState(ui, card, "DisabledButton");
    // Made a target for clicks, because the button added below has to receive presses even though
    // this state sells nothing.
    ui.Panel(disabled, theme.Colors.Disabled, true);
    // Pressing a price the wallet does not reach shakes it, with a short sound.
    auto& denied = disabled.AddComponent<DeniedShake>();
    denied.Sound = FeelSounds::Denied();
    const engine::Ref<DeniedShake> deniedRef(&denied);
    // The only listener plays the shake; it does not reach the card component, so no purchase can
    // start from here.
    disabled.AddComponent<engine::Button>().OnClick.AddListener([deniedRef] {
        if (deniedRef) deniedRef->Play();
    });
    ui.IconAt("Lock", disabled, theme.Icon(IconKind::Lock), {0.f, 0.5f}, {28.f, 0.f}, 30.f,
              theme.Colors.TextDim);
    GameObject& disabledPriceObject =
        ui.Spanned("Price", disabled, {0.f, 0.f}, {1.f, 1.f}, {48.f, 0.f, 8.f, 0.f});
    // A label of its own, since the buy strip with its price is a separate object. Both labels go
    // to the component, which has to keep each of them up to date.
    engine::Text& disabledPrice = ui.Label(disabledPriceObject, "0", theme.Fonts.Body, theme.Colors.TextDim);

    // Only a frame, a tick and a caption: there is no button here and the frame takes no clicks,
    // so this state is purely a display.
    GameObject& equipped = CardState(ui, card, "EquipedButton");
    auto& equippedFrame = equipped.AddComponent<engine::Image>();
    equippedFrame.Sprite = theme.FrameSprite;
    equippedFrame.Type = engine::ImageType::Sliced;
    equippedFrame.Color = theme.Colors.Accent;
    equippedFrame.RaycastTarget = false;
    ui.IconAt("Check", equipped, theme.Icon(IconKind::Check), {0.f, 0.5f}, {26.f, 0.f}, 30.f,
              theme.Colors.Accent);
    GameObject& equippedCaption =
        ui.Spanned("Caption", equipped, {0.f, 0.f}, {1.f, 1.f}, {40.f, 0.f, 6.f, 0.f});
    ui.Label(equippedCaption, theme.Text("equipped", "EQUIPPED"), theme.Fonts.Small, theme.Colors.Accent);

    // A new card shows none of its states until one is switched on.
    for (GameObject* state : {&buy, &apply, &disabled, &equipped}) state->SetActive(false);
    // The values are matched by position. Several neighbours have the same type, such as the two
    // prices and the four state objects, so swapping two of them would still compile and show the
    // wrong part.
    component.SetSceneRefs(
        {&preview, &name, &price, &disabledPrice, &count, &buy, &apply, &disabled, &equipped});
    return card;
}

// A shelf: its caption and the grid its cards go to, `columns` cards side by side.
GameObject& BuildShelf(const UiFactory& ui, GameObject& panel, const std::string& caption, Vec2 topLeft,
                       Vec2 size, int columns) {
    const UiTheme& theme = ui.Theme();
    // The caption, translated text included, also serves as the object's name.
    GameObject& shelf = ui.Placed(caption, panel, {0.f, 1.f}, topLeft, size);
    GameObject& captionObject = ui.Spanned("Caption", shelf, {0.f, 1.f}, {1.f, 1.f}, {4.f, -30.f, 4.f, 0.f});
    ui.Label(captionObject, caption, theme.Fonts.Small, theme.Colors.Accent, TextAnchor::MiddleLeft);
    GameObject& gridObject = ui.Spanned("Grid", shelf, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f, 0.f, 34.f});
    auto& grid = gridObject.AddComponent<engine::GridLayoutGroup>();
    const float spacing = 12.f;
    // Guards the division below: zero columns would divide by zero.
    columns = std::max(1, columns);
    grid.Constraint = engine::GridConstraint::FixedColumnCount;
    grid.ConstraintCount = columns;
    grid.Spacing = {spacing, spacing};
    // The gaps are taken off before dividing. A shelf 596 wide with 4 columns has 3 gaps of 12, so
    // each card gets (596 - 36) / 4 = 140.
    const float width = (size.x - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // The cap of 300 keeps a lone card from stretching across its shelf. The 34 is the caption
    // strip, the same as the grid's top inset, so a cell is as high as the whole grid and there is
    // room for one row only. Callers therefore pass at least as many columns as the shelf has
    // goods.
    grid.CellSize = {std::min(width, 300.f), size.y - 34.f};
    grid.ChildAlignment = TextAnchor::UpperCenter;
    return gridObject;
}

// Under the panel's top edge, right of its title; shown only while progress does not reach the disk.
engine::Text& SaveNoticeLabel(const UiFactory& ui, GameObject& panel) {
    const UiTheme& theme = ui.Theme();
    GameObject& object = ui.Placed("SaveNotice", panel, {1.f, 1.f}, {-24.f, -14.f}, {540.f, 32.f});
    engine::Text& notice =
        ui.Label(object, "", theme.Fonts.Small, theme.Colors.Danger, engine::TextAnchor::MiddleRight);
    // Starts hidden, so setting the returned label's text is not enough: its object must be
    // switched on as well.
    object.SetActive(false);
    return notice;
}

}  // namespace

// The returned template can outlive the factory that was used to build the shop. It therefore
// holds the theme and the click sound by shared pointer and makes a new UiFactory for each card,
// in the world it is given. The card belongs to that world, so returning a reference to it is fine
// after the factory is gone.
engine::Template GoodsCardTemplate(const std::shared_ptr<const UiTheme>& theme,
                                   const std::shared_ptr<engine::AudioClip>& click) {
    return engine::Template("GameShopCard", [theme, click](engine::World& world) -> GameObject& {
        const UiFactory ui(world, theme, click);
        return BuildCard(ui);
    });
}

// Prepares the goods, sizes the four shelves by how many goods each will hold and hands the widget
// a card template with the four grids. No card is created here.
GameShopUI& BuildGoodsShop(const UiFactory& ui, GameObject& root,
                           std::vector<std::shared_ptr<const GameShopGood>> goods,
                           BarricadeManager* barricades, std::shared_ptr<ShopPreviews> previews) {
    const UiTheme& theme = ui.Theme();
    auto [shop, window] = MakeWidget<GameShopUI>(ui, root, "GameShopUI");
    HoldMenuSceneRate(ui, window);
    GameObject& panel =
        SubScreenPanel(ui, window, theme.Text("goodsTitle", "ARMORY"), theme.Icon(IconKind::Coin));

    // Goods are shared and const, so one without a picture is replaced in this function's own list
    // by a copy with a drawn preview, and the caller's object stays as it was. Null entries are
    // passed over here and in the count below.
    for (auto& good : goods)
        if (good && !good->Preview())
            good = std::make_shared<const GameShopGood>(ui_art::GoodPreviewFor(good->ID(), good->Category()),
                                                        good->Name(), good->Price(), good->ID(),
                                                        good->Category());
    // Indexed by Shelf: weapons, fences, traps, supplies.
    int counts[4] = {0, 0, 0, 0};
    for (const auto& good : goods)
        if (good) ++counts[static_cast<int>(ShelfOf(good->Category()))];

    // Takes a margin of 20 off each side; the height is left whole.
    const Vec2 area = theme.Layout.SubScreenSize - Vec2{40.f, 0.f};
    // Two rows of shelves share the height. At 784 each gets (784 - 100) / 2 = 342: the upper one
    // runs from 70 to 412 below the top, the lower one from 426 to 768, and 16 stays free at the
    // bottom.
    const float shelfHeight = (area.y - 84.f - 16.f) * 0.5f;
    const float gap = 16.f;
    // Three shelves with two gaps between them. For an area 1232 wide each is (1232 - 32) / 3 =
    // 400, and they start at 20, 436 and 852.
    const float third = (area.x - 2.f * gap) / 3.f;
    // At least four columns, so that a few weapons on this full-width shelf do not get oversized
    // cards; more than four make the cards narrower and keep them in one row.
    GameObject& weapons = BuildShelf(ui, panel, theme.Text("weapons", "WEAPONS"), {20.f, -70.f},
                                     {area.x, shelfHeight}, std::max(4, counts[0]));
    const float lowerTop = -70.f - shelfHeight - 14.f;
    GameObject& fences = BuildShelf(ui, panel, theme.Text("fences", "FENCES"), {20.f, lowerTop},
                                    {third, shelfHeight}, std::max(1, counts[1]));
    GameObject& traps = BuildShelf(ui, panel, theme.Text("traps", "TRAPS"), {20.f + third + gap, lowerTop},
                                   {third, shelfHeight}, std::max(1, counts[2]));
    GameObject& supplies =
        BuildShelf(ui, panel, theme.Text("consumables", "SUPPLIES"), {20.f + 2.f * (third + gap), lowerTop},
                   {third, shelfHeight}, std::max(1, counts[3]));

    // The list is moved away here, so anything that reads goods has to come before this call. The
    // template gets shared pointers from the factory, not the factory itself.
    shop.SetSceneRefs({GoodsCardTemplate(ui.ThemePtr(), ui.ClickClip()), std::move(goods), &weapons, &fences,
                       &traps, &supplies, barricades, &SaveNoticeLabel(ui, panel), std::move(previews)});
    return shop;
}

// Unlike the goods shop, this one creates its cards here, one for each entry of skins and in the
// same order. A null entry gets a card too, which keeps cards[i] and skins[i] in step.
SkinsShopUI& BuildSkinsShop(const UiFactory& ui, GameObject& root,
                            std::vector<std::shared_ptr<const SkinInfo>> skins, SkinManager* skinManager,
                            std::shared_ptr<ShopPreviews> previews) {
    const UiTheme& theme = ui.Theme();
    auto [shop, window] = MakeWidget<SkinsShopUI>(ui, root, "SkinsShopUI");
    GameObject& panel =
        SubScreenPanel(ui, window, theme.Text("skinsTitle", "SURVIVORS"), theme.Icon(IconKind::Shield));

    const Vec4 palette[4] = {theme.Colors.Accent, theme.Colors.Warning, theme.Colors.Danger,
                             theme.Colors.Gold};
    // A skin without a picture gets a drawn portrait through a new SkinInfo, since the shared one
    // is const. The colours repeat after four, so the fifth skin has the first one's colour again.
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] && !skins[i]->Preview())
            skins[i] = std::make_shared<const SkinInfo>(
                skins[i]->SkinID(), ui_art::SurvivorPortrait(256, 320, palette[i % 4], theme.Colors.Neutral),
                skins[i]->SkinPrice(), skins[i]->SkinName());

    // The large preview on the left with the selected skin's name over its foot.
    const Vec2 area = theme.Layout.SubScreenSize;
    // The height leaves 70 above for the panel's title and 20 below.
    GameObject& stage = ui.Placed("Preview", panel, {0.f, 1.f}, {20.f, -70.f}, {380.f, area.y - 90.f});
    ui.Panel(stage, theme.Colors.Chip);
    ui.Picture(ui.Stretched("Glow", stage, 10.f), theme.SoftGlow, WithAlpha(theme.Colors.Accent, 0.5f))
        .PreserveAspect = false;
    GameObject& pictureObject =
        ui.Spanned("Picture", stage, {0.f, 0.f}, {1.f, 1.f}, {16.f, 70.f, 16.f, 16.f});
    engine::Image& preview = ui.Picture(pictureObject, nullptr);
    GameObject& nameObject = ui.Spanned("Name", stage, {0.f, 0.f}, {1.f, 0.f}, {10.f, 12.f, 10.f, -60.f});
    engine::Text& skinName = ui.Label(nameObject, "", theme.Fonts.Heading, theme.Colors.Text);
    skinName.Outline = true;

    // Cards to the right, then the buy or wear button under them.
    const float left = 420.f;
    const float gridWidth = area.x - left - 20.f;
    // The height also leaves room for the button and two gaps of 20, one under the button and one
    // between it and the cards.
    GameObject& gridObject = ui.Placed("Cards", panel, {0.f, 1.f}, {left, -70.f},
                                       {gridWidth, area.y - 90.f - theme.Layout.ButtonHeight - 20.f});
    auto& grid = gridObject.AddComponent<engine::GridLayoutGroup>();
    // Up to four skins make a block of two by two; from five on there are three columns.
    const int columns = skins.size() <= 4 ? 2 : 3;
    grid.ConstraintCount = columns;
    grid.Spacing = {14.f, 14.f};
    // With a grid 800 wide, two columns give cells of (800 - 14) / 2 = 393. The height would be
    // 373 by the ratio, so the limit of 190 applies.
    const float cell = (gridWidth - 14.f * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    grid.CellSize = {cell, std::min(cell * 0.95f, 190.f)};

    std::vector<SkinCard*> cards;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        GameObject& cardObject = ui.World().CreateObject("SkinCard" + std::to_string(i + 1), &gridObject);
        cardObject.AddComponent<engine::RectTransform>();
        // The card's face takes the clicks.
        ui.Panel(cardObject, theme.Colors.PanelLight, true);
        engine::Image& glow = ui.Picture(ui.Stretched("Glow", cardObject, 4.f), theme.SoftGlow,
                                         WithAlpha(theme.Colors.Accent, 0.2f));
        glow.PreserveAspect = false;
        // Lies over the card's face, so it must let clicks through to it.
        glow.RaycastTarget = false;
        GameObject& thumbObject = ui.Stretched("Preview", cardObject, 10.f);
        engine::Image& thumb = ui.Picture(thumbObject, nullptr);
        // The negative inset puts the frame 3 outside the card on each side. The badge is a child
        // of this object, so switching the one object shows or hides frame and tick together.
        GameObject& highlight = ui.Stretched("Selected", cardObject, -3.f);
        auto& frame = highlight.AddComponent<engine::Image>();
        frame.Sprite = theme.FrameSprite;
        frame.Type = engine::ImageType::Sliced;
        frame.Color = theme.Colors.Highlight;
        frame.RaycastTarget = false;
        GameObject& badge = ui.Placed("Badge", highlight, {1.f, 1.f}, {6.f, 6.f}, {40.f, 40.f});
        ui.Picture(badge, engine::SpriteLibrary::Circle(64), theme.Colors.Highlight);
        ui.IconAt("Check", badge, theme.Icon(IconKind::Check), {0.5f, 0.5f}, {0.f, 0.f}, 26.f,
                  theme.Colors.TextDark);
        highlight.SetActive(false);
        auto& card = cardObject.AddComponent<SkinCard>();
        // The card gets only its thumbnail and its highlight; the skin's data goes to the shop
        // widget below.
        card.SetSceneRefs({&thumb, &highlight});
        cards.push_back(&card);
    }

    const Vec2 buttonSize{gridWidth, theme.Layout.ButtonHeight};
    // Both buttons use this spot, so only one of them should be active at a time. The x is the
    // middle of the grid: 820 for a grid 800 wide.
    const Vec2 buttonAt{left + gridWidth * 0.5f, 20.f};
    GameObject& buyObject = ui.Placed("BuyButton", panel, {0.f, 0.f}, buttonAt, buttonSize);
    // The offset names the middle of the button's bottom edge, so the pivot has to match; with
    // another pivot the button would not line up with the cards above.
    UiFactory::Rect(buyObject).Pivot = {0.5f, 0.f};
    ui.ButtonOn(buyObject, theme.Colors.Accent, Call(shop, &SkinsShopUI::BuySkin));
    ui.IconAt("Coin", buyObject, theme.Icon(IconKind::Coin), {0.f, 0.5f}, {50.f, 3.f}, 46.f,
              theme.Colors.TextDark);
    GameObject& buyCaption = ui.Spanned("Caption", buyObject, {0.f, 0.f}, {1.f, 1.f}, {70.f, 6.f, 16.f, 0.f});
    engine::Text& buyText = ui.Label(buyCaption, "BUY ", theme.Fonts.Button, theme.Colors.TextDark);
    engine::Button& apply =
        ui.CaptionButton("ApplyButton", panel, {0.f, 0.f}, buttonAt, buttonSize, theme.Colors.Warning,
                         theme.Text("apply", "WEAR"), Call(shop, &SkinsShopUI::ApplySkin),
                         theme.Icon(IconKind::Check), theme.Colors.TextDark);
    // The same pivot as the buy button, so that one replaces the other without a jump.
    UiFactory::Rect(apply.gameObject()).Pivot = {0.5f, 0.f};
    // The buy button is the one showing until the widget switches them.
    apply.gameObject().SetActive(false);

    // Matched by position, as on the goods card. The skins are moved away here, after the loops
    // that read them.
    shop.SetSceneRefs({cards, std::move(skins), &preview, &skinName, &buyObject, &apply.gameObject(),
                       &buyText, skinManager, &SaveNoticeLabel(ui, panel), std::move(previews)});
    return shop;
}

}  // namespace ui_screens
