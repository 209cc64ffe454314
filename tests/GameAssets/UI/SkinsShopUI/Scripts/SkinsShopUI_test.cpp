/*
 * Tests the skins shop with three cards, and the skin manager it uses to dress the hero. The
 * fixture takes the world, hero and skin manager from SessionTest, builds the shop window by hand
 * and shows the shop directly, with no UIManager. Pressing a card selects it, and the selection
 * decides the name, price and which of the buy and apply buttons is visible. Buying or applying
 * changes the profile, swaps the hero's skin and saves the player, so the tests look at all three.
 */
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

#include "GameAssets/UI/SkinsShopUI/Scripts/SkinCard.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinShopShowEventArgs.h"
#include "tests/GameAssets/Scripts/Management/SessionScene.h"

#include <gtest/gtest.h>

namespace sessiontest {
namespace {

class SkinsShopUITest : public SessionTest {
protected:
    SkinsShopUITest() {
        // Templates exist for two skins, although the shop lists three. The third can be selected
        // here, but no test puts it on.
        skins->SetSceneRefs(
            {.Skins = {{"skin_1", SkinTemplate("skin_1")}, {"skin_2", SkinTemplate("skin_2")}}});
        // The manager needs its hero before a skin is set, since skins are parented to that
        // object.
        skins->Setup(hero);
        profile = std::make_shared<Player>();
        engine::GameObject& holder = world.CreateObject("skinsShop");
        // Constant pixel size keeps canvas positions equal to the pixels used for presses.
        holder.AddComponent<engine::Canvas>().ScaleMode = engine::CanvasScaleMode::ConstantPixelSize;
        shop = &holder.AddComponent<SkinsShopUI>();
        engine::GameObject& window = Element("window", holder);
        shop->SetWidgetWindow(&window);
        // Drawn under the cards.
        engine::Image& preview = Element("preview", window).AddComponent<engine::Image>();
        buyButton = &Element("buy", window);
        buyButton->AddComponent<engine::Button>();
        applyButton = &Element("apply", window);
        name = &Label("name", window);
        buyCaption = &Label("caption", *buyButton);
        std::vector<SkinCard*> cards;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cardObject = world.CreateObject("card" + std::to_string(i), &window);
            // Cards are 100 pixels wide with centres 300 apart, at x 200, 500 and 800, so a press
            // can land on one only. CardCentre repeats this formula and must change with it.
            cardObject.AddComponent<engine::RectTransform>().PlaceAt({0.f, 0.f}, {200.f + 300.f * i, 600.f},
                                                                     {100.f, 100.f});
            SkinCard& card = cardObject.AddComponent<SkinCard>();
            engine::GameObject& highlight = Element("highlight", cardObject);
            highlight.SetActive(false);
            card.SetSceneRefs(
                {.Preview = &cardObject.AddComponent<engine::Image>(), .SelectedHighLight = &highlight});
            cards.push_back(&card);
        }
        // Cards and skins pair up by position: card 0 shows skin_1, card 1 skin_2 and card 2
        // skin_3.
        shop->SetSceneRefs({.SkinCards = cards,
                            .SkinInfos = {std::make_shared<SkinInfo>("skin_1", nullptr, 0, "Rookie"),
                                          std::make_shared<SkinInfo>("skin_2", nullptr, 100, "Veteran"),
                                          std::make_shared<SkinInfo>("skin_3", nullptr, 50, "Ghost")},
                            .PreviewImage = &preview,
                            .SkinName = name,
                            .BuyButton = buyButton,
                            .ApplyButton = applyButton,
                            .BuyButtonText = buyCaption,
                            .SkinManager = skins,
                            .Previews = {}});
        backend.StepFrame();
    }
    // Takes the card's index from zero, so skin_2 is at index 1.
    engine::Vec2 CardCentre(int i) const { return {200.f + 300.f * i, 600.f}; }
    void Show() {
        auto args = std::make_shared<SkinShopShowEventArgs>();
        args->PlayerData = profile;
        args->OnPurchaiseSuccess = [this] { ++purchases; };
        // Passes fresh arguments each time but the same profile, so a test can change the profile
        // and show the shop again.
        shop->ShowWidget(args);
    }
    bool Interactable() const { return buyButton->GetComponent<engine::Button>()->Interactable; }

    SkinsShopUI* shop = nullptr;
    engine::GameObject *buyButton = nullptr, *applyButton = nullptr;
    engine::Text *name = nullptr, *buyCaption = nullptr;
    int purchases = 0;
};

TEST_F(SkinsShopUITest, ShowingSelectsTheWornSkin) {
    // A new player already wears skin_1 but does not own it as a good; with it added, the shop
    // offers to apply it instead of selling it.
    profile->AddGood("skin_1");
    Show();
    ASSERT_NE(shop->SelectedCard(), nullptr);
    EXPECT_EQ(shop->SelectedCard()->GetSkinInfo()->SkinID(), "skin_1");
    EXPECT_EQ(name->GetText(), "Rookie");
    EXPECT_FALSE(buyButton->ActiveSelf());
    EXPECT_TRUE(applyButton->ActiveSelf());
}

TEST_F(SkinsShopUITest, ClicksMoveTheSelectionAndShowThePrice) {
    Show();
    Press(CardCentre(1));
    EXPECT_EQ(shop->SelectedCard()->GetSkinInfo()->SkinID(), "skin_2");
    EXPECT_TRUE(shop->SelectedCard()->Selected());
    EXPECT_EQ(name->GetText(), "Veteran");
    EXPECT_TRUE(buyButton->ActiveSelf());
    EXPECT_EQ(buyCaption->GetText(), "BUY 100");
    EXPECT_FALSE(Interactable()) << "no money";
    // Pressing the selected card again keeps it selected; it is not a toggle.
    Press(CardCentre(1));
    EXPECT_EQ(shop->SelectedCard()->GetSkinInfo()->SkinID(), "skin_2");
}

TEST_F(SkinsShopUITest, BuyingChargesOnlyWithMoreMoneyThanThePrice) {
    // Exactly the price of skin_2, which is not enough: the money must exceed it.
    profile->AddMoney(100);
    Show();
    Press(CardCentre(1));
    EXPECT_FALSE(Interactable());
    // Called directly, past the disabled button, to show that the purchase itself also refuses.
    shop->BuySkin();
    EXPECT_EQ(profile->Money(), 100);
    EXPECT_FALSE(profile->GetGood("skin_2"));
    profile->AddMoney(1);
    // Moving to another card and back makes the shop work out the button's state again with 101
    // money.
    Press(CardCentre(0));
    Press(CardCentre(1));
    EXPECT_TRUE(Interactable());
    shop->BuySkin();
    // 101 - 100 = 1. The purchase also puts the skin on at once, with no separate apply.
    EXPECT_EQ(profile->Money(), 1);
    EXPECT_EQ(profile->SkinID(), "skin_2");
    EXPECT_TRUE(applyButton->ActiveSelf());
    EXPECT_FALSE(buyButton->ActiveSelf());
    EXPECT_EQ(skins->CurrentSkin()->SkinID(), "skin_2");
    EXPECT_EQ(purchases, 1);
    // Reads the saved player, not the one in memory, to show that the purchase was written.
    const Player stored = Stored();
    EXPECT_EQ(stored.Money(), 1);
    EXPECT_TRUE(stored.GetGood("skin_2"));
}

TEST_F(SkinsShopUITest, ApplyingRebuildsTheSkinAndSaves) {
    profile->AddGood("skin_1");
    Show();
    shop->ApplySkin();
    // Kept for comparing addresses only; the second apply replaces this object, so it must not be
    // dereferenced afterwards.
    SkinController* first = skins->CurrentSkin();
    shop->ApplySkin();
    // A frame has to pass before counting, so that the replaced skin is gone from the world.
    backend.StepFrame();
    EXPECT_NE(skins->CurrentSkin(), first);
    EXPECT_EQ(world.FindObjectsOfType<SkinController>().size(), 1u);
    // The list keeps duplicates: skin_1 comes once from AddGood above and once from each of the
    // two applies, after the starting weapon.
    EXPECT_EQ(profile->PlayerGoods(), (std::vector<std::string>{"weapon_0", "skin_1", "skin_1", "skin_1"}));
    EXPECT_EQ(Stored().SkinID(), "skin_1");
}

TEST_F(SkinsShopUITest, WornSkinWithoutCardKeepsTheSelection) {
    Show();
    Press(CardCentre(2));
    // No card carries this id, so the second show finds nothing to select and leaves the pressed
    // card as it was.
    profile->SetCurrentSkin("skin_9");
    Show();
    EXPECT_EQ(shop->SelectedCard()->GetSkinInfo()->SkinID(), "skin_3");
}

TEST_F(SkinsShopUITest, SkinManagerGivesTheHeroTheSkinAndWeapon) {
    // Goes straight to the manager with no shop shown, so the skin and weapon ids come from the
    // caller and not from the profile.
    skins->SetPlayerSkin("skin_2", "weapon_1");
    ASSERT_NE(skins->CurrentSkin(), nullptr);
    EXPECT_EQ(skins->CurrentSkin()->SkinID(), "skin_2");
    EXPECT_EQ(skins->CurrentSkin()->gameObject().Parent(), &hero->gameObject());
    skins->SetPlayerSkin("skin_1", "weapon_0");
    backend.StepFrame();
    // Setting another skin replaces the old one; two controllers here would mean the hero wears
    // both.
    EXPECT_EQ(world.FindObjectsOfType<SkinController>().size(), 1u);
}

}  // namespace
}  // namespace sessiontest
