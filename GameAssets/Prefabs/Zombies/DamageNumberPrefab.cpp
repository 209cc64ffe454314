/*
 * Describes how a floating damage number is put together: a centred, outlined text, a steady rise
 * and a limited lifetime, all set from one look.
 */
#include "GameAssets/Prefabs/Zombies/DamageNumberPrefab.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/TextMesh3D.h"
#include "GameAssets/Prefabs/Zombies/FloatingRise.h"
#include "GameAssets/Weapons/Common/Scripts/DamageFXText.h"

#include <algorithm>

engine::Template DamageNumberPrefab::Build(const art::DamageTextLook& look) {
    // The look is captured by value because the callback can run after the caller's object is
    // gone.
    return engine::Template("damage_number", [look](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("damage_number");
        auto& text = object.AddComponent<engine::TextMesh3D>();
        text.SetColor(look.Normal);
        text.SetSize(look.Size);
        text.SetAlignment(engine::TextAlignment::Center);
        text.SetOutline(true);
        // The floor keeps the division below from meeting zero. Rise is a distance: 1 unit over
        // 0.5 seconds gives a speed of 2.
        const float time = std::max(0.1f, look.Time);
        object.AddComponent<FloatingRise>().UnitsPerSecond = look.Rise / time;
        auto& number = object.AddComponent<DamageFXText>();
        number._ttl = time;
        number._criticalSize = look.CriticalSize;
        number._missSize = look.MissSize;
        return object;
    });
}
