/*
 * Gives an image's element the pixel size of its sprite, and changes nothing when either the
 * RectTransform or the sprite is missing.
 */
#include "Engine/UI/Image.h"

#include "Engine/UI/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !Sprite) return;
    rect->SetSize(Sprite->Size());
}

}  // namespace engine
