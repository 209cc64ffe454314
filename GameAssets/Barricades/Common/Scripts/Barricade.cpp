/*
 * Mounts parts by type and passes group calls on to them. SetBarricadePart fills _barricadeParts,
 * which holds one part per type, and the remaining methods read it, mostly through Parts.
 */
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"

#include <algorithm>

void Barricade::SetBarricadePart(IBarricadePart* part) {
    if (part == nullptr) return;
    const BarricadePartType type = part->PartType();
    const auto mount = std::find_if(_positions.begin(), _positions.end(), [type](const PartPositionPair& p) {
        return p.BarricadePartType == type;
    });
    // Without a mount for its type the part is left untouched and unowned. Callers detect this by
    // comparing GetPart with the part they passed in.
    if (mount == _positions.end()) return;
    engine::GameObject& object = part->PartObject();
    object.SetParent(&gameObject());
    // Set after the parent, because a local position is relative to it. An empty mount reference
    // leaves the part's local position as it was.
    if (engine::GameObject* position = mount->Position.Get())
        object.transform().SetLocalPosition(position->transform().LocalPosition());
    object.transform().SetRotation(engine::math::Identity());
    if (const auto old = _barricadeParts.find(type); old != _barricadeParts.end()) {
        IBarricadePart* previous = old->second.Get();
        _barricadeParts.erase(old);
        // The replaced part is destroyed, except when the same part is mounted again.
        if (previous != nullptr && previous != part) previous->PartObject().Destroy();
    }
    _barricadeParts[type] = part;
}

std::vector<IBarricadePart*> Barricade::Parts() const {
    std::vector<IBarricadePart*> parts;
    // Parts that no longer exist are skipped, so callers get no null pointers. The map's order
    // puts a fence before a trap.
    for (const auto& [type, ref] : _barricadeParts)
        if (IBarricadePart* part = ref.Get()) parts.push_back(part);
    return parts;
}

IBarricadePart* Barricade::GetPart(BarricadePartType type) const {
    const auto it = _barricadeParts.find(type);
    return it == _barricadeParts.end() ? nullptr : it->second.Get();
}

bool Barricade::HasBarricadePart() const {
    return !Parts().empty();
}

bool Barricade::HasBrokenPart() const {
    const auto parts = Parts();
    return std::any_of(parts.begin(), parts.end(), [](const IBarricadePart* p) { return p->IsBroken(); });
}

void Barricade::SetupParts() {
    for (IBarricadePart* part : Parts()) part->Setup(_lineIndex);
}

void Barricade::ResetParts() {
    for (IBarricadePart* part : Parts()) part->Reset();
}

void Barricade::ProcessReward(RewardType rewardType) {
    for (IBarricadePart* part : Parts()) part->ProcessReward(rewardType);
}
