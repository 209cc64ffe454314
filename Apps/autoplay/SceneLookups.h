#pragma once

namespace engine {
class World;
}
class PlayerController;
class ZombieSpawner;

// The hero and the spawner of the running session, or null while there is none.
PlayerController* FindHero(engine::World& world);
ZombieSpawner* FindSpawner(engine::World& world);
