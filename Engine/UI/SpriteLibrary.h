#pragma once

#include "Engine/UI/Sprite.h"

#include <memory>

namespace engine {

enum class IconKind {
    Pause,
    Play,
    Close,
    Check,
    Plus,
    Star,
    Heart,
    Coin,
    Hammer,
    Grenade,
    LootBox,
    Skull,
    Shield,
    Trophy,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    Lock
};

// Sprites made in code. Shapes are white unless told otherwise, so an image's colour tints them; share the
// returned sprite between the images that show it.
class SpriteLibrary {
public:
    static constexpr Vec4 WHITE{1.f, 1.f, 1.f, 1.f};

    static std::shared_ptr<const Sprite> Solid(Vec4 color = WHITE, int size = 4);
    // Its border equals the corner radius, so a sliced image keeps the corners round at any size.
    static std::shared_ptr<const Sprite> RoundedRect(int width, int height, float radius, Vec4 color = WHITE);
    static std::shared_ptr<const Sprite> Circle(int diameter, Vec4 color = WHITE);
    static std::shared_ptr<const Sprite> Ring(int diameter, float thickness, Vec4 color = WHITE);
    static std::shared_ptr<const Sprite> Gradient(int width, int height, Vec4 top, Vec4 bottom);
    static std::shared_ptr<const Sprite> Icon(IconKind kind, int size = 128, Vec4 color = WHITE);
};

}  // namespace engine
