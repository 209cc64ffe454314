#include "GameAssets/Scripts/Management/PrefsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

constexpr const char* FRESH_TEXT =
    R"({"_grenadesCount":0,"_money":0,"_hammers":0,"_highScore":0,"_playerMaxHealth":100.0,)"
    R"("_rageDuration":5.0,"_skinID":null,"_weaponID":null,"_barricadeFenceID":null,"_barricadeTrapID":null,)"
    R"("_shieldTimeOut":0.0,"_barricadeShieldTime":0.0,"_lootBoxCount":0,"_playerId":"test id",)"
    R"("_slowmotionPower":0.6,"_slowmotionDuration":3.0,"_scoreBoostDuration":3.0,)"
    R"("MovementTutorialShown":false,"GrenadeTutorialShown":false,"RageTutorialShown":false,)"
    R"("_playerGoods":["weapon_0"]})";

// Every member away from its fresh value, floats that need their shortest digits.
constexpr const char* POPULATED_TEXT =
    R"({"_grenadesCount":4,"_money":1234,"_hammers":25,"_highScore":98765,"_playerMaxHealth":150.5,)"
    R"("_rageDuration":7.25,"_skinID":"skin_3","_weaponID":"weapon_2","_barricadeFenceID":"fence_spikes",)"
    R"("_barricadeTrapID":"trap_mine","_shieldTimeOut":0.1,"_barricadeShieldTime":12.3,"_lootBoxCount":2,)"
    R"("_playerId":"player 42","_slowmotionPower":0.45,"_slowmotionDuration":4.2,"_scoreBoostDuration":6.6,)"
    R"("MovementTutorialShown":true,"GrenadeTutorialShown":true,"RageTutorialShown":true,)"
    R"("_playerGoods":["weapon_0","skin_3","weapon_2","skin_3"]})";

class PrefsManagerTest : public ::testing::Test {
protected:
    std::filesystem::path _directory = FreshDataDirectory();
    std::unique_ptr<engine::World> _world =
        std::make_unique<engine::World>(engine::WorldConfig{.dataDirectory = _directory});
    engine::KeyValueStore& Store() { return _world->Store(); }
    std::string StoredText() { return Store().GetString(PrefsManager::PLAYER_KEY); }
};

TEST_F(PrefsManagerTest, NothingStoredGivesAFreshProfileAndWritesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(PrefsManager::LoadPlayer(Store()), Player());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(Store().HasKey(PrefsManager::PLAYER_KEY));
    EXPECT_FALSE(std::filesystem::exists(Store().FilePath()));
}

TEST_F(PrefsManagerTest, FreshProfileIsOneLineOfEveryMemberInOrder) {
    PrefsManager::SavePlayer(Store(), Player());
    EXPECT_EQ(StoredText(), FRESH_TEXT);
}

TEST_F(PrefsManagerTest, FreshProfileRoundTripsWithItsAbsentIds) {
    PrefsManager::SavePlayer(Store(), Player());
    Player loaded = PrefsManager::LoadPlayer(Store());
    EXPECT_EQ(loaded, Player());
    EXPECT_EQ(loaded.PlayerGoods(), std::vector<std::string>{"weapon_0"});
    EXPECT_EQ(loaded.PlayerID(), "test id");
    EXPECT_FALSE(loaded.BarricadeFenceID().has_value());
    EXPECT_EQ(loaded.SkinID(), "skin_1");
    EXPECT_EQ(loaded.WeaponId(), "weapon_0");
}

TEST_F(PrefsManagerTest, ADefaultSkinThatWasReadIsSaved) {
    Player player;
    EXPECT_EQ(player.SkinID(), "skin_1");
    PrefsManager::SavePlayer(Store(), player);
    EXPECT_NE(StoredText().find(R"("_skinID":"skin_1")"), std::string::npos);
    EXPECT_NE(StoredText().find(R"("_weaponID":null)"), std::string::npos);
}

TEST_F(PrefsManagerTest, PopulatedTextLoadsEveryMemberAndSavesTheSameText) {
    Store().SetString(PrefsManager::PLAYER_KEY, POPULATED_TEXT);
    Player loaded = PrefsManager::LoadPlayer(Store());
    EXPECT_EQ(loaded.GrenadesCount(), 4);
    EXPECT_EQ(loaded.Money(), 1234);
    EXPECT_EQ(loaded.Hammers(), 25);
    EXPECT_EQ(loaded.HighScore(), 98765);
    EXPECT_EQ(loaded.PlayerMaxHealth(), 150.5f);
    EXPECT_EQ(loaded.RageDuration(), 7.25f);
    EXPECT_EQ(loaded.SkinID(), "skin_3");
    EXPECT_EQ(loaded.WeaponId(), "weapon_2");
    EXPECT_EQ(loaded.BarricadeFenceID(), "fence_spikes");
    EXPECT_EQ(loaded.BarricadeTrapID(), "trap_mine");
    EXPECT_EQ(loaded.PlayerShieldTimeOut(), 0.1f);
    EXPECT_EQ(loaded.BarricadeShieldTimeOut(), 12.3f);
    EXPECT_EQ(loaded.LootBoxCount(), 2);
    EXPECT_EQ(loaded.PlayerID(), "player 42");
    EXPECT_EQ(loaded.SlowmotionPower(), 0.45f);
    EXPECT_EQ(loaded.SlowmotionDuration(), 4.2f);
    EXPECT_EQ(loaded.ScoreBoostDuration(), 6.6f);
    EXPECT_TRUE(loaded.MovementTutorialShown);
    EXPECT_TRUE(loaded.GrenadeTutorialShown);
    EXPECT_TRUE(loaded.RageTutorialShown);
    EXPECT_EQ(loaded.PlayerGoods(), (std::vector<std::string>{"weapon_0", "skin_3", "weapon_2", "skin_3"}));

    PrefsManager::SavePlayer(Store(), loaded);
    EXPECT_EQ(StoredText(), POPULATED_TEXT);
}

TEST_F(PrefsManagerTest, ChangedProfileSurvivesARestart) {
    Player player;
    player.AddMoney(70);
    player.AddGrenades(3);
    player.AddHammers(12);
    player.AddLootboxes(1);
    player.SetHighScore(500);
    player.SetCurrentSkin("skin_2");
    player.SetCurrentWeaponID("weapon_1");
    player.SetCurrentBarricadeFenceID("");
    player.SetCurrentBarricadeTrapID("trap_1");
    player.AddGood("skin_2");
    player.MovementTutorialShown = true;
    PrefsManager::SavePlayer(Store(), player);

    _world.reset();
    engine::World restarted(engine::WorldConfig{.dataDirectory = _directory});
    EXPECT_EQ(PrefsManager::LoadPlayer(restarted.Store()), player);
}

TEST_F(PrefsManagerTest, UnreadableTextLogsOneErrorAndStaysStored) {
    Store().SetString(PrefsManager::PLAYER_KEY, "{");
    engine::LogCapture log;
    EXPECT_EQ(PrefsManager::LoadPlayer(Store()), Player());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("parse error"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(StoredText(), "{");

    PrefsManager::SavePlayer(Store(), Player());
    EXPECT_EQ(StoredText(), FRESH_TEXT);
}

TEST_F(PrefsManagerTest, AMemberOfTheWrongTypeIsAnUnreadableText) {
    const std::string text = R"({"_money":500,"_hammers":"many"})";
    Store().SetString(PrefsManager::PLAYER_KEY, text);
    engine::LogCapture log;
    EXPECT_EQ(PrefsManager::LoadPlayer(Store()), Player());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("_hammers"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(StoredText(), text);
}

}  // namespace
