// Progress through whole sessions when the store refuses the profile, cannot be written, or is held by
// another copy of the game.
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"
#include "tests/GameAssets/Scripts/Management/SessionScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sessiontest {
namespace {

namespace fs = std::filesystem;

// The default full health is 100 points, so a single hit of this size ends a session whatever the
// profile holds.
constexpr float LETHAL_DAMAGE = 1000000000.f;

// Adds to the session scene a view of the store file that does not go through the game. The tests
// can then compare what the player is told, what is kept in memory and what really reached the
// disk.
class GameControllerSavingTest : public SessionTest {
protected:
    fs::path StoreFile() const { return dataDir / engine::KeyValueStore::FILE_NAME; }

    // The profile on disk, read around the game's store.
    Player DiskProfile() const {
        // The profile is JSON text held as a string inside the store's own JSON object, so reading
        // it takes two parses: one for the file here and one for the member below.
        std::ifstream in(StoreFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, a malformed file gives a discarded value, for which
        // is_object() is false, so it ends in a test failure instead of a throw.
        const auto root = nlohmann::json::parse(text.str(), nullptr, false);
        EXPECT_TRUE(root.is_object() && root.contains(PrefsManager::PLAYER_KEY)) << text.str();
        // EXPECT_TRUE does not leave the function, so this return is needed: operator[] on a const
        // json object must not be used with an absent key.
        if (!root.is_object() || !root.contains(PrefsManager::PLAYER_KEY)) return Player();
        std::string error;
        const auto stored = PlayerSaveFormat::Read(root[PrefsManager::PLAYER_KEY].get<std::string>(), error);
        EXPECT_TRUE(stored) << error;
        // A refused profile has already failed the test above; the fresh one returned here only
        // lets the remaining checks run.
        return stored.value_or(Player());
    }

    // Takes the profile as raw text, so a test can store values that the profile writer would not
    // produce. The tests call it before the scene is built.
    void WriteStoreFile(const std::string& profileText) {
        fs::create_directories(dataDir);
        nlohmann::json root;
        root[PrefsManager::PLAYER_KEY] = profileText;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before the game opens the store.
        std::ofstream(StoreFile()) << root.dump();
    }

    void StartGameScene() {
        BuildController();
        backend.StepFrame();
    }

    // From the main menu through a session that earns `money` to its result screen.
    void PlaySessionToResult(int money) {
        // Needs the main menu to be open, so a second session in one test must first leave the
        // result screen. A failed ASSERT here returns from this helper only, and the calling test
        // carries on.
        Press(START_BUTTON);
        ASSERT_TRUE(StepUntil([this] { return hud->IsActive(); }, 10.f));
        Session()->IncreaseMoney(money);
        hero->RecieveDamage(LETHAL_DAMAGE);
        // The result does not follow the deadly hit at once, so up to 8 simulated seconds are
        // allowed for it.
        ASSERT_TRUE(StepUntil([this] { return result->IsActive(); }, 8.f));
    }

    bool NoticeShown() const { return resultNotice->gameObject().ActiveSelf(); }
};

TEST_F(GameControllerSavingTest, ARefusedMemberCostsOnlyItselfAndTheTextIsKeptAfterGameOver) {
    // 2147483648 is one more than a 32-bit int can hold, and the rage duration is a text instead
    // of a number. The other members are valid and must come through untouched.
    const std::string stored =
        R"({"_money":2147483648,"_highScore":4242,"_hammers":3,"_rageDuration":"long",)"
        R"("_playerGoods":["weapon_0","weapon_1"]})";
    WriteStoreFile(stored);
    StartGameScene();
    PlaySessionToResult(12);
    EXPECT_FALSE(NoticeShown());

    const Player saved = DiskProfile();
    // The load clamps the money to 2147483647, and the 12 earned in the session must leave it
    // there instead of wrapping round to a negative number.
    EXPECT_EQ(saved.Money(), 2147483647) << "clamped to the range, and saturated by the credit";
    EXPECT_EQ(saved.HighScore(), 4242);
    EXPECT_EQ(saved.Hammers(), 3);
    // The text cannot be used as a duration, so the member falls back to the value of a fresh
    // profile.
    EXPECT_EQ(saved.RageDuration(), Player().RageDuration());
    EXPECT_EQ(saved.PlayerGoods(), (std::vector<std::string>{"weapon_0", "weapon_1"}));
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        // Searching backwards from position 0 can match only at the start of the name, so this
        // skips files that do not begin with the copy's stem.
        if (entry.path().filename().string().rfind(PrefsManager::REFUSED_COPY_STEM, 0) != 0) continue;
        ++copies;
        std::ifstream in(entry.path(), std::ios::binary);
        // The copy must equal the stored text byte for byte, including the two members that were
        // refused.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
    }
    EXPECT_EQ(copies, 1);
}

TEST_F(GameControllerSavingTest, AFailedSaveIsToldOnTheResultAndTheNextGameOverSavesItAll) {
    Player start;
    start.AddMoney(3);
    WriteStoreFile(PlayerSaveFormat::Write(start));
    StartGameScene();
    // Nothing can replace a store file that has become a folder holding something, not even root.
    fs::remove(StoreFile());
    // The folder is made only after the scene has loaded the profile, so loading works and only
    // the later save fails.
    fs::create_directories(StoreFile());
    std::ofstream(StoreFile() / "obstacle") << "x";
    {
        // The capture lasts for this block only, so the error it sees must come from the failing
        // session and not from the recovery below.
        engine::LogCapture log;
        PlaySessionToResult(40);
        EXPECT_FALSE(log.Errors().empty()) << "the reason is in the log";
    }
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(resultNotice->GetText(), SaveNotice::FAILED);
    EXPECT_EQ(resultMoney->GetText(), "40");
    EXPECT_EQ(controller->PlayerData()->Money(), 43) << "the unsaved money stays in play";

    // With the obstacle gone the next save can succeed. It writes the whole profile, so the disk
    // gets 3 + 40 + 5 = 48 and not just the money of the last session.
    fs::remove_all(StoreFile());
    Press(RESULT_MENU_BUTTON);
    EXPECT_EQ(menuMoney->GetText(), "43");
    PlaySessionToResult(5);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(DiskProfile().Money(), 48);
}

TEST_F(GameControllerSavingTest, ASaveThatLaterFailsToPersistIsToldOnTheOpenResultUntilOneDoes) {
    StartGameScene();
    PlaySessionToResult(7);
    EXPECT_FALSE(NoticeShown());

    // A browser learns from its storage only after the frame that saved.
    world.Store().ReportPersisted(false, "quota exceeded");
    // The report alone is not checked; a frame runs first so that the result screen, which is
    // already open, can pick it up.
    backend.StepFrame();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(resultNotice->GetText(), SaveNotice::FAILED);

    // A later success takes the notice away again while the same result stays open.
    world.Store().ReportPersisted(true);
    backend.StepFrame();
    EXPECT_FALSE(NoticeShown());
}

TEST_F(GameControllerSavingTest, ASecondCopyOfTheGamePlaysWithoutSavingAndSaysSo) {
    Player start;
    start.AddMoney(777);
    WriteStoreFile(PlayerSaveFormat::Write(start));
    // The first copy of the game holds the store.
    engine::KeyValueStore firstGame(dataDir);
    // The rest of the test relies on this store being the one that may write, so it is opened
    // before the game scene is built.
    ASSERT_EQ(firstGame.SavingState(), engine::KeyValueStore::Saving::On);

    StartGameScene();
    // Being unable to save does not stop the second copy from reading the stored profile.
    EXPECT_EQ(menuMoney->GetText(), "777");
    // The first copy moves on while the second is running: 777 + 61 = 838 is now on disk, a sum
    // the second copy has not seen.
    Player firstGameProfile = PrefsManager::LoadPlayer(firstGame);
    firstGameProfile.AddMoney(61);
    ASSERT_TRUE(PrefsManager::SavePlayer(firstGame, firstGameProfile));

    // In memory the second copy reaches 777 + 62 = 839. The two amounts differ by one on purpose,
    // so the final number tells which copy wrote last.
    PlaySessionToResult(62);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(resultNotice->GetText(), SaveNotice::ALREADY_RUNNING);
    EXPECT_EQ(DiskProfile().Money(), 838) << "the second copy wrote over the first one's progress";
}

}  // namespace
}  // namespace sessiontest
