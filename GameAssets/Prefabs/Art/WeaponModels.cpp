/*
 * Turns a weapon's look name into a model description and, through ModelBuilder, into objects.
 * Describe does the real work: it loads the record, applies the common scale, fills in a missing
 * muzzle or body and mirrors last, and Build only passes its result on.
 */
#include "GameAssets/Prefabs/Art/WeaponModels.h"

#include "GameAssets/Design/DesignData.h"

namespace art {

namespace {
// Reflects across the plane x = 0: x offsets and the turns about y and z change sign, while the
// turn about x stays. A rotation of (10, 20, 30) becomes (10, -20, -30).
void Mirror(ModelDescription& model) {
    for (ModelJoint& joint : model.Joints) {
        joint.Offset.x = -joint.Offset.x;
        joint.Rotation.y = -joint.Rotation.y;
        joint.Rotation.z = -joint.Rotation.z;
    }
    for (ModelPart& part : model.Parts) {
        part.Offset.x = -part.Offset.x;
        part.Rotation.y = -part.Rotation.y;
        part.Rotation.z = -part.Rotation.z;
    }
}
}  // namespace

const std::vector<std::string>& WeaponModels::WeaponLooks() {
    static const std::vector<std::string> looks{"pistol", "automat", "shotgun", "rpg", "grenade"};
    return looks;
}

std::string WeaponModels::LookOfWeaponType(int weaponType) {
    switch (weaponType) {
        case 2:
            return "automat";
        case 3:
            return "shotgun";
        case 4:
            return "rpg";
        // Covers type 1 as well as unknown numbers.
        default:
            return "pistol";
    }
}

ModelDescription WeaponModels::Describe(const ArtData& art, const std::string& look, bool leftHand) {
    ModelDescription model = ArtData::Model(look + (leftHand ? "_left" : ""), art.Entry("weapons", look),
                                            art.Section("weaponPalette"));
    model.Scale *= design::Float(art.Root(), "weaponScale", 1.f);
    if (!model.HasJoint("muzzle")) model.AddJoint("muzzle", "", engine::Vec3(0.f, 0.05f, 0.3f));
    // A record without parts still yields something visible, a plain grey block.
    if (model.Parts.empty()) {
        ModelPart body;
        body.Name = "body";
        body.Size = {0.06f, 0.1f, 0.25f};
        body.Offset = {0.f, 0.04f, 0.08f};
        body.Color = {0.2f, 0.21f, 0.23f, 1.f};
        model.AddPart(body);
    }
    // Must come after all joints and parts are in, or later ones would stay right-handed.
    if (leftHand) Mirror(model);
    return model;
}

BuiltModel WeaponModels::Build(engine::World& world, const ArtData& art, const std::string& look,
                               engine::GameObject* parent, bool leftHand) {
    return ModelBuilder::Build(world, Describe(art, look, leftHand), parent);
}

}  // namespace art
