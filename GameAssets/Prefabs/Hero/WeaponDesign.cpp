/*
 * Reads the weapon families from weapons.json and fills gaps with built-in values for the same
 * type. ReadAll limits the numbers that timing and damage depend on, so the animator and
 * projectile builders can use them without checking again. Its result is never empty: with no
 * usable record it returns the four built-in families.
 */
#include "GameAssets/Prefabs/Hero/WeaponDesign.h"

#include <algorithm>

namespace {
std::vector<WeaponDesign> Defaults() {
    // Slot 0 keeps the struct's own member defaults. The order matters, as ReadAll picks a slot by
    // the type's numeric value minus one.
    std::vector<WeaponDesign> out(4);
    out[1] = {.Id = "weapon_1",
              .Name = "Assault rifle",
              .Type = WeaponType::Automat,
              .Look = "automat",
              .MinDamage = 8.f,
              .MaxDamage = 11.f,
              .BulletSpeed = 70.f,
              .ShotClip = 0.16f,
              .ShotEvent = 0.04f,
              .RageClip = 0.14f};
    out[2] = {.Id = "weapon_2",
              .Name = "Shotgun",
              .Type = WeaponType::Shotgun,
              .Look = "shotgun",
              .MinDamage = 8.f,
              .MaxDamage = 12.f,
              .BulletSpeed = 55.f,
              .ShotClip = 0.7f,
              .ShotEvent = 0.1f,
              .RageClip = 0.45f};
    out[3] = {.Id = "weapon_3",
              .Name = "Rocket launcher",
              .Type = WeaponType::Rpg,
              .Look = "rpg",
              .MinDamage = 40.f,
              .MaxDamage = 55.f,
              .BulletSpeed = 50.f,
              .ShotClip = 1.1f,
              .ShotEvent = 0.15f,
              .RageClip = 0.6f};
    return out;
}
}  // namespace

std::optional<WeaponType> WeaponDesign::TypeFromName(const std::string& name) {
    if (name == "Pistol") return WeaponType::Pistol;
    if (name == "Automat") return WeaponType::Automat;
    if (name == "Shotgun") return WeaponType::Shotgun;
    if (name == "Rpg") return WeaponType::Rpg;
    // Names are case-sensitive, and ReadAll skips a record whose type is not recognised.
    return std::nullopt;
}

std::vector<WeaponDesign> WeaponDesign::ReadAll(const DesignData& data) {
    const engine::Json& families = design::Child(data.File("weapons"), "families");
    if (!families.is_array() || families.empty()) return Defaults();
    std::vector<WeaponDesign> out;
    for (const engine::Json& record : families) {
        const auto type = TypeFromName(design::Text(record, "type"));
        if (!type) continue;
        // The index relies on the four named types having the values 1 to 4 in the order of
        // Defaults.
        WeaponDesign fallback = Defaults()[static_cast<std::size_t>(*type) - 1];
        WeaponDesign w;
        w.Type = *type;
        w.Id = design::Text(record, "id", fallback.Id);
        w.Name = design::Text(record, "name", fallback.Name);
        w.Look = design::Text(record, "look", fallback.Look);
        w.MinDamage = design::Float(record, "minDamage", fallback.MinDamage);
        // Keeps the range from inverting: a rifle with minDamage 20 and no maxDamage gets max(20,
        // 11), so both ends are 20.
        w.MaxDamage = std::max(w.MinDamage, design::Float(record, "maxDamage", fallback.MaxDamage));
        w.BulletSpeed = design::Float(record, "bulletSpeed", fallback.BulletSpeed);
        // The floor keeps clips from having zero or negative length, which would leave the firing
        // rate without a limit.
        w.ShotClip = std::max(0.02f, design::Float(record, "shotClip", fallback.ShotClip));
        // Needs the final ShotClip, since clamp requires an upper bound no lower than 0. A
        // shotClip of 0.01 with a shotEvent of 0.5 gives 0.02 for both, so the shot still falls
        // within the clip.
        w.ShotEvent = std::clamp(design::Float(record, "shotEvent", fallback.ShotEvent), 0.f, w.ShotClip);
        w.RageClip = std::max(0.02f, design::Float(record, "rageClip", fallback.RageClip));
        // At least one pellet, so a shotgun's fan is never empty.
        w.Pellets = std::max(1, design::Int(record, "pellets", fallback.Pellets));
        w.MaxAngle = design::Float(record, "maxAngle", fallback.MaxAngle);
        w.ExplosionRadius = design::Float(record, "explosionRadius", fallback.ExplosionRadius);
        out.push_back(w);
    }
    // Reached with an empty list when every record had an unknown type.
    return out.empty() ? Defaults() : out;
}
