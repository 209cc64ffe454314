#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/UI/Sprite.h"

#include <memory>
#include <string>

enum class GoodCategory : std::int32_t;

// Pictures of the interface drawn in code: goods previews, the tutorial's touch, the dirt that blinds the
// hero, the rage fist and the game's logo. Coloured unless the name says white.
namespace ui_art {

enum class GoodPicture { Pistol, Rifle, Shotgun, RocketLauncher, Spikes, Sandbags, Mine, Grenade, Crate };

std::shared_ptr<const engine::Sprite> Good(GoodPicture picture, int size = 256);
// The picture that fits a good: by its ID where it names one ("weapon_0" the pistol, ids with "rifle",
// "shotgun", "rocket", "spike", "sandbag", "mine", "grenade"), else by category.
std::shared_ptr<const engine::Sprite> GoodPreviewFor(const std::string& goodId, GoodCategory category,
                                                     int size = 256);
// A fingertip with a ripple, white.
std::shared_ptr<const engine::Sprite> Touch(int size = 128);
// A raised fist, white.
std::shared_ptr<const engine::Sprite> Fist(int size = 128);
// Mud splats over the whole picture, transparent between them; `seed` varies the pattern.
std::shared_ptr<const engine::Sprite> Dirt(int width, int height, engine::Vec4 color, unsigned seed = 7);
// A rounded bar in `color` with a lighter band of `shine` along its upper half.
std::shared_ptr<const engine::Sprite> Bar(int width, int height, engine::Vec4 color, engine::Vec4 shine);
// A banded supply chest with a lock plate, for the loot-box screen.
std::shared_ptr<const engine::Sprite> LootChest(int size = 256);
// Skull over three converging lanes, for the splash screen.
std::shared_ptr<const engine::Sprite> Logo(int size, engine::Vec4 accent, engine::Vec4 warning);
// Silhouette of a survivor in the skin's colours, a stand-in when no rendered preview is given.
std::shared_ptr<const engine::Sprite> SurvivorPortrait(int width, int height, engine::Vec4 body,
                                                       engine::Vec4 backdrop);

}  // namespace ui_art
