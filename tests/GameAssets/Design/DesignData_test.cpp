/*
 * Covers the reading side of design data: loading a folder into records found by file stem, the
 * typed readers with their fallbacks, the shape check and colour parsing. The common rule is that
 * a missing value gives the caller's fallback silently, while a value of the wrong type gives the
 * fallback and a warning. Log counts are part of what is tested, so each capture starts before the
 * calls it measures.
 */
#include "GameAssets/Design/DesignData.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

std::filesystem::path Folder(const std::string& name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("design-" + name);
    // Leftovers from an earlier run are removed, so a test sees only the files it writes itself.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(DesignData, ReadsFilesByStemAndFallsBackOnMissingOrMistypedValues) {
    const auto dir = Folder("typed");
    // The comment inside the JSON is deliberate: the loader has to accept it, and the test expects
    // no errors.
    std::ofstream(dir / "zombies.json") << R"({
        // designers may comment
        "casual": {"speed": 1.5, "health": "lots", "color": "#FF8000", "tint": [0, 0.5, 1], "spawn": [1, 2, 3]}
    })";
    engine::LogCapture log;
    const DesignData data(dir);
    const engine::Json& casual = design::Child(data.File("zombies"), "casual");
    EXPECT_FLOAT_EQ(design::Float(casual, "speed", 0.f), 1.5f);
    EXPECT_FLOAT_EQ(design::Float(casual, "health", 7.f), 7.f);
    EXPECT_EQ(design::Int(casual, "missing", 3), 3);
    // Hex pairs are divided by 255, so 80 becomes 128 / 255, and alpha is 1 when the text gives
    // none. The three-number list below gets the same alpha.
    EXPECT_EQ(design::Color(casual, "color", {}), engine::Vec4(1.f, 128 / 255.f, 0.f, 1.f));
    EXPECT_EQ(design::Color(casual, "tint", {}), engine::Vec4(0.f, 0.5f, 1.f, 1.f));
    EXPECT_EQ(design::Vec3(casual, "spawn", {}), engine::Vec3(1, 2, 3));
    EXPECT_TRUE(log.Errors().empty());
    // Only "health" is reported; the absent "missing" read above adds no warning.
    ASSERT_EQ(log.Warnings().size(), 1u) << "the mistyped health is named";
    EXPECT_NE(log.Warnings()[0].find("health"), std::string::npos);
}

TEST(DesignData, MistypedMembersAreWarnedAboutAndMissingOnesAreNot) {
    // The first six members each have the wrong type for the reader used on them: 1 does not count
    // as a boolean, two numbers are not a vector and a colour name is not a colour. Each fallback
    // differs from what a lenient conversion would give, such as false for 1.
    const engine::Json record = engine::Json::parse(
        R"({"n": "x", "i": [1], "b": 1, "t": 2, "v": [1, 2], "c": "red", "ok": 2, "yes": true})");
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(design::Float(record, "n", 1.f), 1.f);
    EXPECT_EQ(design::Int(record, "i", 2), 2);
    EXPECT_EQ(design::Bool(record, "b", false), false);
    EXPECT_EQ(design::Text(record, "t", "f"), "f");
    EXPECT_EQ(design::Vec3(record, "v", engine::Vec3(3.f)), engine::Vec3(3.f));
    EXPECT_EQ(design::Color(record, "c", engine::Vec4(4.f)), engine::Vec4(4.f));
    EXPECT_EQ(log.Warnings().size(), 6u);
    // Clearing drops the six warnings, so the final check covers only the two valid reads and the
    // absent member.
    log.Clear();
    EXPECT_EQ(design::Int(record, "ok", 0), 2);
    EXPECT_TRUE(design::Bool(record, "yes", false));
    EXPECT_FLOAT_EQ(design::Float(record, "absent", 5.f), 5.f);
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(DesignData, ShapeCheckNamesUnknownAndMistypedMembers) {
    using design::ValueType;
    const engine::Json record = engine::Json::parse(
        R"({"speed": 1.5, "sped": 2, "count": 1.5, "tint": "#FF0000", "curve": [[0, 1], [1]], "parts": {}})");
    engine::LogCapture log;
    const int count = design::CheckShape(record,
                                         {{"speed", ValueType::Number},
                                          {"count", ValueType::Integer},
                                          {"tint", ValueType::Color},
                                          {"curve", ValueType::Curve},
                                          {"parts", ValueType::Record}},
                                         "test record");
    // The curve fails because its second point, [1], has one number where the first has two. The
    // empty "parts" passes, as a record needs no members here.
    EXPECT_EQ(count, 3) << "the misspelt sped, the fractional count, the broken curve";
    ASSERT_EQ(log.Warnings().size(), 3u);
    const auto& warnings = log.Warnings();
    // Searches all the warnings, so the test does not depend on the order in which faults are
    // reported.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("\"sped\"") != std::string::npos && w.find("test record") != std::string::npos;
    }));
}

// (A file without a declared shape: one with a shape reads as its defaults.)
TEST(DesignData, BrokenOrMissingFilesAreLoggedAndReadAsEmpty) {
    const auto dir = Folder("broken");
    std::ofstream(dir / "notes.json") << "{ \"a\": ";
    engine::LogCapture log;
    const DesignData data(dir);
    EXPECT_FALSE(data.Has("notes"));
    EXPECT_TRUE(data.File("notes").empty());
    // Counted after loading, Has and a single File call; the File call on the next line comes too
    // late to affect it.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(design::Color(data.File("notes"), "x", engine::Vec4(1.f)), engine::Vec4(1.f));
}

TEST(DesignData, MalformedColoursKeepTheFallback) {
    const engine::Vec4 fallback(0.1f);
    // Each text is itself JSON, hence the escaped quotes. "#12ZZZZ" starts with valid digits, so a
    // parser that stopped at the first bad one would wrongly accept it.
    for (const char* text :
         {"\"#12\"", "\"12345678\"", "\"#GGHHII\"", "\"#12ZZZZ\"", "[1, \"a\", 2]", "[1]", "5"})
        EXPECT_EQ(design::ParseColor(engine::Json::parse(text), fallback), fallback) << text;
}

}  // namespace
