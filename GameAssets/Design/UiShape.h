#pragma once

#include "GameAssets/Design/DesignData.h"

// The shape of ui.json: canvas, colours, fonts, layout, texts and the screens' own values. The theme keeps
// its own defaults, since a theme may be made without the file.
class UiShape {
public:
    static const design::Shape& File();
};
