/*
 * Checks how a burrito zombie takes hits and dies, with and without a poison burst attached. With
 * a burst, the body vanishes right after the fatal hit. Without one, it goes through the ordinary
 * death and stays for a necromancer.
 */
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"
#include "GameAssets/Zombies/City/SpecialKindFixture.h"

using namespace combattest;

namespace {

// Serves as the template's setup step, run on each burrito built from it. The burst is a child of
// the zombie, and its mask covers both the hero and other zombies.
void PoisonBurst(ZombieBurritoCity& burrito, engine::GameObject& object, engine::World& world) {
    auto& burst = world.CreateObject("burst", &object);
    auto& explosion = burst.AddComponent<PoisonExplosion>();
    explosion._explosionRadius = 3.f;
    explosion._enemyLayer = engine::LayerBit(HERO_LAYER) | engine::LayerBit(ZOMBIE_LAYER);
    burrito._explosion = &explosion;
    burrito._poisonDuration = 3.f;
    burrito._poisonValue = 0.5f;
}

TEST_F(SpecialKindTest, APukingOrAttackingBurritoFlinchesAtNothingButAFatalHit) {
    SetZombieTemplate<ZombieBurritoCity>(
        ZombieValues{.type = ZombieType::Burrito, .health = 20.f, .speed = 2.f, .pushTime = 0.5f},
        PoisonBurst);
    struct Case {
        const char* name;
        ZombieState state;
    };
    // Puke can be set directly, while Attack is reached by letting the burrito walk up to a bot.
    for (const Case& c : {Case{"puke", ZombieState::Puke}, Case{"attack", ZombieState::Attack}}) {
        SCOPED_TRACE(c.name);
        PlayerBot* target = nullptr;
        Zombie* burrito = nullptr;
        if (c.state == ZombieState::Attack) {
            auto& bot = PlaceBot<TestBot>(0, 5.f);
            // Enough health for the bot to outlast the attack, which would otherwise end for lack
            // of a target.
            bot.health = 1000.f;
            target = &bot;
            burrito = Spawn(0, 9.f, ZombieType::Burrito);
            ASSERT_TRUE(
                backend.StepUntil([&] { return burrito->CurrentState() == ZombieState::Attack; }, 120));
        } else {
            burrito = Spawn(1, 12.f, ZombieType::Burrito);
            burrito->ProcessState(ZombieState::Puke);
        }
        const int numbers = Numbers();
        burrito->RecieveDamage(15.f, false);
        EXPECT_EQ(Numbers(), numbers + 1);
        // 20 - 15 = 5, so the next hit of 5 is exactly fatal.
        EXPECT_EQ(burrito->Health(), 5.f);
        EXPECT_EQ(burrito->CurrentState(), c.state);
        const engine::Ref<Zombie> ref(burrito);
        burrito->RecieveDamage(5.f, false);
        Frames(1);
        EXPECT_FALSE(ref);
        if (target != nullptr) target->gameObject().Destroy();
        // Empties the field so that the next case starts without this one's zombies.
        spawner->CleanSpawner();
        Frames(1);
    }
}

TEST_F(SpecialKindTest, ABurritoWithoutABurstDiesLikeAPlainZombie) {
    // No setup step is given, so _explosion is left unset.
    SetZombieTemplate<ZombieBurritoCity>(ZombieValues{.type = ZombieType::Burrito, .speed = 0.f});
    SetZombieTemplate(ZombieValues{.type = ZombieType::Necromancer, .speed = 0.f});
    // A living necromancer is what makes the dead body queue up instead of being removed.
    Spawn(0, 25.f, ZombieType::Necromancer);
    const engine::Ref<Zombie> burrito(Spawn(1, 3.f, ZombieType::Burrito));
    burrito->RecieveDamage(100.f, false);
    EXPECT_EQ(burrito->CurrentState(), ZombieState::Death);
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
    // The death clip plays; then the body waits for the necromancer.
    Frames(2);
    EXPECT_TRUE(burrito);
    Seconds(0.6f);
    EXPECT_TRUE(burrito);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 1u);
}

}  // namespace
