/*
 * Chooses weapons by id from two lists and switches their objects on and off. The main weapon
 * replaces the one in use, while rage adds a left-hand weapon beside it.
 */
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAmmunitionController.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"

void SkinAmmunitionController::SetMainWeapon(const std::string& weaponId) {
    Weapon* weapon = GetPlayerWeapon(_weapons, weaponId, DEFAULT_WEAPON_ID);
    // With neither the id nor the default in the list, the present weapon stays.
    if (weapon == nullptr) return;
    _mainWeapon = weapon;
    ChangeWeapon(*weapon);
}

void SkinAmmunitionController::ChangeWeapon(Weapon& weapon) {
    // Switched off first, so choosing the same weapon again still leaves it shown.
    if (Weapon* current = _currentWeapon.Get()) current->gameObject().SetActive(false);
    _currentWeapon = &weapon;
    weapon.gameObject().SetActive(true);
}

void SkinAmmunitionController::ActivateRageWeapon() {
    const Weapon* main = _mainWeapon.Get();
    // The left hand follows the main weapon's id, or the default if there is none.
    _leftHandWeapon =
        GetPlayerWeapon(_leftHandWeapons, main != nullptr ? main->Id() : std::string(), DEFAULT_WEAPON_ID);
    if (Weapon* weapon = _leftHandWeapon.Get()) weapon->gameObject().SetActive(true);
}

void SkinAmmunitionController::DeactivateRageWeapon() {
    if (Weapon* weapon = _leftHandWeapon.Get()) weapon->gameObject().SetActive(false);
}

Weapon* SkinAmmunitionController::GetPlayerWeapon(const std::vector<engine::Ref<Weapon>>& weapons,
                                                  const std::string& id, const std::string& defaultId) {
    Weapon* taken = nullptr;
    for (const engine::Ref<Weapon>& entry : weapons) {
        Weapon* weapon = entry.Get();
        if (weapon == nullptr) continue;
        // The default only fills an empty place, while a match on id replaces it, so list order
        // between the two doesn't matter.
        if ((!id.empty() && weapon->Id() == id) || (taken == nullptr && weapon->Id() == defaultId))
            taken = weapon;
    }
    return taken;
}
