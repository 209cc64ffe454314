#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/UI/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class World;
}
class DesignData;
class GameShopGood;
class SkinInfo;
class UiTheme;

enum class GameSound {
    PistolShot,
    RifleShot,
    ShotgunShot,
    RocketLaunch,
    Hurt,
    Heal,
    ButtonClick,
    WaveStart,
    WaveCleared,
    FenceSiren,
    Heartbeat,
    HeroDown,
    HighScore,
    Denied,
};

// The game scene's content made in code that costs most to make (the sounds, the zombies' voices, the
// interface's theme with its icons, the shops' pictures, the HUD's dirt), made once per world and shared by
// every part that shows or plays it. The start-up scene queues it, so that it is made over the splash's
// frames instead of in the frame that builds the game scene.
class SceneContent {
public:
    static std::shared_ptr<const engine::AudioClip> Sound(engine::World& world, GameSound sound);
    static std::shared_ptr<const engine::AudioClip> Growl(engine::World& world, int variant);
    static std::shared_ptr<const engine::Sprite> Dirt(engine::World& world, int width, int height,
                                                      engine::Vec4 color);

    // The world's interface theme (ui.json); every screen of the world shares it and its icons.
    static std::shared_ptr<const UiTheme> Theme(engine::World& world, const DesignData& data);
    static std::vector<std::shared_ptr<const GameShopGood>> Goods(engine::World& world,
                                                                  const DesignData& data);
    static std::vector<std::shared_ptr<const SkinInfo>> Skins(engine::World& world, const DesignData& data);

    // Queues everything above that the game scene uses (see engine::PreparedContent::Prepare).
    static void QueueForGameScene(engine::World& world, const std::shared_ptr<const DesignData>& data);
};
