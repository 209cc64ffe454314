#pragma once

#include "GameAssets/Design/DesignData.h"

// The shape of art.json: palettes, proportions, part lists, street layout, effects. Its readers keep their
// own fallbacks, since a look may be built from records made in code.
class ArtShape {
public:
    static const design::Shape& File();
};
