#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

#include <string_view>
#include <vector>

// The registered zombie kinds, in the order of their numbers.
class ZombieKinds {
public:
    static const std::vector<ZombieKind>& All();
    // nullptr for None and unregistered numbers or names.
    static const ZombieKind* Find(::ZombieType type);
    static const ZombieKind* Find(std::string_view name);
};
