/*
 * Checks how a player profile passes between memory and its text in the key-value store, including
 * texts that are damaged or out of range. A text that is no profile gives a fresh one, while a
 * profile with bad members keeps the good ones; in both cases the original is copied aside before
 * a save can replace it. If that copy fails, the store stops writing. The fixture keeps the data
 * directory apart from the world, so tests can look at the files themselves or open the directory
 * again after the world is gone.
 */
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The exact text is part of the check: member order, absent ids written as null and whole floats
// written with ".0" all have to match.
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
    // The world's configuration uses this path, so it must be declared before the world.
    std::filesystem::path _directory = FreshDataDirectory();
    // Held by pointer so that a test can destroy the world, and with it the open store, in the
    // middle of its run.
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
    // Loading alone must not create the file, so a first launch leaves no trace until something is
    // saved.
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
    // The default weapon is owned from the start, even though no weapon id is stored yet.
    EXPECT_EQ(loaded.PlayerGoods(), std::vector<std::string>{"weapon_0"});
    EXPECT_EQ(loaded.PlayerID(), "test id");
    EXPECT_FALSE(loaded.BarricadeFenceID().has_value());
    // Asking for an absent skin or weapon id gives the default, while the fence id above stays
    // empty because a barricade has no default.
    EXPECT_EQ(loaded.SkinID(), "skin_1");
    EXPECT_EQ(loaded.WeaponId(), "weapon_0");
}

TEST_F(PrefsManagerTest, ADefaultSkinThatWasReadIsSaved) {
    Player player;
    // Reading the skin also fills it in, so the getter changes the profile and the next save
    // writes the id. The weapon was not read, so it is still null.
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
    // Exact float comparison is right here: the text must parse to the very float the literal
    // names.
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
    // The repeated good stays in the list twice and in its place; loading neither sorts nor
    // removes duplicates.
    EXPECT_EQ(loaded.PlayerGoods(), (std::vector<std::string>{"weapon_0", "skin_3", "weapon_2", "skin_3"}));

    // Saving must give back the same characters, so a float such as 0.1 may not come out with the
    // extra digits of its double value.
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
    // An empty id is a value of its own and differs from an absent one; the comparison after the
    // restart covers that difference.
    player.SetCurrentBarricadeFenceID("");
    player.SetCurrentBarricadeTrapID("trap_1");
    player.AddGood("skin_2");
    player.MovementTutorialShown = true;
    PrefsManager::SavePlayer(Store(), player);

    // The old world must be gone before the new one opens the directory, since only one store at a
    // time may hold it for saving.
    _world.reset();
    engine::World restarted(engine::WorldConfig{.dataDirectory = _directory});
    // Compares against the profile still in memory, so the loaded one must match it in full and
    // not only in the members changed above.
    EXPECT_EQ(PrefsManager::LoadPlayer(restarted.Store()), player);
}

TEST_F(PrefsManagerTest, UnreadableTextLogsOneErrorAndStaysStored) {
    Store().SetString(PrefsManager::PLAYER_KEY, "{");
    engine::LogCapture log;
    EXPECT_EQ(PrefsManager::LoadPlayer(Store()), Player());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("parse error"), std::string::npos) << log.Errors()[0];
    // Loading reports the problem but does not touch the stored text; only the save below replaces
    // it.
    EXPECT_EQ(StoredText(), "{");

    PrefsManager::SavePlayer(Store(), Player());
    EXPECT_EQ(StoredText(), FRESH_TEXT);
}

// The copies of refused texts beside the store, by their contents.
std::vector<std::string> RefusedCopies(const std::filesystem::path& directory) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        // The hyphen after the stem limits the match to finished copies: a temporary file, whose
        // name goes on with a dot, is not counted.
        if (name.rfind(std::string(PrefsManager::REFUSED_COPY_STEM) + "-", 0) != 0) continue;
        EXPECT_EQ(entry.path().extension(), ".json") << name;
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A directory is listed in no fixed order, so the texts are sorted to make comparisons
    // repeatable.
    std::sort(texts.begin(), texts.end());
    return texts;
}

struct RefusedCase {
    const char* name;
    std::string text;

    // Without this, a failing test would print the whole text, which is two megabytes long in one
    // of the cases.
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class PrefsManagerRefusedText : public PrefsManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

// A text that is no profile at all gives a fresh profile, but is copied aside first and named in the one
// error, so the save that follows loses nothing.
TEST_P(PrefsManagerRefusedText, IsCopiedBesideTheStoreBeforeAFreshProfileIsUsed) {
    const std::string& text = GetParam().text;
    Store().SetString(PrefsManager::PLAYER_KEY, text);
    engine::LogCapture log;
    // The "_money":5 that some cases carry must not come through: a text refused as a whole gives
    // nothing to the profile.
    EXPECT_EQ(PrefsManager::LoadPlayer(Store()), Player());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(std::string(PrefsManager::REFUSED_COPY_STEM) + "-"), std::string::npos)
        << "the copy is named in the error: " << log.Errors()[0];
    // Checked before the save as well as after it, because the copy must already exist when the
    // stored text is replaced.
    EXPECT_EQ(RefusedCopies(_directory), std::vector<std::string>{text});
    PrefsManager::SavePlayer(Store(), Player());
    // The save put a valid profile in the store and must neither add a copy nor change the one
    // there is.
    EXPECT_EQ(RefusedCopies(_directory), std::vector<std::string>{text});
}

// Two texts fail by their form and two by their size: 40 nested lists, and an id of 2 << 20 =
// 2097152 characters. The latter two are well-formed JSON, so it is the limits that refuse them.
const RefusedCase REFUSED_CASES[] = {
    {"LoneBrace", "{"},
    {"EmptyList", "[]"},
    {"NestedPastTheLimit", R"({"_money":5,"_future":)" + std::string(40, '[') + std::string(40, ']') + "}"},
    {"TwoMegabyteId", R"({"_money":5,"_playerId":")" + std::string(2 << 20, 'x') + R"("})"},
};

// Each case's name becomes part of a test name, so it may contain only letters and digits and must
// differ from the others.
INSTANTIATE_TEST_SUITE_P(Texts, PrefsManagerRefusedText, ::testing::ValuesIn(REFUSED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Two different texts are refused in turn, and the second copy may not take the place of the
// first.
TEST_F(PrefsManagerTest, ALaterRefusalKeepsItsOwnCopy) {
    Store().SetString(PrefsManager::PLAYER_KEY, "[1]");
    engine::LogCapture log;
    PrefsManager::LoadPlayer(Store());
    Store().SetString(PrefsManager::PLAYER_KEY, "[2]");
    PrefsManager::LoadPlayer(Store());
    EXPECT_EQ(RefusedCopies(_directory), (std::vector<std::string>{"[1]", "[2]"}));
}

// One damaged text with the members expected to be reported and a check of the profile that comes
// out of it. A new case has to list each member it spoils, because the number of warnings is
// compared as well.
struct SalvageCase {
    const char* name;
    std::string text;
    // The members that could not be kept as stored, one warning each.
    std::vector<std::string> corrected;
    std::function<void(Player&)> expect;

    friend void PrintTo(const SalvageCase& c, std::ostream* os) { *os << c.name; }
};

class PrefsManagerSalvage : public PrefsManagerTest, public ::testing::WithParamInterface<SalvageCase> {};

// One bad member costs only itself: every other member is kept, each bad one is named in a warning, and
// the stored text is copied aside before the next save replaces it.
TEST_P(PrefsManagerSalvage, KeepsEveryValidMemberAndNamesEachBadOne) {
    const SalvageCase& c = GetParam();
    Store().SetString(PrefsManager::PLAYER_KEY, c.text);
    engine::LogCapture log;
    Player loaded = PrefsManager::LoadPlayer(Store());
    EXPECT_TRUE(log.Errors().empty());
    // Together with the check below, this ties warnings to members one to one: as many warnings as
    // spoiled members, and exactly one naming each. Their order does not matter.
    ASSERT_EQ(log.Warnings().size(), c.corrected.size());
    for (const std::string& member : c.corrected)
        EXPECT_EQ(std::count_if(log.Warnings().begin(), log.Warnings().end(),
                                [&](const std::string& w) {
                                    // The quotes around the name keep a member from matching
                                    // inside a longer name.
                                    return w.find("\"" + member + "\"") != std::string::npos;
                                }),
                  1)
            << member;
    for (const std::string& warning : log.Warnings())
        EXPECT_NE(warning.find(PrefsManager::REFUSED_COPY_STEM), std::string::npos)
            << "names the copy: " << warning;
    c.expect(loaded);
    // There is one copy per load, however many members were bad.
    EXPECT_EQ(RefusedCopies(_directory), std::vector<std::string>{c.text});
    PrefsManager::SavePlayer(Store(), loaded);
    std::string error;
    // Reading back what was saved must succeed, so the corrections are final and the next load has
    // nothing left to refuse.
    EXPECT_TRUE(PlayerSaveFormat::Read(StoredText(), error))
        << "the salvaged profile saves cleanly: " << error;
}

// The cases go through the kinds of damage: numbers past the range, fractions, wrong types and
// lists with foreign entries. Each also carries valid members, to show that the damage does not
// spread.
const SalvageCase SALVAGE_CASES[] = {
    {"MoneyAboveTheRange",
     R"({"_money":2147483648,"_highScore":4242,"_hammers":3,"_weaponID":"weapon_1","_playerGoods":["weapon_0","weapon_1"]})",
     {"_money"},
     [](Player& p) {
         // 2147483648 is one past the largest int, so it is clamped to the nearest value that fits
         // and not reset to zero.
         EXPECT_EQ(p.Money(), 2147483647);
         EXPECT_EQ(p.HighScore(), 4242);
         EXPECT_EQ(p.Hammers(), 3);
         EXPECT_EQ(p.WeaponId(), "weapon_1");
         EXPECT_EQ(p.GetGood("weapon_1"), "weapon_1");
     }},
    {"HugeFloatMoney",
     R"({"_money":1e300,"_hammers":3})",
     {"_money"},
     [](Player& p) {
         // 1e300 does not fit an int either; it has to be limited before the conversion, since
         // converting it directly is undefined in C++.
         EXPECT_EQ(p.Money(), 2147483647);
         EXPECT_EQ(p.Hammers(), 3);
     }},
    {"CounterBelowTheRangeIsZero",
     R"({"_grenadesCount":-2147483649,"_money":9})",
     {"_grenadesCount"},
     [](Player& p) {
         // -2147483649 lies one below the smallest int. A counter cannot be negative, so it ends
         // at zero and not at the int minimum.
         EXPECT_EQ(p.GrenadesCount(), 0);
         EXPECT_EQ(p.Money(), 9);
     }},
    {"CounterWithAFraction", R"({"_money":7.5})", {"_money"}, [](Player& p) { EXPECT_EQ(p.Money(), 7); }},
    {"MembersOfTheWrongType",
     R"({"_money":500,"_hammers":"many","_skinID":5,"RageTutorialShown":1,"_rageDuration":"long","_playerId":null,"_highScore":40})",
     {"_hammers", "_rageDuration", "_skinID", "_playerId", "RageTutorialShown"},
     [](Player& p) {
         // Five members have a wrong type and each takes its fresh value. The number 1 is not
         // accepted as true, nor null as a player id.
         EXPECT_EQ(p.Money(), 500);
         EXPECT_EQ(p.HighScore(), 40);
         EXPECT_EQ(p.Hammers(), 0);
         EXPECT_EQ(p.RageDuration(), Player().RageDuration());
         EXPECT_EQ(p.SkinID(), "skin_1");
         EXPECT_EQ(p.PlayerID(), "test id");
         EXPECT_FALSE(p.RageTutorialShown);
     }},
    {"TuningOutOfItsRange",
     R"({"_shieldTimeOut":-1,"_rageDuration":1e39,"_playerMaxHealth":0,"_money":3})",
     {"_playerMaxHealth", "_rageDuration", "_shieldTimeOut"},
     [](Player& p) {
         // A time below zero is raised to zero, the nearest value allowed.
         EXPECT_EQ(p.PlayerShieldTimeOut(), 0.f);
         // 1e39 is above the largest float, about 3.4e38, so it becomes that largest value instead
         // of infinity.
         EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max());
         // A maximum health of zero goes back to the default of 100; it is not clamped to a tiny
         // positive number.
         EXPECT_EQ(p.PlayerMaxHealth(), 100.f);
         EXPECT_EQ(p.Money(), 3);
     }},
    {"GoodsThatAreNotTexts",
     R"({"_playerGoods":["weapon_0",3,null,"skin_2"],"_money":4})",
     {"_playerGoods"},
     [](Player& p) {
         // Only the two entries that are not texts are dropped; the rest keep their order.
         EXPECT_EQ(p.PlayerGoods(), (std::vector<std::string>{"weapon_0", "skin_2"}));
         EXPECT_EQ(p.Money(), 4);
     }},
    {"GoodsNotAList",
     R"({"_playerGoods":"weapon_1","_money":4})",
     {"_playerGoods"},
     [](Player& p) {
         // A single text is not taken as a list of one, so the goods fall back to the fresh list
         // and "weapon_1" survives only in the copy.
         EXPECT_EQ(p.PlayerGoods(), std::vector<std::string>{"weapon_0"});
         EXPECT_EQ(p.Money(), 4);
     }},
};

INSTANTIATE_TEST_SUITE_P(Texts, PrefsManagerSalvage, ::testing::ValuesIn(SALVAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative number that fits an int is raised to zero without a warning or a copy, unlike the one
// below the int range in the cases above.
TEST_F(PrefsManagerTest, NegativeCountersAreTheUsualClampAndNeedNoCopy) {
    Store().SetString(PrefsManager::PLAYER_KEY, R"({"_money":-5,"_hammers":2})");
    engine::LogCapture log;
    const Player loaded = PrefsManager::LoadPlayer(Store());
    EXPECT_EQ(loaded.Money(), 0);
    EXPECT_EQ(loaded.Hammers(), 2);
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_TRUE(RefusedCopies(_directory).empty());
}

// When the refused text cannot be copied, the store must not write over the only place it is in.
TEST_F(PrefsManagerTest, ARefusedTextThatCannotBeCopiedStopsTheStoreWriting) {
    Store().SetString(PrefsManager::PLAYER_KEY, "{");
    // The copy is first written to a temporary file; a folder in its place makes that fail, even for root.
    std::filesystem::create_directories(_directory / (std::string(PrefsManager::REFUSED_COPY_STEM) +
                                                      ".json.tmp" + std::to_string(::getpid())));
    engine::LogCapture log;
    EXPECT_EQ(PrefsManager::LoadPlayer(Store()), Player());
    // Loading still gives a playable fresh profile; what changes is that the store now withholds
    // its writing.
    EXPECT_EQ(Store().SavingState(), engine::KeyValueStore::Saving::Withheld);
    // The refusal is reported to the caller, so the game can tell the player that nothing was
    // saved.
    EXPECT_FALSE(PrefsManager::SavePlayer(Store(), Player()));
    // Destroying the world closes its store, so the check below reads the file anew and also
    // covers anything written on closing.
    _world.reset();
    EXPECT_EQ(engine::KeyValueStore(_directory).GetString(PrefsManager::PLAYER_KEY), "{");
}

}  // namespace
