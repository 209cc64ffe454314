#pragma once

#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Weapons/Common/Scripts/WeaponType.h"

#include <optional>
#include <string>
#include <vector>

// One weapon family of weapons.json: damage, speed and the clip timing that sets its rate of fire.
struct WeaponDesign {
    std::string Id = "weapon_0";
    std::string Name = "Pistol";
    WeaponType Type = WeaponType::Pistol;
    std::string Look = "pistol";
    float MinDamage = 9.f;
    float MaxDamage = 13.f;
    float BulletSpeed = 60.f;
    float ShotClip = 0.45f;        // seconds per shot at animator speed 1
    float ShotEvent = 0.12f;       // firing moment in the clip
    float RageClip = 0.3f;         // one right-hand and one left-hand shot per pass
    int Pellets = 5;               // shotgun
    float MaxAngle = 9.f;          // shotgun fan, degrees
    float ExplosionRadius = 2.6f;  // rocket

    float ShotsPerSecond() const { return ShotClip > 0.f ? 1.f / ShotClip : 0.f; }

    // Every family in file order; the four defaults when the file has none.
    static std::vector<WeaponDesign> ReadAll(const DesignData& data);
    static std::optional<WeaponType> TypeFromName(const std::string& name);
};
