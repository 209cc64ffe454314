/*
 * Holds a skin's two weapon lists and remembers the current, main and left-hand weapon along with
 * the grenade template. Weapons and the grenade position are engine::Ref members, and the
 * accessors resolve them on each call, so a result can be null while the reference is empty.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class Weapon;

// Chooses and shows the skin's weapons; "weapon_0" is the fallback of every choice.
class SkinAmmunitionController : public engine::Component {
public:
    static constexpr const char* DEFAULT_WEAPON_ID = "weapon_0";

    std::vector<engine::Ref<Weapon>> _weapons;
    std::vector<engine::Ref<Weapon>> _leftHandWeapons;
    engine::Ref<engine::GameObject> _grenadePosition;

    void SetMainWeapon(const std::string& weaponId);
    void ChangeWeapon(Weapon& weapon);
    void ActivateRageWeapon();
    void DeactivateRageWeapon();
    void SetGrenade(const engine::Template& grenade) { _grenade = grenade; }

    Weapon* MainWeapon() const { return _mainWeapon.Get(); }
    Weapon* LeftHandWeapon() const { return _leftHandWeapon.Get(); }
    engine::GameObject* GrenadePosition() const { return _grenadePosition.Get(); }
    const engine::Template& GetGrenade() const { return _grenade; }

private:
    // Works without an instance: the list and both ids come in as arguments, so the same lookup
    // can search either hand's list.
    static Weapon* GetPlayerWeapon(const std::vector<engine::Ref<Weapon>>& weapons, const std::string& id,
                                   const std::string& defaultId);

    engine::Ref<Weapon> _currentWeapon;
    engine::Ref<Weapon> _mainWeapon;
    engine::Ref<Weapon> _leftHandWeapon;
    engine::Template _grenade;
};
