/*
 * Tests the pictures of goods and skins that are rendered from their models for the shops. A
 * recording renderer takes the place of the real one, so the number of requests shows when a
 * picture was drawn and when a kept one was reused. The first fixture asks ShopPreviews directly;
 * the second derives from it and reaches the same object through the menu and its shop screens.
 * Both depend on stepping frames, because drawing is limited to a share per frame and the rest
 * waits for later ones.
 */
#include "GameAssets/Prefabs/UI/ShopPreviews.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ModelSnapshot.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Scripts/TestDataDirectory.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Stands in for the window's renderer: remembers what it was asked to draw.
class RecordingRenderer : public engine::SnapshotRenderer {
public:
    // Grows by one for each picture drawn; tests compare its size before and after an action, or
    // clear it to start counting anew.
    std::vector<engine::SnapshotRequest> requests;
    std::shared_ptr<const engine::Texture> Render(const engine::SnapshotRequest& request) override {
        requests.push_back(request);
        // Returns a real texture of the requested size, four bytes per pixel, so callers can check
        // its width and treat the drawing as done.
        return std::make_shared<const engine::Texture>(
            request.width, request.height,
            std::vector<std::uint8_t>(request.width * request.height * 4u, 200));
    }
};

// Asked directly, with room to draw everything in one frame unless a test says otherwise.
class ShopPreviewsTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so Data is ready when Previews is
    // read from it.
    explicit ShopPreviewsTest(int picturesPerFrame = 1000)
        : Previews(ShopPreviews::Read(Data, picturesPerFrame)) {
        World.Service<engine::ModelSnapshots>().SetRenderer(&Renderer);
    }
    // The service holds a plain pointer to Renderer, and Renderer is destroyed before World
    // because it is declared later. Clearing the pointer first keeps the world from being left
    // with a dangling one.
    ~ShopPreviewsTest() override { World.Service<engine::ModelSnapshots>().SetRenderer(nullptr); }

    engine::World World{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    engine::HeadlessBackend Backend{World, 1.f / 60.f, 1280, 720};
    DesignData Data;
    RecordingRenderer Renderer;
    std::shared_ptr<ShopPreviews> Previews;
};

TEST_F(ShopPreviewsTest, EachGoodAndSkinIsDrawnOnceFromItsModelAndKept) {
    const auto goods = ShopCatalog::ReadGoods(Data);
    ASSERT_FALSE(goods.empty());
    // The second pass must be answered from the kept pictures, so the request count stays at one
    // per good.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& good : goods) {
            const auto picture = Previews->Good(World, good->ID());
            ASSERT_TRUE(picture) << good->ID();
            EXPECT_EQ(picture->Width(), ShopPreviews::GOOD_WIDTH);
        }
    ASSERT_EQ(Renderer.requests.size(), goods.size());
    for (const auto& request : Renderer.requests) EXPECT_FALSE(request.parts.empty());

    const std::size_t afterGoods = Renderer.requests.size();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(Previews->Skin(World, "skin_1", "weapon_0"));
        EXPECT_TRUE(Previews->Skin(World, "skin_2", "weapon_0"));
    }
    EXPECT_EQ(Renderer.requests.size(), afterGoods + 2);
    // Another weapon in hand is another picture, with more to draw than the pistol.
    EXPECT_TRUE(Previews->Skin(World, "skin_1", "weapon_3"));
    // The requests after the goods are skin_1 with weapon_0, skin_2 with weapon_0, then skin_1
    // with weapon_3. This assertion stops the test before those positions are indexed.
    ASSERT_EQ(Renderer.requests.size(), afterGoods + 3);
    EXPECT_NE(Renderer.requests[afterGoods].parts.size(), Renderer.requests[afterGoods + 2].parts.size());

    Previews->Release();
    EXPECT_EQ(Previews->Count(), 0u);
    // After Release the same good has to be drawn again, which makes the fourth request since the
    // goods.
    EXPECT_TRUE(Previews->Good(World, goods.front()->ID()));
    EXPECT_EQ(Renderer.requests.size(), afterGoods + 4);
}

TEST_F(ShopPreviewsTest, AFrameDrawsItsShareAndTheRestOnLaterFrames) {
    const auto goods = ShopCatalog::ReadGoods(Data);
    ASSERT_GT(goods.size(), 2u);
    struct Case {
        int picturesPerFrame;
    };
    for (const Case& c : {Case{1}, Case{2}}) {
        SCOPED_TRACE(c.picturesPerFrame);
        Renderer.requests.clear();
        // Uses its own previews with a small share, as the fixture's allow 1000 pictures a frame
        // and would never defer here.
        const auto previews = ShopPreviews::Read(Data, c.picturesPerFrame);
        std::size_t frames = 0;
        std::size_t drawn = 0;
        // The frame bound ends the loop even if some picture never arrives; the checks after it
        // then fail instead of the test hanging.
        while (drawn < goods.size() && frames <= goods.size()) {
            const std::size_t before = Renderer.requests.size();
            // Deferred is a running total, so only its growth during this round is compared with
            // the goods still missing.
            const std::size_t deferred = previews->Deferred();
            // Counted afresh each round, because pictures from earlier frames are returned again
            // along with the new ones.
            drawn = 0;
            for (const auto& good : goods)
                if (previews->Good(World, good->ID())) ++drawn;
            const std::size_t made = Renderer.requests.size() - before;
            EXPECT_LE(made, static_cast<std::size_t>(c.picturesPerFrame));
            // What was not drawn was turned away for now, not forgotten.
            EXPECT_EQ(previews->Deferred() - deferred, goods.size() - drawn);
            Backend.StepFrame();
            ++frames;
        }
        EXPECT_EQ(drawn, goods.size());
        EXPECT_EQ(Renderer.requests.size(), goods.size());  // each drawn once
        // The division rounds up. With 5 goods and 2 a frame, the rounds end with 2, 4 and 5
        // drawn, and (5 + 2 - 1) / 2 = 3 frames.
        EXPECT_EQ(frames, (goods.size() + c.picturesPerFrame - 1) / c.picturesPerFrame);
    }
}

TEST_F(ShopPreviewsTest, TheModelsBuiltForPicturesLeaveTheScene) {
    const std::size_t before = World.FindObjectsOfType<engine::MeshRenderer>(true).size();
    Previews->Good(World, "weapon_1");
    Previews->Skin(World, "skin_3", "weapon_2");
    // The scene is compared after a frame has passed, not straight after the drawing calls.
    Backend.StepFrame();
    EXPECT_EQ(World.FindObjectsOfType<engine::MeshRenderer>(true).size(), before);
    EXPECT_EQ(World.Find("shop_preview_stage"), nullptr);
}

TEST_F(ShopPreviewsTest, NothingIsDrawnOrKeptWithoutARendererOrAModel) {
    // Asked twice, so the second answer also covers a good already remembered as having no model.
    Previews->Good(World, "no_such_good");
    EXPECT_FALSE(Previews->Good(World, "no_such_good"));
    EXPECT_TRUE(Renderer.requests.empty());

    World.Service<engine::ModelSnapshots>().SetRenderer(nullptr);
    EXPECT_FALSE(Previews->Good(World, "weapon_0"));
    EXPECT_FALSE(Previews->Skin(World, "skin_1", "weapon_0"));
    // The one entry is no_such_good. The weapon and skin asked for without a renderer leave none,
    // so a missing renderer is not mistaken for a missing model.
    EXPECT_EQ(Previews->Count(), 1u);  // only the good without a model is remembered
}

// The shops through the menu: each picture drawn once while the menu is up, flat ones and nothing kept after.
// The game's own share of pictures per frame; the helpers step on until nothing is left to draw.
class ShopScreensWithPreviewsTest : public ShopPreviewsTest {
protected:
    ShopScreensWithPreviewsTest() : ShopPreviewsTest(ShopPreviews::PICTURES_PER_FRAME) {
        UiSceneInputs inputs;
        inputs.Goods = ShopCatalog::ReadGoods(Data);
        inputs.Skins = ShopCatalog::ReadSkins(Data);
        // The screens share the fixture's Previews, which lets tests watch the count of pictures
        // the shops hold.
        inputs.Previews = Previews;
        Screens = BuildGameScreens(World, Data, inputs);
        Backend.StepFrame();
        ShowMenu();
    }
    void ShowMenu() {
        auto args = std::make_shared<MainMenuUIShowEventAction>();
        args->PlayerData = Profile;
        Screens.Manager->ShowWidget<MainMenuUI>(args);
        Backend.StepFrame();
        Settle();
    }
    // Clicks the middle of the button as laid out on screen. With settle false the caller sees the
    // first frames before the remaining pictures are drawn. A missing button fails the test but
    // returns only from this helper.
    void Press(const std::string& menuButton, bool settle = true) {
        GameObject* button =
            Screens.MainMenu->gameObject().FindChild("MainMenuUIWindow/Buttons/" + menuButton);
        ASSERT_NE(button, nullptr) << menuButton;
        Backend.Click(button->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        Backend.StepFrame();
        if (settle) Settle();
    }
    // Steps frames until one draws nothing.
    void Settle() {
        // With 4 requests so far, a step that brings them to 8 leads to another round, and one
        // that leaves them at 8 ends the loop. If nothing has been requested yet, it returns
        // without stepping.
        for (std::size_t seen = 0; seen != Renderer.requests.size();) {
            seen = Renderer.requests.size();
            Backend.StepFrame();
        }
    }
    // A missing child, image or sprite gives an empty name, which Drawn rejects, so callers need
    // no null checks.
    static std::string PictureName(const GameObject& holder, const std::string& path) {
        const GameObject* found = holder.FindChild(path);
        const engine::Image* image = found ? found->GetComponent<engine::Image>() : nullptr;
        return image && image->Sprite ? image->Sprite->Name() : "";
    }
    // True only when the name starts with the prefix; this is how rendered pictures are told from
    // the flat ones.
    static bool Drawn(const std::string& name) { return name.rfind("preview_", 0) == 0; }

    UiScreens Screens;
    std::shared_ptr<Player> Profile = std::make_shared<Player>();
};

TEST_F(ShopScreensWithPreviewsTest, GoodsShopDrawsItsPicturesOnceAndKeepsThemWhileTheMenuIsUp) {
    // Gives the profile money to spend on the card clicked below.
    Profile->AddMoney(5000);
    Press("ShopButton");
    const auto& cards = Screens.GoodsShop->ShopCards();
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) EXPECT_TRUE(Drawn(PictureName(card->gameObject(), "Preview")));
    const std::size_t drawn = Renderer.requests.size();
    EXPECT_EQ(drawn, cards.size());

    // Buying and equipping redraw the cards, not the pictures.
    Backend.StepFrame();
    GameObject* buy = cards[1]->gameObject().FindChild("BuyPanel");
    ASSERT_TRUE(buy && buy->ActiveSelf());
    Backend.Click(buy->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    for (int i = 0; i < 5; ++i) Backend.StepFrame();
    EXPECT_TRUE(Drawn(PictureName(cards[1]->gameObject(), "Preview")));
    // Another screen of the menu and back.
    Press("SkinsButton");
    Press("ShopButton");
    EXPECT_TRUE(Screens.GoodsShop->IsActive());
    // With 6 goods and 4 skins this would be 6 + 4 = 10: the skins screen adds its own pictures,
    // and coming back to the goods adds none.
    EXPECT_EQ(Renderer.requests.size(), drawn + ShopCatalog::ReadSkins(Data).size());
}

TEST_F(ShopScreensWithPreviewsTest, OpeningAShopDrawsAShareAFrameAndTheCardsPickUpTheRest) {
    struct Case {
        std::string button;
        std::string cardsPath;
        std::size_t cards;
    };
    const std::vector<Case> cases = {
        {"ShopButton", "", ShopCatalog::ReadGoods(Data).size()},
        {"SkinsButton", "SkinsShopUIWindow/Panel/Cards/", ShopCatalog::ReadSkins(Data).size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Closing everything drops the pictures, so the second case does not profit from the
        // first. The requests are cleared only after the menu has settled, so the count starts at
        // the button press.
        Screens.Manager->HideAll();
        Backend.StepFrame();
        ShowMenu();
        Renderer.requests.clear();
        // Counts the cards now showing a rendered picture. Goods cards come from the shop's own
        // list, while skin cards are looked up by name, numbered from 1.
        const auto drawnCards = [&] {
            std::size_t drawn = 0;
            if (c.cardsPath.empty()) {
                for (const auto& card : Screens.GoodsShop->ShopCards())
                    if (Drawn(PictureName(card->gameObject(), "Preview"))) ++drawn;
            } else {
                for (std::size_t i = 1; i <= c.cards; ++i)
                    if (Drawn(PictureName(Screens.SkinsShop->gameObject(),
                                          c.cardsPath + "SkinCard" + std::to_string(i) + "/Preview")))
                        ++drawn;
            }
            return drawn;
        };
        Press(c.button, false);  // the click's frame and the next
        ASSERT_GT(c.cards, 2u);
        EXPECT_LE(Renderer.requests.size(), 2u * ShopPreviews::PICTURES_PER_FRAME);
        // Each picture drawn so far must already be on its card, not merely held by the previews.
        EXPECT_EQ(drawnCards(), Renderer.requests.size());
        EXPECT_LT(drawnCards(), c.cards);  // the others keep their flat pictures for now
        // Enough frames even at one picture each, with two to spare, and no single frame may
        // exceed the share.
        for (std::size_t frame = 0; frame < c.cards + 2; ++frame) {
            const std::size_t before = Renderer.requests.size();
            Backend.StepFrame();
            EXPECT_LE(Renderer.requests.size() - before,
                      static_cast<std::size_t>(ShopPreviews::PICTURES_PER_FRAME));
        }
        EXPECT_EQ(drawnCards(), c.cards);
    }
}

TEST_F(ShopScreensWithPreviewsTest, SkinsShopShowsTheHeroInEachSkinAndLetsThePicturesGoWithTheMenu) {
    Press("SkinsButton");
    const GameObject& window = Screens.SkinsShop->gameObject();
    const std::size_t skins = ShopCatalog::ReadSkins(Data).size();
    EXPECT_EQ(Renderer.requests.size(), skins);
    const auto cardPicture = [&](std::size_t i) {
        return PictureName(window, "SkinsShopUIWindow/Panel/Cards/SkinCard" + std::to_string(i) + "/Preview");
    };
    for (std::size_t i = 1; i <= skins; ++i) EXPECT_TRUE(Drawn(cardPicture(i)));
    // The large picture is a rendered one too, yet the request count equals the number of skins,
    // so it cost no extra drawing.
    EXPECT_TRUE(Drawn(PictureName(window, "SkinsShopUIWindow/Panel/Preview/Picture")));

    // A session starts: the menu closes with every screen, and nothing drawn is kept.
    Screens.Manager->HideAll();
    Backend.StepFrame();
    EXPECT_EQ(Previews->Count(), 0u);
    // The cards must also stop showing the rendered sprites; an empty store alone would not prove
    // that.
    for (std::size_t i = 1; i <= skins; ++i) EXPECT_FALSE(Drawn(cardPicture(i)));
    EXPECT_FALSE(Drawn(PictureName(window, "SkinsShopUIWindow/Panel/Preview/Picture")));

    ShowMenu();
    Press("SkinsButton");
    // Reopening draws each skin once more, so 4 skins would make 8 requests in total.
    EXPECT_EQ(Renderer.requests.size(), 2 * skins);
    EXPECT_TRUE(Drawn(cardPicture(1)));
}

}  // namespace
