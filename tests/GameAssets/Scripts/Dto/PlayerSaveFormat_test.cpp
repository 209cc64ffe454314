#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

std::string Nested(int depth) {
    // The profile object itself is the first level.
    return R"({"_future":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

struct ReadCase {
    const char* name;
    std::string text;
    // Empty: the text must be refused.
    std::function<void(Player&)> expect;

    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerSaveFormatRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlayerSaveFormatRead, LoadsUsableValuesOrRefusesTheText) {
    const ReadCase& c = GetParam();
    std::string error;
    std::optional<Player> player = PlayerSaveFormat::Read(c.text, error);
    if (!c.expect) {
        EXPECT_FALSE(player.has_value());
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(player.has_value()) << error;
    EXPECT_TRUE(error.empty());
    c.expect(*player);
}

Player FreshWith(const std::function<void(Player&)>& change) {
    Player player;
    change(player);
    return player;
}

const ReadCase READ_CASES[] = {
    {"EmptyObjectIsAFreshProfile", "{}", [](Player& p) { EXPECT_EQ(p, Player()); }},
    {"MissingMembersKeepFreshValues", R"({"_money":7,"RageTutorialShown":true})",
     [](Player& p) {
         EXPECT_EQ(p, FreshWith([](Player& f) {
                       f.AddMoney(7);
                       f.RageTutorialShown = true;
                   }));
     }},
    {"UnknownMembersAreIgnored", R"({"_future":{"a":[1,{"b":null}]},"_hammers":3})",
     [](Player& p) { EXPECT_EQ(p.Hammers(), 3); }},
    {"NegativeCountersReadAsZero", R"({"_money":-5,"_grenadesCount":-1,"_highScore":-9})",
     [](Player& p) {
         EXPECT_EQ(p.Money(), 0);
         EXPECT_EQ(p.GrenadesCount(), 0);
         EXPECT_EQ(p.HighScore(), 0);
     }},
    {"LargestIntegerFits", R"({"_money":2147483647})", [](Player& p) { EXPECT_EQ(p.Money(), 2147483647); }},
    {"IntegerFloatIsAFloat", R"({"_rageDuration":8})", [](Player& p) { EXPECT_EQ(p.RageDuration(), 8.f); }},
    {"NullIdIsAbsent", R"({"_skinID":null,"_barricadeTrapID":null})",
     [](Player& p) {
         EXPECT_FALSE(p.BarricadeTrapID().has_value());
         EXPECT_EQ(p.SkinID(), "skin_1");
     }},
    {"LargestFloat", R"({"_rageDuration":3.4028234e38})",
     [](Player& p) { EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max()); }},
    {"ShortestDigitsOfTheLargestFloat", R"({"_rageDuration":3.4028235e38})",
     [](Player& p) { EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max()); }},
    {"SmallestFloat", R"({"_shieldTimeOut":1e-45})",
     [](Player& p) { EXPECT_EQ(p.PlayerShieldTimeOut(), std::numeric_limits<float>::denorm_min()); }},
    {"EmptyIdIsKeptAsItIs", R"({"_barricadeFenceID":""})",
     [](Player& p) { EXPECT_EQ(p.BarricadeFenceID(), ""); }},
    {"EmptyGoodsList", R"({"_playerGoods":[]})", [](Player& p) { EXPECT_TRUE(p.PlayerGoods().empty()); }},
    {"BracketsInsideStringsAreNotNesting",
     R"({"_playerId":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
     [](Player& p) { EXPECT_EQ(p.PlayerID(), "\"" + std::string(84, '[')); }},
    {"NestingUpToTheLimit", Nested(PlayerSaveFormat::MAX_NESTING_DEPTH),
     [](Player& p) { EXPECT_EQ(p, Player()); }},
    {"LongGoodsList",
     [] {
         std::string text = R"({"_playerGoods":[)";
         for (int i = 0; i < 20000; ++i) text += (i ? ",\"good_" : "\"good_") + std::to_string(i) + "\"";
         return text + "]}";
     }(),
     [](Player& p) {
         ASSERT_EQ(p.PlayerGoods().size(), 20000u);
         EXPECT_EQ(p.GetGood("good_19999"), "good_19999");
     }},

    {"LoneBrace", "{", nullptr},
    {"WhitespaceOnly", "   ", nullptr},
    {"TrailingText", "{} {}", nullptr},
    {"NotAnObject", "[1,2]", nullptr},
    {"JsonNull", "null", nullptr},
    {"BareString", R"("player")", nullptr},
    {"CounterAsString", R"({"_money":"7"})", nullptr},
    {"CounterWithAFraction", R"({"_money":7.5})", nullptr},
    {"CounterAboveTheRange", R"({"_money":2147483648})", nullptr},
    {"CounterBelowTheRange", R"({"_hammers":-2147483649})", nullptr},
    {"HugeUnsignedCounter", R"({"_lootBoxCount":18446744073709551615})", nullptr},
    {"FloatAsString", R"({"_rageDuration":"5"})", nullptr},
    {"FloatTooLarge", R"({"_rageDuration":1e39})", nullptr},
    {"FloatRoundingToInfinity", R"({"_rageDuration":3.40282357e38})", nullptr},
    {"FloatOverflowingADouble", R"({"_rageDuration":1e999})", nullptr},
    {"NegativeFloat", R"({"_shieldTimeOut":-1})", nullptr},
    {"NoMaximumHealth", R"({"_playerMaxHealth":0})", nullptr},
    {"FloatNull", R"({"_slowmotionPower":null})", nullptr},
    {"IdAsNumber", R"({"_skinID":5})", nullptr},
    {"IdAsList", R"({"_weaponID":["weapon_0"]})", nullptr},
    {"PlayerIdNull", R"({"_playerId":null})", nullptr},
    {"FlagAsNumber", R"({"MovementTutorialShown":1})", nullptr},
    {"GoodsWithANumber", R"({"_playerGoods":["weapon_0",3]})", nullptr},
    {"GoodsWithANull", R"({"_playerGoods":[null]})", nullptr},
    {"GoodsNotAList", R"({"_playerGoods":"weapon_0"})", nullptr},
    {"InvalidUtf8", "{\"_playerId\":\"\xff\xfe\"}", nullptr},
    {"NestedPastTheLimit", Nested(PlayerSaveFormat::MAX_NESTING_DEPTH + 1), nullptr},
    {"DeeplyNestedHostileText", std::string(1000000, '['), nullptr},
    {"TextPastTheLengthLimit",
     R"({"_playerId":")" + std::string(PlayerSaveFormat::MAX_TEXT_LENGTH, 'x') + R"("})", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Texts, PlayerSaveFormatRead, ::testing::ValuesIn(READ_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlayerSaveFormat, WrittenTextReadsBackToTheSameProfile) {
    Player player;
    player.AddMoney(2147483647);
    player.SetCurrentSkin("sk\"in \\ \xc3\xa9");
    player.SetCurrentBarricadeTrapID("");
    player.AddGood("");
    player.GrenadeTutorialShown = true;
    const std::string text = PlayerSaveFormat::Write(player);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::string error;
    const std::optional<Player> read = PlayerSaveFormat::Read(text, error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, player);
    EXPECT_EQ(PlayerSaveFormat::Write(*read), text);
}

}  // namespace
