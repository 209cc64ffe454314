/*
 * Plays like a slow, error-prone person by splitting each move in two. Act asks Perceive what to
 * do, holds that one decision in _pending until its due frame, then has Carry turn it into a
 * gesture. Nothing new is perceived while a decision waits. Delays and wrong turns draw on the
 * same seeded generator, so the order of draws matters for repeating a run.
 */
#include "Apps/autoplay/NoviceStrategy.h"

#include "Apps/autoplay/GestureInput.h"
#include "Apps/autoplay/HudControls.h"
#include "Apps/autoplay/SceneLookups.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include <cmath>
#include <limits>

// With 60 frames per second the delay comes out between 24 and 48 frames; a draw of 0.5 s gives
// 30.
int NoviceStrategy::ReactionFrames() {
    std::uniform_real_distribution<float> seconds(REACTION_MIN, REACTION_MAX);
    return static_cast<int>(std::lround(seconds(_random) * FRAMES_PER_SECOND));
}

// What the player means to do about what is on the screen now, if anything.
std::optional<NoviceStrategy::Decision> NoviceStrategy::Perceive(PlayContext& context) {
    const PlayerController* hero = FindHero(context.World);
    const ZombieSpawner* spawner = FindSpawner(context.World);
    if (!hero || !spawner || hero->MovementBlocked()) return std::nullopt;
    const GameInfo* session = GameInfo::Current(context.World);
    // Rage is checked before the zombies, so a full meter wins over a lane change.
    if (session && !hero->InRage() && session->RageValue() >= session->PlayerData().RageDuration())
        return Decision{Intent::Rage};
    const engine::Vec3 heroPosition = hero->transform().Position();
    const Zombie* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    // Distance counts along z only, so a zombie's lane does not make it look farther away. On a
    // tie the first in the list stays.
    for (const Zombie* zombie : spawner->AliveZombies()) {
        if (zombie->Health() <= 0.f || zombie->CurrentState() == ZombieState::Death) continue;
        const float distance = std::abs(zombie->transform().Position().z - heroPosition.z);
        if (distance < nearestDistance) nearestDistance = distance, nearest = zombie;
    }
    if (!nearest || nearest->CurrentPositionIndex() == hero->CurrentPositionIndex()) return std::nullopt;
    return Decision{Intent::ChangeLane, nearest->CurrentPositionIndex()};
}

// Looks up the hero and swipe area again, because the scene may have changed during the delay.
void NoviceStrategy::Carry(PlayContext& context, const Decision& decision) {
    const PlayerController* hero = FindHero(context.World);
    const auto area = HudControls::SwipeArea(context.World);
    if (!hero || !area) return;
    if (decision.What == Intent::Rage) {
        context.Input.DoubleTap(area->Center());
        return;
    }
    const int lane = hero->CurrentPositionIndex();
    // The hero may have reached the target lane since the decision was made.
    if (decision.TargetLane == lane) return;
    // A right swipe goes to the next lower lane index, a left swipe to the next higher one.
    SwipeType toward = decision.TargetLane < lane ? SwipeType::Right : SwipeType::Left;
    if (std::bernoulli_distribution(WRONG_LANE_CHANCE)(_random))
        toward = toward == SwipeType::Right ? SwipeType::Left : SwipeType::Right;
    context.Input.Swipe(*area, toward);
}

void NoviceStrategy::Act(PlayContext& context) {
    ++_frame;
    if (_pending) {
        // A decision made at frame 100 with a 30-frame delay is carried out at frame 130, and the
        // next look comes at 131.
        if (_frame < _pending->DueFrame) return;
        const Decision due = *_pending;
        _pending.reset();
        Carry(context, due);
        return;
    }
    if (auto decision = Perceive(context)) {
        decision->DueFrame = _frame + ReactionFrames();
        _pending = decision;
    }
}
