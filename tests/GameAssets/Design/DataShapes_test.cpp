/*
 * Checks that design data files are compared with declared shapes while DesignData loads them, and
 * that gaps are filled from the defaults in those shapes. The shipped folder has to load without a
 * warning, while small temporary folders each provoke one fault or one kind of gap. Warnings are
 * read both from the DesignData counter and from a LogCapture, which has to exist before the
 * DesignData because loading is what logs.
 */
#include "GameAssets/Design/DataShapes.h"
#include "Engine/Core/Log.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A data folder holding one file.
fs::path FolderWith(const std::string& name, const std::string& file, const std::string& text) {
    // The folder is wiped first, so a file left by an earlier run or by another test using the
    // same name cannot be loaded too. The temporary stream closes at the end of its statement, so
    // the text is on disk before the path is returned.
    const fs::path dir = fs::path(::testing::TempDir()) / ("shapes-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / file) << text;
    return dir;
}

TEST(DataShapes, EveryShippedFileHasAShapeAndReadsWithoutWarnings) {
    const fs::path folder = DesignData::DefaultFolder();
    engine::LogCapture log;
    const DesignData data(folder);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string stem = entry.path().stem().string();
        EXPECT_TRUE(data.Has(stem)) << stem;
        // The zombies file is checked by its own function instead of a shape looked up by stem, so
        // it is kept out of the shape lookup.
        if (stem == "zombies")
            EXPECT_EQ(ZombieKindDesign::CheckFile(data.File(stem)), 0);
        else
            EXPECT_NE(DataShapes::Of(stem), nullptr) << stem << ".json has no declared shape";
    }
    // Guards against an empty or nearly empty folder, where the loop above would pass without
    // checking much.
    EXPECT_GT(files, 1);
    EXPECT_EQ(data.Warnings(), 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Each fault gives one warning that names the file and the member, at any depth.
TEST(DataShapes, AMisspeltOrMistypedMemberGivesOneWarningNamingFileAndMember) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* member;
    };
    // Each text holds exactly one fault, because the loop expects exactly one warning. The member
    // is searched for with its quotes, so a longer name containing it does not match. For a list
    // entry that is no record, the name expected is that of the list itself, "table".
    const Case cases[] = {
        {"misspelt", "camera.json", R"({"fieldOfVeiw": 50})", "\"fieldOfVeiw\""},
        {"mistyped", "camera.json", R"({"fieldOfView": "wide"})", "\"fieldOfView\""},
        {"misspelt in a record", "hero.json", R"({"grenade": {"damgae": 10}})", "\"damgae\""},
        {"mistyped in a list", "waves.json", R"({"entries": [{"kind": "Fast"}, {"hardness": "high"}]})",
         "\"hardness\""},
        {"fraction for a whole number", "lootbox.json", R"({"minMoney": 1.5})", "\"minMoney\""},
        {"misspelt in a named record", "art.json", R"({"characters": {"Casual": {"scael": 1.2}}})",
         "\"scael\""},
        {"mistyped text", "ui.json", R"({"texts": {"play": 5}})", "\"play\""},
        {"not a colour", "goods.json", R"({"goods": [{"id": "a", "color": "blue"}]})", "\"color\""},
        {"an entry that is no record", "rewards.json", R"({"table": [3]})", "\"table\""},
    };
    for (const Case& c : cases) {
        const fs::path dir = FolderWith(c.name, c.file, c.text);
        engine::LogCapture log;
        const DesignData data(dir);
        EXPECT_EQ(data.Warnings(), 1) << c.name;
        // An assertion rather than an expectation, since front() below needs at least one warning.
        ASSERT_EQ(log.Warnings().size(), 1u) << c.name;
        const std::string& warning = log.Warnings().front();
        EXPECT_NE(warning.find(c.file), std::string::npos) << c.name << ": " << warning;
        EXPECT_NE(warning.find(c.member), std::string::npos) << c.name << ": " << warning;
    }
}

TEST(DataShapes, MissingAndMistypedMembersReadAsTheirDeclaredDefaults) {
    engine::LogCapture log;
    const DesignData data(FolderWith(
        "defaults", "waves.json",
        R"({"zombiesPerWave": "many", "entries": [{"kind": "Fast", "maxCount": 4}], "firstWavePause": {}})"));
    const engine::Json& waves = data.File("waves");
    // The fallbacks passed here, -1 and "?", differ from the declared defaults. Getting 5 for the
    // mistyped "many" therefore shows that loading replaced the value, and that the reader's own
    // fallback was not used.
    EXPECT_EQ(design::Int(waves, "zombiesPerWave", -1), 5) << "mistyped";
    EXPECT_EQ(design::Text(waves, "spawnOnly", "?"), "None") << "missing";
    const engine::Json& entry = design::Child(waves, "entries")[0];
    EXPECT_EQ(design::Int(entry, "minCount", -1), 1) << "missing in a list's record";
    EXPECT_EQ(design::Int(entry, "maxCount", -1), 4) << "given";
    // A member declared without a default stays absent, so the caller's fallback still applies to
    // it.
    EXPECT_FALSE(design::Child(waves, "firstWavePause").contains("min")) << "no default: the reader decides";

    const DesignData empty(FolderWith("made", "hero.json", "{}"));
    EXPECT_EQ(design::Int(design::Child(empty.File("hero"), "grenade"), "damage", -1), 60)
        << "a missing record is made from its members' defaults";
    EXPECT_FALSE(empty.File("hero").contains("clips")) << "a record without defaults is not made";
    const DesignData mistyped(FolderWith("mistyped", "hero.json", R"({"grenade": 5})"));
    EXPECT_EQ(design::Int(design::Child(mistyped.File("hero"), "grenade"), "damage", -1), 60)
        << "so is a mistyped one";

    // The text stops after the colon, so parsing fails. Has then reports false, yet File still
    // returns a record filled with defaults, so callers can read it without asking Has first.
    const DesignData broken(FolderWith("broken", "camera.json", "{ \"fieldOfView\": "));
    EXPECT_FALSE(broken.Has("camera"));
    EXPECT_FLOAT_EQ(design::Float(broken.File("camera"), "fieldOfView"), 55.f)
        << "a broken file reads as defaults";
    // This folder holds only camera.json, so lootbox is built entirely from its shape.
    EXPECT_FLOAT_EQ(design::Float(broken.File("lootbox"), "maxMoney"), 200.f) << "so does a missing one";
    EXPECT_EQ(design::Vec3(design::Child(broken.File("camera"), "game"), "rotation"),
              engine::Vec3(24.f, 0.f, 0.f));
}

}  // namespace
