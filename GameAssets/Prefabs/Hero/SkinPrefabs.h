#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Prefabs/Hero/WeaponDesign.h"
#include "GameAssets/Prefabs/PrefabContext.h"
#include "GameAssets/Scripts/Management/SkinManager.h"

#include <string>
#include <vector>

// The hero's skin templates: body and poser from the art, the four weapon families in the right hand and
// their twins in the left hand (all hidden until chosen), muzzle flashes, the grenade marker and the skins'
// animator controller whose clips fire the weapons.
class SkinPrefabs {
public:
    // One template per skins.json record (id and look); "skin_1" is always among them.
    static std::vector<SkinManager::SkinTemplate> BuildAll(const PrefabContext& ctx);
    // `look` names the art record of the body.
    static engine::Template Build(const PrefabContext& ctx, const std::string& skinID,
                                  const std::string& look);
};
