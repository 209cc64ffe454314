/*
 * Chooses at most one action per call by trying repair, rage, grenade and lane change in that
 * order. Each attempt looks up the hero, the session or the controls afresh, returns false without
 * touching anything if a condition fails, and otherwise sends one gesture and returns true. A
 * success starts a cooldown that blocks later calls for a while.
 */
#include "Apps/autoplay/CompetentStrategy.h"

#include "Apps/autoplay/GestureInput.h"
#include "Apps/autoplay/HudControls.h"
#include "Apps/autoplay/SceneLookups.h"
#include "Apps/autoplay/UiProbe.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include <cmath>
#include <limits>

namespace {

// The spawner's list can hold zombies that are out of health or already in their death state;
// these must not draw fire or attract the hero.
bool Threatening(const Zombie& zombie) {
    return zombie.Health() > 0.f && zombie.CurrentState() != ZombieState::Death;
}

}  // namespace

void CompetentStrategy::Act(PlayContext& context) {
    // After an action the next 12 calls only count down and the 13th may act again. A call that
    // finds nothing to do sets no cooldown, so the strategy looks again on the very next one.
    if (_cooldown > 0) {
        --_cooldown;
        return;
    }
    if (TryRepair(context) || TryRage(context) || TryGrenade(context) || TryChangeLane(context))
        _cooldown = REACTION_FRAMES;
}

bool CompetentStrategy::TryRepair(PlayContext& context) {
    engine::Button* repair = HudControls::RepairButton(context.Ui);
    if (!repair) return false;
    const auto point = context.Ui.PressPoint(*repair);
    if (!point) return false;
    context.Input.Tap(*point);
    return true;
}

bool CompetentStrategy::TryRage(PlayContext& context) {
    const PlayerController* hero = FindHero(context.World);
    const GameInfo* session = GameInfo::Current(context.World);
    const auto area = HudControls::SwipeArea(context.World);
    if (!hero || !session || !area || hero->InRage() || hero->MovementBlocked()) return false;
    // The meter is full when its value reaches the rage duration: with a duration of 10, a value
    // of 9.5 still waits.
    if (session->RageValue() < session->PlayerData().RageDuration()) return false;
    context.Input.DoubleTap(area->Center());
    return true;
}

bool CompetentStrategy::TryGrenade(PlayContext& context) {
    const PlayerController* hero = FindHero(context.World);
    const ZombieSpawner* spawner = FindSpawner(context.World);
    const GameInfo* session = GameInfo::Current(context.World);
    const auto area = HudControls::SwipeArea(context.World);
    if (!hero || !spawner || !session || !area || hero->MovementBlocked()) return false;
    if (session->PlayerData().GrenadesCount() < 1) return false;
    const engine::Vec3 heroPosition = hero->transform().Position();
    const Zombie* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    const auto zombies = spawner->AliveZombies();
    for (const Zombie* zombie : zombies) {
        // Only zombies in the hero's own lane can be the target, though the cluster around it is
        // counted across lanes.
        if (!Threatening(*zombie) || zombie->CurrentPositionIndex() != hero->CurrentPositionIndex()) continue;
        const float distance = engine::math::Distance(zombie->transform().Position(), heroPosition);
        if (distance < nearestDistance) nearestDistance = distance, nearest = zombie;
    }
    if (!nearest || nearestDistance > PlayerController::AIM_DISTANCE) return false;
    // The nearest zombie is at distance 0 from itself and counts, so a cluster of 3 means the
    // target and two others.
    int cluster = 0;
    for (const Zombie* zombie : zombies)
        if (Threatening(*zombie) && engine::math::Distance(zombie->transform().Position(),
                                                           nearest->transform().Position()) <= CLUSTER_RADIUS)
            ++cluster;
    if (cluster < CLUSTER_SIZE) return false;
    context.Input.Swipe(*area, SwipeType::Up);
    return true;
}

bool CompetentStrategy::TryChangeLane(PlayContext& context) {
    const PlayerController* hero = FindHero(context.World);
    const ZombieSpawner* spawner = FindSpawner(context.World);
    const auto area = HudControls::SwipeArea(context.World);
    if (!hero || !spawner || !area || hero->MovementBlocked()) return false;
    const engine::Vec3 heroPosition = hero->transform().Position();
    const Zombie* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Zombie* zombie : spawner->AliveZombies()) {
        if (!Threatening(*zombie)) continue;
        // Measures along z only, so sideways distance plays no part: with the hero at z 0, a
        // zombie at z 10 two lanes away comes before one at z 12 straight ahead.
        const float distance = std::abs(zombie->transform().Position().z - heroPosition.z);
        if (distance < nearestDistance) nearestDistance = distance, nearest = zombie;
    }
    if (!nearest) return false;
    const int lane = hero->CurrentPositionIndex();
    const int target = nearest->CurrentPositionIndex();
    // Already facing the nearest threat. A target two lanes away needs a second swipe, which waits
    // for the cooldown and a new choice of target.
    if (target == lane) return false;
    // A right swipe goes to the next lower lane index, a left swipe to the next higher one.
    context.Input.Swipe(*area, target < lane ? SwipeType::Right : SwipeType::Left);
    return true;
}
