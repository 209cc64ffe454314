/*
 * Checks how saved profile text is read and written. Each case in the table goes through both
 * readers: Salvage keeps whatever is usable and lists what it had to change, while Read returns a
 * profile only if nothing had to be changed. The expected outcome decides how the two results must
 * agree, and the case's own function then inspects the salvaged profile. A separate test writes a
 * profile, reads it back and writes it again.
 */
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Builds JSON of an exact nesting depth under a member the reader ignores. A depth of 3 gives the
// object plus two lists, {"_future":[[]]}. The depth must be at least 2, since 1 would leave the
// member without a value and the text would not be JSON.
std::string Nested(int depth) {
    // The profile object itself is the first level.
    return R"({"_future":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// Exact means both readers accept the text as it stands. Corrected means the profile survives with
// one value replaced, and the strict reader declines it. Refused means nothing is kept and the
// profile is a fresh one.
enum class Outcome { Exact, Corrected, Refused };

struct ReadCase {
    // Also becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    std::string text;
    Outcome outcome;
    // Checks the profile kept from the text (fresh when refused).
    std::function<void(Player&)> expect;

    // GoogleTest finds this by argument-dependent lookup and prints the name. Otherwise it would
    // dump the raw bytes of the struct.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerSaveFormatRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlayerSaveFormatRead, KeepsWhatIsUsableAndSaysWhatWasNot) {
    const ReadCase& c = GetParam();
    PlayerReading reading = PlayerSaveFormat::Salvage(c.text);
    std::string error;
    // The strict reader gets the same text, so that its error can be compared with what Salvage
    // reports.
    const std::optional<Player> exact = PlayerSaveFormat::Read(c.text, error);
    switch (c.outcome) {
        case Outcome::Exact:
            // This has to be an assertion that stops the test, because the optional is
            // dereferenced below.
            ASSERT_TRUE(exact.has_value()) << error;
            EXPECT_TRUE(error.empty());
            EXPECT_FALSE(reading.LosesStoredText());
            EXPECT_EQ(*exact, reading.Profile);
            break;
        case Outcome::Corrected:
            EXPECT_FALSE(exact.has_value());
            EXPECT_TRUE(reading.Refusal.empty()) << reading.Refusal;
            // A case in this group may contain only one fault. The strict reader's error must be
            // the very text of that one correction.
            ASSERT_EQ(reading.Corrections.size(), 1u);
            EXPECT_EQ(error, reading.Corrections.front());
            break;
        case Outcome::Refused:
            EXPECT_FALSE(exact.has_value());
            EXPECT_FALSE(reading.Refusal.empty());
            EXPECT_EQ(error, reading.Refusal);
            // A refused text must not leave a half-filled profile behind.
            EXPECT_EQ(reading.Profile, Player());
            break;
    }
    // Refused cases pass nullptr, which makes the function empty. Their profile has already been
    // compared with a fresh one above.
    if (c.expect) c.expect(reading.Profile);
}

// Lets a case compare the whole profile, so a member that was changed by mistake is noticed as
// well.
Player FreshWith(const std::function<void(Player&)>& change) {
    Player player;
    change(player);
    return player;
}

// The float cases sit on the edges of the type. 3.4028235e38 still rounds to the largest float and
// is exact, while 3.40282357e38 would round to infinity and is corrected to the largest. 1e39 fits
// a double and is cut down the same way, but 1e999 does not fit even a double, so the whole text
// is refused. 1e-45 rounds to the smallest positive float and is kept.
const ReadCase READ_CASES[] = {
    {"EmptyTextIsAFreshProfile", "", Outcome::Exact, [](Player& p) { EXPECT_EQ(p, Player()); }},
    {"EmptyObjectIsAFreshProfile", "{}", Outcome::Exact, [](Player& p) { EXPECT_EQ(p, Player()); }},
    {"MissingMembersKeepFreshValues", R"({"_money":7,"RageTutorialShown":true})", Outcome::Exact,
     [](Player& p) {
         EXPECT_EQ(p, FreshWith([](Player& f) {
                       f.AddMoney(7);
                       f.RageTutorialShown = true;
                   }));
     }},
    {"UnknownMembersAreIgnored", R"({"_future":{"a":[1,{"b":null}]},"_hammers":3})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.Hammers(), 3); }},
    {"NegativeCountersReadAsZero", R"({"_money":-5,"_grenadesCount":-1,"_highScore":-9})", Outcome::Exact,
     [](Player& p) {
         // Negative counters within the integer range become zero without counting as a
         // correction, so the strict reader accepts them too.
         EXPECT_EQ(p.Money(), 0);
         EXPECT_EQ(p.GrenadesCount(), 0);
         EXPECT_EQ(p.HighScore(), 0);
     }},
    {"LargestIntegerFits", R"({"_money":2147483647})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.Money(), 2147483647); }},
    {"WholeNumberWrittenAsAFloat", R"({"_money":12.0})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.Money(), 12); }},
    {"IntegerFloatIsAFloat", R"({"_rageDuration":8})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.RageDuration(), 8.f); }},
    {"NullIdIsAbsent", R"({"_skinID":null,"_barricadeTrapID":null})", Outcome::Exact,
     [](Player& p) {
         // Null stands for an id that was never set: the trap stays empty and the skin falls back
         // to its default. The player id is treated differently, and null there is a correction.
         EXPECT_FALSE(p.BarricadeTrapID().has_value());
         EXPECT_EQ(p.SkinID(), "skin_1");
     }},
    {"LargestFloat", R"({"_rageDuration":3.4028234e38})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max()); }},
    {"ShortestDigitsOfTheLargestFloat", R"({"_rageDuration":3.4028235e38})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max()); }},
    {"SmallestFloat", R"({"_shieldTimeOut":1e-45})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.PlayerShieldTimeOut(), std::numeric_limits<float>::denorm_min()); }},
    {"EmptyIdIsKeptAsItIs", R"({"_barricadeFenceID":""})", Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p.BarricadeFenceID(), ""); }},
    {"EmptyGoodsList", R"({"_playerGoods":[]})", Outcome::Exact,
     [](Player& p) { EXPECT_TRUE(p.PlayerGoods().empty()); }},
    {"BracketsInsideStringsAreNotNesting",
     R"({"_playerId":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
     Outcome::Exact, [](Player& p) { EXPECT_EQ(p.PlayerID(), "\"" + std::string(84, '[')); }},
    {"NestingUpToTheLimit", Nested(PlayerSaveFormat::MAX_NESTING_DEPTH), Outcome::Exact,
     [](Player& p) { EXPECT_EQ(p, Player()); }},
    {"LongGoodsList",
     [] {
         std::string text = R"({"_playerGoods":[)";
         // Each entry but the first brings its own leading comma, giving "good_0","good_1" and so
         // on, with no comma left at the end.
         for (int i = 0; i < 20000; ++i) text += (i ? ",\"good_" : "\"good_") + std::to_string(i) + "\"";
         return text + "]}";
     }(),
     Outcome::Exact,
     [](Player& p) {
         // The size and the last entry together show that a long list is not cut short.
         ASSERT_EQ(p.PlayerGoods().size(), 20000u);
         EXPECT_EQ(p.GetGood("good_19999"), "good_19999");
     }},

    // One member that cannot be kept as stored costs only itself.
    {"CounterAsString", R"({"_money":"7","_hammers":2})", Outcome::Corrected,
     [](Player& p) {
         // The quoted 7 is not converted. The counter keeps its fresh value, and the hammers next
         // to it are still read.
         EXPECT_EQ(p.Money(), 0);
         EXPECT_EQ(p.Hammers(), 2);
     }},
    {"CounterWithAFraction", R"({"_money":7.5})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.Money(), 7); }},
    {"CounterAboveTheRange", R"({"_money":2147483648,"_highScore":4242})", Outcome::Corrected,
     [](Player& p) {
         // 2147483648 is one more than an int can hold, so the counter stops at the largest int
         // instead of wrapping or falling back to zero.
         EXPECT_EQ(p.Money(), 2147483647);
         EXPECT_EQ(p.HighScore(), 4242);
     }},
    {"CounterFarAboveTheRange", R"({"_money":1e300})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.Money(), 2147483647); }},
    {"CounterBelowTheRange", R"({"_hammers":-2147483649})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.Hammers(), 0); }},
    {"HugeUnsignedCounter", R"({"_lootBoxCount":18446744073709551615})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.LootBoxCount(), 2147483647); }},
    {"FloatAsString", R"({"_rageDuration":"5"})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.RageDuration(), 5.f); }},
    {"FloatTooLarge", R"({"_rageDuration":1e39})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max()); }},
    {"FloatRoundingToInfinity", R"({"_rageDuration":3.40282357e38})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.RageDuration(), std::numeric_limits<float>::max()); }},
    {"NegativeFloat", R"({"_shieldTimeOut":-1})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.PlayerShieldTimeOut(), 0.f); }},
    {"NoMaximumHealth", R"({"_playerMaxHealth":0})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.PlayerMaxHealth(), 100.f); }},
    {"FloatNull", R"({"_slowmotionPower":null})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.SlowmotionPower(), 0.6f); }},
    {"IdAsNumber", R"({"_skinID":5})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.SkinID(), "skin_1"); }},
    {"IdAsList", R"({"_weaponID":["weapon_1"]})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.WeaponId(), "weapon_0"); }},
    {"PlayerIdNull", R"({"_playerId":null})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.PlayerID(), "test id"); }},
    {"FlagAsNumber", R"({"MovementTutorialShown":1})", Outcome::Corrected,
     [](Player& p) { EXPECT_FALSE(p.MovementTutorialShown); }},
    {"GoodsWithANumber", R"({"_playerGoods":["weapon_0",3,"skin_2"]})", Outcome::Corrected,
     [](Player& p) {
         // Only the entry that is not a string is dropped, and the others keep their order.
         EXPECT_EQ(p.PlayerGoods(), (std::vector<std::string>{"weapon_0", "skin_2"}));
     }},
    {"GoodsWithANull", R"({"_playerGoods":[null]})", Outcome::Corrected,
     [](Player& p) { EXPECT_TRUE(p.PlayerGoods().empty()); }},
    {"GoodsNotAList", R"({"_playerGoods":"weapon_1"})", Outcome::Corrected,
     [](Player& p) { EXPECT_EQ(p.PlayerGoods(), std::vector<std::string>{"weapon_0"}); }},

    // Texts that are no profile at all.
    {"LoneBrace", "{", Outcome::Refused, nullptr},
    {"WhitespaceOnly", "   ", Outcome::Refused, nullptr},
    {"TrailingText", "{} {}", Outcome::Refused, nullptr},
    {"NotAnObject", "[1,2]", Outcome::Refused, nullptr},
    {"EmptyList", "[]", Outcome::Refused, nullptr},
    {"NumberOverflowingADouble", R"({"_rageDuration":1e999})", Outcome::Refused, nullptr},
    {"JsonNull", "null", Outcome::Refused, nullptr},
    {"BareString", R"("player")", Outcome::Refused, nullptr},
    {"InvalidUtf8", "{\"_playerId\":\"\xff\xfe\"}", Outcome::Refused, nullptr},
    {"NestedPastTheLimit", Nested(PlayerSaveFormat::MAX_NESTING_DEPTH + 1), Outcome::Refused, nullptr},
    {"DeeplyNestedHostileText", std::string(1000000, '['), Outcome::Refused, nullptr},
    {"TextPastTheLengthLimit",
     R"({"_playerId":")" + std::string(PlayerSaveFormat::MAX_TEXT_LENGTH, 'x') + R"("})", Outcome::Refused,
     nullptr},
};

// Names each test after its case, so a failure shows for example LoneBrace instead of an index.
INSTANTIATE_TEST_SUITE_P(Texts, PlayerSaveFormatRead, ::testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSaveFormat, WrittenTextReadsBackToTheSameProfile) {
    Player player;
    player.AddMoney(2147483647);
    // The values from here on are ones a writer could easily spoil: a quote, a backslash and a
    // two-byte UTF-8 letter in an id, then an empty id, which must not come back as unset, and an
    // empty good.
    player.SetCurrentSkin("sk\"in \\ \xc3\xa9");
    player.SetCurrentBarricadeTrapID("");
    player.AddGood("");
    player.GrenadeTutorialShown = true;
    const std::string text = PlayerSaveFormat::Write(player);
    // The saved text has to stay on a single line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::string error;
    const std::optional<Player> read = PlayerSaveFormat::Read(text, error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, player);
    // Writing the profile that was read gives the same text again, so repeated saving and loading
    // does not alter it.
    EXPECT_EQ(PlayerSaveFormat::Write(*read), text);
}

}  // namespace
