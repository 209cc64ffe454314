/*
 * Fills a DamageTextLook from the "damageText" section of the art data, starting from the struct's
 * own initial values and passing each of them as the fallback for its key, so the defaults live in
 * the header.
 */
#include "GameAssets/Prefabs/Art/DamageTextLook.h"

#include "GameAssets/Design/DesignData.h"

namespace art {

DamageTextLook DamageTextLook::Read(const ArtData& art) {
    const engine::Json& node = art.Section("damageText");
    DamageTextLook look;
    look.Normal = design::Color(node, "normal", look.Normal);
    look.Critical = design::Color(node, "critical", look.Critical);
    look.Size = design::Float(node, "size", look.Size);
    look.CriticalSize = design::Float(node, "criticalSize", look.CriticalSize);
    look.MissSize = design::Float(node, "missSize", look.MissSize);
    look.Rise = design::Float(node, "rise", look.Rise);
    look.Time = design::Float(node, "time", look.Time);
    return look;
}

}  // namespace art
