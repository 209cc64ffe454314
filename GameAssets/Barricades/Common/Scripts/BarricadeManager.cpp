/*
 * Creates parts from templates, mounts them on barricades and then sets them up. The hero's
 * barricades share a single template, while the lanes' parts are looked up by identifier in
 * _partsPrefabs. A barricade takes ownership only when it has a mount for the part, so each
 * creation is followed by a check that destroys a rejected part.
 */
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"

namespace {
IBarricadePart* Create(engine::World& world, const engine::Template& prefab) {
    if (!prefab) return nullptr;
    engine::GameObject* object = world.Instantiate(prefab, engine::Vec3(0.f), engine::math::Identity());
    if (object == nullptr) return nullptr;
    // Returns the first component that is a barricade part. An object without one is destroyed, or
    // it would stay in the world with no owner.
    for (const auto& component : object->Components())
        if (auto* part = dynamic_cast<IBarricadePart*>(component.get())) return part;
    object->Destroy();
    return nullptr;
}
}  // namespace

void BarricadeManager::SetupPlayerBarricades() {
    for (const engine::Ref<Barricade>& ref : _playerBarricades) {
        Barricade* barricade = ref.Get();
        if (barricade == nullptr) continue;
        IBarricadePart* part = Create(GetWorld(), _playerBarricadePrefab);
        // A null part is fine here, as SetBarricadePart ignores it.
        barricade->SetBarricadePart(part);
        // A part that found no mount stays nobody's.
        if (part != nullptr && barricade->GetPart(part->PartType()) != part) part->PartObject().Destroy();
        barricade->SetupParts();
    }
}

void BarricadeManager::SetupSecondaryBarricades(const std::optional<std::string>& fenceID,
                                                const std::optional<std::string>& trapID) {
    for (const engine::Ref<Barricade>& ref : _secondaryBarricades) {
        Barricade* barricade = ref.Get();
        if (barricade == nullptr) continue;
        // Parts must be mounted before SetupParts, which reaches just those already on the
        // barricade. An absent identifier leaves the part mounted earlier in place, and that part
        // is set up again.
        SetupBarricadePartByID(fenceID, *barricade);
        SetupBarricadePartByID(trapID, *barricade);
        barricade->SetupParts();
    }
}

void BarricadeManager::SetupBarricadePartByID(const std::optional<std::string>& id, Barricade& barricade) {
    if (!id) return;
    for (const BarricadePartPrefab& entry : _partsPrefabs) {
        // The first entry with the identifier wins. Entries without one never match, since id is
        // known to hold a value here.
        if (entry.PartID != id) continue;
        IBarricadePart* part = Create(GetWorld(), entry.Prefab);
        barricade.SetBarricadePart(part);
        // A trap offered to a barricade that has just a fence mount is not stored, so GetPart
        // returns null and the trap is destroyed.
        if (part != nullptr && barricade.GetPart(part->PartType()) != part) part->PartObject().Destroy();
        return;
    }
}

void BarricadeManager::ResetSecondaryBarricades() {
    for (const engine::Ref<Barricade>& ref : _secondaryBarricades)
        if (Barricade* barricade = ref.Get()) barricade->ResetParts();
}

// Appends to out without clearing it, so a caller can gather several types into one list.
void BarricadeManager::CollectParts(BarricadePartType type, std::vector<IBarricadePart*>& out) const {
    for (const auto* list : {&_playerBarricades, &_secondaryBarricades})
        for (const engine::Ref<Barricade>& ref : *list)
            if (const Barricade* barricade = ref.Get())
                if (IBarricadePart* part = barricade->GetPart(type)) out.push_back(part);
}

bool BarricadeManager::HasBrokenBarricades() const {
    if (_secondaryBarricades.empty()) return false;
    // The lanes are all offered the same identifiers, so the first barricade stands for the group:
    // if it has no part, the answer is false and the others are not examined.
    const Barricade* first = _secondaryBarricades.front().Get();
    if (first == nullptr || !first->HasBarricadePart()) return false;
    for (const engine::Ref<Barricade>& ref : _secondaryBarricades)
        if (const Barricade* barricade = ref.Get(); barricade != nullptr && barricade->HasBrokenPart())
            return true;
    return false;
}

void BarricadeManager::ProcessReward(RewardType rewardType) {
    // Rewards go to the lanes' barricades; the hero's are not touched.
    for (const engine::Ref<Barricade>& ref : _secondaryBarricades)
        if (Barricade* barricade = ref.Get()) barricade->ProcessReward(rewardType);
}
