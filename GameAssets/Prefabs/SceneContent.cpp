/*
 * Hands out sounds, sprites, the theme and the shop lists through the world's PreparedContent
 * service, where an item is known by a string name and comes with a function that makes it.
 * QueueForGameScene enters names and makers ahead of time, and the getters later ask for the same
 * names. Both sides must therefore form a name in the same way and make the same thing under it,
 * or the queued work is wasted and the item is made again.
 */
#include "GameAssets/Prefabs/SceneContent.h"

#include "Engine/Core/PreparedContent.h"
#include "Engine/Core/World.h"
#include "Engine/UI/SpriteLibrary.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Audio/FeelSounds.h"
#include "GameAssets/Prefabs/Audio/GameSounds.h"
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"
#include "GameAssets/Prefabs/UI/UiArt.h"
#include "GameAssets/Prefabs/UI/UiTheme.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace {

using SoundClip = std::shared_ptr<const engine::AudioClip>;

// The maker is a plain function pointer, which carries no state and lets the table below be
// constexpr.
struct SoundRecipe {
    GameSound sound;
    const char* name;
    SoundClip (*make)();
};

// Rows are found by their enum value, so their order is free except for the first, which is also
// the fallback. The names are keys and must stay unique.
constexpr std::array<SoundRecipe, 14> SOUNDS{{
    {GameSound::PistolShot, "sound.pistol_shot", &GameSounds::PistolShot},
    {GameSound::RifleShot, "sound.rifle_shot", &GameSounds::RifleShot},
    {GameSound::ShotgunShot, "sound.shotgun_shot", &GameSounds::ShotgunShot},
    {GameSound::RocketLaunch, "sound.rocket_launch", &GameSounds::RocketLaunch},
    {GameSound::Hurt, "sound.hurt", &GameSounds::Hurt},
    {GameSound::Heal, "sound.heal", &GameSounds::Heal},
    {GameSound::ButtonClick, "sound.button_click", &GameSounds::ButtonClick},
    {GameSound::WaveStart, "sound.wave_start", &FeelSounds::WaveStart},
    {GameSound::WaveCleared, "sound.wave_cleared", &FeelSounds::WaveCleared},
    {GameSound::FenceSiren, "sound.fence_siren", &FeelSounds::FenceSiren},
    {GameSound::Heartbeat, "sound.heartbeat", &FeelSounds::Heartbeat},
    {GameSound::HeroDown, "sound.hero_down", &FeelSounds::HeroDown},
    {GameSound::HighScore, "sound.high_score", &FeelSounds::HighScore},
    {GameSound::Denied, "sound.denied", &FeelSounds::Denied},
}};
constexpr int GROWL_VARIANTS = 4;
constexpr const char* THEME = "ui.theme";
constexpr const char* GOODS = "shop.goods";
constexpr const char* SKINS = "shop.skins";
// The last icon kind plus one gives the count, which holds while Lock is the last value of the
// enum and the values run from 0 without gaps.
constexpr int ICON_KINDS = static_cast<int>(engine::IconKind::Lock) + 1;

using Goods = std::vector<std::shared_ptr<const GameShopGood>>;
using Skins = std::vector<std::shared_ptr<const SkinInfo>>;
// The HUD's dirt is drawn at this size whatever the window's.
constexpr int DIRT_WIDTH = 640;
// BuildHud asks for the dirt with the literals 640 and 360. The size is part of the sprite's name,
// so these constants and that call must change together.
constexpr int DIRT_HEIGHT = 360;

const SoundRecipe& RecipeOf(GameSound sound) {
    for (const SoundRecipe& recipe : SOUNDS)
        if (recipe.sound == sound) return recipe;
    // A sound without a row plays as the first recipe, the pistol shot.
    return SOUNDS[0];
}

int GrowlVariant(int variant) {
    // The remainder in C++ keeps the sign of the dividend, so -1 % 4 is -1; adding 4 and taking
    // the remainder again gives 3. A variant of 5 becomes 1.
    return ((variant % GROWL_VARIANTS) + GROWL_VARIANTS) % GROWL_VARIANTS;
}

std::string GrowlName(int variant) {
    return "sound.zombie_growl_" + std::to_string(GrowlVariant(variant));
}

std::string DirtName(int width, int height, engine::Vec4 color) {
    char name[96];
    // Colours that agree to four decimals share a name and so share one sprite.
    std::snprintf(name, sizeof name, "sprite.dirt_%dx%d_%.4f_%.4f_%.4f_%.4f", width, height, color.r, color.g,
                  color.b, color.a);
    return name;
}

}  // namespace

SoundClip SceneContent::Sound(engine::World& world, GameSound sound) {
    const SoundRecipe& recipe = RecipeOf(sound);
    return world.Service<engine::PreparedContent>().Get<engine::AudioClip>(recipe.name, recipe.make);
}

SoundClip SceneContent::Growl(engine::World& world, int variant) {
    // The name and the maker use the same wrapped number, so variants 1 and 5 share one clip.
    const int normalised = GrowlVariant(variant);
    return world.Service<engine::PreparedContent>().Get<engine::AudioClip>(
        GrowlName(normalised), [normalised] { return GameSounds::ZombieGrowl(normalised); });
}

std::shared_ptr<const engine::Sprite> SceneContent::Dirt(engine::World& world, int width, int height,
                                                         engine::Vec4 color) {
    return world.Service<engine::PreparedContent>().Get<engine::Sprite>(
        DirtName(width, height, color), [=] { return ui_art::Dirt(width, height, color); });
}

std::shared_ptr<const UiTheme> SceneContent::Theme(engine::World& world, const DesignData& data) {
    return world.Service<engine::PreparedContent>().Get<UiTheme>(
        THEME, [&data] { return std::make_shared<const UiTheme>(data.File("ui")); });
}

Goods SceneContent::Goods(engine::World& world, const DesignData& data) {
    // `::Goods` means the list alias above, since a bare Goods inside the class is this method.
    // The caller gets a copy of the list, but its pointers still share the same goods.
    return *world.Service<engine::PreparedContent>().Get<::Goods>(
        GOODS, [&data] { return std::make_shared<const ::Goods>(ShopCatalog::ReadGoods(data)); });
}

Skins SceneContent::Skins(engine::World& world, const DesignData& data) {
    return *world.Service<engine::PreparedContent>().Get<::Skins>(
        SKINS, [&data] { return std::make_shared<const ::Skins>(ShopCatalog::ReadSkins(data)); });
}

void SceneContent::QueueForGameScene(engine::World& world, const std::shared_ptr<const DesignData>& data) {
    if (!data) return;
    auto& prepared = world.Service<engine::PreparedContent>();
    // The queued makers hold the shared pointer by value because they may run after this call has
    // returned, unlike the getters, whose makers borrow the data by reference.
    prepared.Queue<UiTheme>(THEME, [data] { return std::make_shared<const UiTheme>(data->File("ui")); });
    // The theme keeps the icons it made; each is made in a step of its own.
    for (int kind = 0; kind < ICON_KINDS; ++kind)
        prepared.Queue<engine::Sprite>("icon." + std::to_string(kind), [&world, data, kind] {
            // Goes through Theme so that the icon ends up in the world's shared theme. The step
            // keeps a reference to the world, which must outlive the queue.
            return Theme(world, *data)->Icon(static_cast<engine::IconKind>(kind));
        });
    prepared.Queue<::Goods>(
        GOODS, [data] { return std::make_shared<const ::Goods>(ShopCatalog::ReadGoods(*data)); });
    prepared.Queue<::Skins>(
        SKINS, [data] { return std::make_shared<const ::Skins>(ShopCatalog::ReadSkins(*data)); });
    for (int variant = 0; variant < GROWL_VARIANTS; ++variant)
        prepared.Queue<engine::AudioClip>(GrowlName(variant),
                                          [variant] { return GameSounds::ZombieGrowl(variant); });
    for (const SoundRecipe& recipe : SOUNDS) prepared.Queue<engine::AudioClip>(recipe.name, recipe.make);
    // The colour is part of the dirt's name, so it has to come out equal to the theme's Dirt
    // colour that BuildHud passes.
    const engine::Vec4 dirt =
        design::Color(design::Child(data->File("ui"), "colors"), "dirt", UiPalette{}.Dirt);
    prepared.Queue<engine::Sprite>(DirtName(DIRT_WIDTH, DIRT_HEIGHT, dirt),
                                   [dirt] { return ui_art::Dirt(DIRT_WIDTH, DIRT_HEIGHT, dirt); });
}
