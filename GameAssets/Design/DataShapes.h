#pragma once

#include "GameAssets/Design/DesignData.h"

#include <string>
#include <vector>

// The declared shape of each data file: every member a reader takes, its type and, where the readers share
// one, its default. zombies.json has none here: its kinds are checked against the zombie registry.
class DataShapes {
public:
    // The shape of a file by stem, or null when the file has none.
    static const design::Shape* Of(const std::string& file);
    // The stems of the files that have a shape.
    static std::vector<std::string> Files();
};
