/*
 * Assembles the game scene in one pass, from collision layers and lighting through street, lanes,
 * camera, hero, barricades and spawner to the screens and controls. The order follows the
 * references: later builders take what earlier steps returned, such as the camera for the hero,
 * the lanes for barricades and triggers, and the managers for the screens. The game controller
 * comes near the end because it needs the spawner, hero, lanes, skins and barricades together.
 */
#include "GameAssets/Scenes/GameScene.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/RenderSettings.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/Art/DuskLighting.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"
#include "GameAssets/Prefabs/Art/StreetBuilder.h"
#include "GameAssets/Prefabs/Barricades/BarricadeLayout.h"
#include "GameAssets/Prefabs/Hero/HeroPrefab.h"
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"
#include "GameAssets/Prefabs/Hero/SkinPrefabs.h"
#include "GameAssets/Prefabs/PrefabContext.h"
#include "GameAssets/Prefabs/Rewards/RewardPrefabs.h"
#include "GameAssets/Prefabs/SceneContent.h"
#include "GameAssets/Prefabs/UI/ShopPreviews.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Prefabs/Zombies/WaveDesign.h"
#include "GameAssets/Prefabs/Zombies/ZombiePrefabs.h"
#include "GameAssets/Prefabs/Zombies/ZombieTriggers.h"
#include "GameAssets/Scenes/CameraRig.h"
#include "GameAssets/Scenes/LaneBuilder.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/RewardManager.h"
#include "GameAssets/Scripts/Management/SkinManager.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Scripts/Management/ZombieMath.h"
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/KeyboardGestures.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/PadGestures.h"

namespace {

// Things of one kind never collide with each other: zombies pass through zombies, bullets through bullets.
void SetUpLayerCollisions(engine::World& world, const GameLayers& layers) {
    // Besides the same-kind pairs, player bullets also ignore enemy bullets, the hero and the
    // fence, and rewards ignore zombies. Pairs not listed here keep the setting they already have.
    auto& physics = world.Service<engine::PhysicsWorld>();
    physics.SetLayerCollision(layers.Zombie, layers.Zombie, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.PlayerBullet, false);
    physics.SetLayerCollision(layers.EnemyBullet, layers.EnemyBullet, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.EnemyBullet, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.Hero, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.Fence, false);
    physics.SetLayerCollision(layers.Reward, layers.Zombie, false);
}

}  // namespace

void GameScene::Build(engine::World& world, const DesignData& data) {
    const art::ArtData art(data);
    // The layers are read once here, so the collision rules and the prefab builders work from the
    // same values.
    const PrefabContext context{world, data, art, GameLayers::Read(data)};
    SetUpLayerCollisions(world, context.Layers);

    art::RenderLooks::Apply(art::DuskLighting::Read(art), world.Service<engine::RenderSettings>());
    art::StreetBuilder::Build(world, art);

    LineController& lines = LaneBuilder::Build(world, data);
    // Created empty before the camera, because the camera controller is given this root.
    engine::GameObject& views3d = world.CreateObject("in_game_3d_views");
    CameraController& camera = CameraRig::Build(world, data, views3d);
    // The returned parts include the player that the reward manager and the game controller are
    // wired to below.
    const HeroParts hero = HeroPrefab::Build(context, &camera);

    engine::GameObject& barricadesObject = world.CreateObject(BarricadeManager::TAG);
    auto& barricades = barricadesObject.AddComponent<BarricadeManager>();
    BarricadeLayout::Build(context, lines, barricades);

    engine::GameObject& spawnerObject = world.CreateObject(ZombieSpawner::TAG);
    // Pick-ups that start spawner effects find this object by the tag, so it must stay on the
    // object that holds the ZombieSpawner component.
    spawnerObject.SetTag(ZombieSpawner::TAG);
    auto& math = spawnerObject.AddComponent<ZombieMath>();
    auto& rewards = spawnerObject.AddComponent<RewardManager>();
    auto& spawner = spawnerObject.AddComponent<ZombieSpawner>();
    spawner._rewardManager = &rewards;
    rewards._rewardPrefabs = RewardPrefabs::BuildTable(context);
    rewards._soldier = hero.Player;
    spawner._zombiesPrefabs = ZombiePrefabs::Build(context);
    // Writes the wave values into both the math and the spawner component, so both must exist by
    // now.
    WaveDesign::Apply(data, math, spawner);
    ZombieTriggers::Build(context, lines);

    engine::GameObject& skinsObject = world.CreateObject("skin_manager");
    auto& skins = skinsObject.AddComponent<SkinManager>();
    skins.SetSceneRefs({SkinPrefabs::BuildAll(context)});

    // Gathers what the screens need. It is filled after the skins and barricades are built because
    // it holds pointers to both.
    UiSceneInputs uiInputs;
    uiInputs.Skins3D = &skins;
    uiInputs.Barricades = &barricades;
    uiInputs.Goods = SceneContent::Goods(world, data);
    uiInputs.Skins = SceneContent::Skins(world, data);
    uiInputs.Previews = ShopPreviews::Read(data, art);
    // The sound arrives as a pointer to a const clip while the input field takes a mutable one, so
    // the const is cast away.
    uiInputs.ClickClip =
        std::const_pointer_cast<engine::AudioClip>(SceneContent::Sound(world, GameSound::ButtonClick));
    const UiScreens screens = BuildGameScreens(world, data, uiInputs);

    // Keyboard and pad handling share one object and get the same swipe and HUD targets, so the
    // screens must be built first.
    engine::GameObject& controls = world.CreateObject("keyboard_gestures");
    controls.AddComponent<KeyboardGestures>().SetSceneRefs({screens.Swipe, screens.Hud});
    controls.AddComponent<PadGestures>().SetSceneRefs({screens.Swipe, screens.Hud});

    engine::GameObject& controllerObject = world.CreateObject("game_controller");
    // The values are matched to the controller's reference fields by position, so their order here
    // must follow that type.
    controllerObject.AddComponent<GameController>().SetSceneRefs(
        {&spawner, hero.Player, &lines, &skins, &barricades});

    world.CreateObject("cheat_panel").AddComponent<CheatPanelGUI>();
}
