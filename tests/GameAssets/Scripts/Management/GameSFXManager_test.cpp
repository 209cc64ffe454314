/*
 * Checks the life of the shared sound player: it is created per world on first request, gives each
 * sound its own source object, and removes finished sources in passes about a second of game time
 * apart. Time moves in steps of 0.1 seconds, so the tests can place a sound's end just before or
 * after a pass.
 */
#include "GameAssets/Scripts/Management/GameSFXManager.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<const engine::AudioClip> Clip(float seconds) {
    // The length in seconds decides the number of samples: half a second is half the default rate.
    const auto samples = static_cast<std::size_t>(seconds * engine::AudioClip::DEFAULT_SAMPLE_RATE);
    return std::make_shared<const engine::AudioClip>("beep", std::vector<float>(samples, 0.25f));
}

class GameSFXManagerTest : public ::testing::Test {
protected:
    engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    // Short frames of a tenth of a second keep the start and end of a sound apart from the
    // cleaning passes.
    engine::HeadlessBackend _backend{_world, 0.1f};

    std::vector<engine::AudioSource*> Sources() {
        return GameSFXManager::Instance(_world).gameObject().GetComponentsInChildren<engine::AudioSource>(
            true);
    }
};

TEST_F(GameSFXManagerTest, MadeOnFirstUseAndAgainAfterItWasDestroyed) {
    GameSFXManager& first = GameSFXManager::Instance(_world);
    EXPECT_EQ(&GameSFXManager::Instance(_world), &first);
    EXPECT_EQ(_world.FindObjectsOfType<GameSFXManager>().size(), 1u);

    // The plain reference dangles once the object is destroyed, while this handle turns false and
    // can still be tested.
    engine::Ref<GameSFXManager> old = &first;
    _world.Destroy(&first.gameObject());
    // The destruction is checked after a frame has run, so the new instance is requested only when
    // the old one is really gone.
    _backend.StepFrame();
    ASSERT_FALSE(old);
    GameSFXManager& second = GameSFXManager::Instance(_world);
    EXPECT_EQ(_world.FindObjectsOfType<GameSFXManager>(), std::vector<GameSFXManager*>{&second});
}

TEST_F(GameSFXManagerTest, WorldsSideBySideKeepTheirOwnPool) {
    // The second world gets its own data directory, so the two do not compete for one store.
    engine::World other(engine::WorldConfig{.dataDirectory = FreshDataDirectory()});
    GameSFXManager& mine = GameSFXManager::Instance(_world);
    GameSFXManager& theirs = GameSFXManager::Instance(other);
    EXPECT_NE(&mine, &theirs);
    EXPECT_EQ(&theirs.GetWorld(), &other);
    EXPECT_EQ(&GameSFXManager::Instance(_world), &mine);
    EXPECT_EQ(other.FindObjectsOfType<GameSFXManager>().size(), 1u);
}

TEST_F(GameSFXManagerTest, EveryCallPlaysOnANewSourceOfItsOwn) {
    // Both calls share the clip, yet neither may restart or replace the other's source.
    const auto clip = Clip(0.5f);
    GameSFXManager::Instance(_world).Play2DSound(clip);
    GameSFXManager::Instance(_world).Play2DSound(clip);
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_NE(&sources[0]->gameObject(), &sources[1]->gameObject());
    for (const engine::AudioSource* source : sources) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->Clip, clip);
        EXPECT_EQ(source->transform().Position(), engine::Vec3(0.f));
    }
}

TEST_F(GameSFXManagerTest, FinishedSourcesGoAtTheNextCleaningPass) {
    GameSFXManager::Instance(_world).Play2DSound(Clip(1.5f));
    GameSFXManager::Instance(_world).Play2DSound(Clip(0.2f));
    // The 0.2-second sound has been over for a while, but its source stays until a pass comes.
    _backend.StepSeconds(0.9f);
    EXPECT_EQ(Sources().size(), 2u) << "no pass yet since the sounds started";
    // Now at 1.2 seconds: the pass at 1.1 removed the short sound, while the 1.5-second one was
    // still playing.
    _backend.StepSeconds(0.3f);
    EXPECT_EQ(Sources().size(), 1u) << "the short sound went at the pass after 1.1 s";
    // At 2.0 seconds the long sound is over too, but the next pass is only reached in the final
    // step to 2.2.
    _backend.StepSeconds(0.8f);
    EXPECT_EQ(Sources().size(), 1u) << "the long sound ended after that pass";
    _backend.StepSeconds(0.2f);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(GameSFXManagerTest, ASourceWithoutAClipIsRemovedAtTheFirstPass) {
    // A null clip still creates a source, which never plays and so must be cleaned up like a
    // finished one.
    GameSFXManager::Instance(_world).Play2DSound(nullptr);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_FALSE(Sources()[0]->IsPlaying());
    _backend.StepFrame();
    EXPECT_TRUE(Sources().empty());
}

TEST_F(GameSFXManagerTest, SourcesPlayedWhileTheGameIsFrozenStayUntilItRuns) {
    // The player is created and given a frame first, so its opening pass is over before time stops
    // and cannot remove the new source.
    GameSFXManager::Instance(_world);
    _backend.StepFrame();
    _world.Time().SetTimeScale(0.f);
    GameSFXManager::Instance(_world).Play2DSound(Clip(0.1f));
    // Both the sound and the cleaning follow game time, so five seconds at scale zero change
    // nothing.
    _backend.StepSeconds(5.f);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_FALSE(Sources()[0]->IsPlaying());
    _world.Time().SetTimeScale(1.f);
    // Enough game time for the 0.1-second sound to play out and for the next pass to come.
    _backend.StepSeconds(1.1f);
    EXPECT_TRUE(Sources().empty());
}

}  // namespace
