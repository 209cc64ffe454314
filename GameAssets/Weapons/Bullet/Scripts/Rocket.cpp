/*
 * Explodes with the bullet's damage on the first contact outside the ignored layers, then ends the
 * rocket through Finish, even when no explosion is attached.
 */
#include "GameAssets/Weapons/Bullet/Scripts/Rocket.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "GameAssets/Common/Scripts/Explosion.h"

void Rocket::OnContact(engine::Collider& other) {
    if (_destroyed) return;
    if (engine::MaskContains(_ignoreLayerMask, other.gameObject().Layer())) return;
    _destroyed = true;
    if (Explosion* explosion = _explosion.Get()) explosion->Explode(_damage, _explosionLayerMask);
    Finish();
}
