#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

#include <memory>

namespace engine {

enum class ImageType {
    // The sprite stretched over the rectangle.
    Simple,
    // Corners of the sprite's border kept at their size, edges and centre stretched.
    Sliced,
    // Only FillAmount of the rectangle drawn, along FillMethod.
    Filled
};

enum class FillMethod { Horizontal, Vertical };

// A sprite, or a plain rectangle when there is none, tinted by Color.
class Image : public Graphic {
public:
    std::shared_ptr<const engine::Sprite> Sprite;
    ImageType Type = ImageType::Simple;
    // Keeps the sprite's width to height ratio inside the rectangle (Simple and Filled images).
    bool PreserveAspect = false;
    float FillAmount = 1.f;
    engine::FillMethod FillMethod = engine::FillMethod::Horizontal;
    // Fill from the right or top instead of the left or bottom.
    bool FillFromEnd = false;

    // Sizes the element's RectTransform to the sprite's pixel size.
    void SetNativeSize();
};

}  // namespace engine
