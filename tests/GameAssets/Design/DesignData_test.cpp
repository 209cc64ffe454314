#include "GameAssets/Design/DesignData.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::filesystem::path Folder(const std::string& name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("design-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(DesignData, ReadsFilesByStemAndFallsBackOnMissingOrMistypedValues) {
    const auto dir = Folder("typed");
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
    EXPECT_EQ(design::Color(casual, "color", {}), engine::Vec4(1.f, 128 / 255.f, 0.f, 1.f));
    EXPECT_EQ(design::Color(casual, "tint", {}), engine::Vec4(0.f, 0.5f, 1.f, 1.f));
    EXPECT_EQ(design::Vec3(casual, "spawn", {}), engine::Vec3(1, 2, 3));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(DesignData, BrokenOrMissingFilesAreLoggedAndReadAsEmpty) {
    const auto dir = Folder("broken");
    std::ofstream(dir / "waves.json") << "{ \"a\": ";
    engine::LogCapture log;
    const DesignData data(dir);
    EXPECT_FALSE(data.Has("waves"));
    EXPECT_TRUE(data.File("waves").empty());
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(design::Color(data.File("waves"), "x", engine::Vec4(1.f)), engine::Vec4(1.f));
}

TEST(DesignData, MalformedColoursKeepTheFallback) {
    const engine::Vec4 fallback(0.1f);
    for (const char* text :
         {"\"#12\"", "\"12345678\"", "\"#GGHHII\"", "\"#12ZZZZ\"", "[1, \"a\", 2]", "[1]", "5"})
        EXPECT_EQ(design::ParseColor(engine::Json::parse(text), fallback), fallback) << text;
}

}  // namespace
