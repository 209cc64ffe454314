/*
 * Describes humanoid characters from art records and gives them their movement style. Describe
 * layers the proportions, completes the colour palette, lets HumanoidWriter lay out the joints and
 * body parts, then adds the look's own joints, props and weapon. Build passes that description to
 * ModelBuilder, while AttachPoser reads the same character record for gait and pose mapping. The
 * joint names written here are a contract: the poser and the dresser find joints by these strings.
 */
#include "GameAssets/Prefabs/Art/CharacterModels.h"

#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Art/WeaponModels.h"
#include "GameAssets/Zombies/ZombieKinds.h"

#include <algorithm>

namespace art {

namespace {
using engine::Json;
using engine::Vec3;
using engine::Vec4;

// Proportions of one build, in units of a 1.8 m figure.
struct Proportions {
    // These defaults are the bottom layer of a build; a key absent from both the build record and
    // the look's shape keeps the value given here.
    float Thigh = 0.42f, Shin = 0.4f, LegWidth = 0.16f, HipHalfWidth = 0.11f;
    Vec3 Torso{0.46f, 0.55f, 0.26f};
    Vec3 Pelvis{0.42f, 0.18f, 0.24f};
    float Belly = 0.f;
    float ShoulderHalfWidth = 0.3f;
    float UpperArm = 0.3f, LowerArm = 0.28f, ArmWidth = 0.12f, Hand = 0.12f;
    Vec3 Head{0.3f, 0.32f, 0.3f};
    Vec3 Foot{0.15f, 0.09f, 0.28f};
    float Neck = 0.05f;
    float Hunch = 0.f;
    std::string HeadShape = "box";
    std::string LimbShape = "box";
    bool LongSleeves = true;
    bool Eyes = true;
};

// Takes the base by value and uses its current values as fallbacks, so calls can be stacked. If a
// build sets thigh to 0.5 and a look's shape sets just shin, the second call keeps 0.5.
Proportions ReadBuild(const Json& node, Proportions b) {
    b.Thigh = design::Float(node, "thigh", b.Thigh);
    b.Shin = design::Float(node, "shin", b.Shin);
    b.LegWidth = design::Float(node, "legWidth", b.LegWidth);
    b.HipHalfWidth = design::Float(node, "hipHalfWidth", b.HipHalfWidth);
    b.Torso = design::Vec3(node, "torso", b.Torso);
    b.Pelvis = design::Vec3(node, "pelvis", b.Pelvis);
    b.Belly = design::Float(node, "belly", b.Belly);
    b.ShoulderHalfWidth = design::Float(node, "shoulderHalfWidth", b.ShoulderHalfWidth);
    b.UpperArm = design::Float(node, "upperArm", b.UpperArm);
    b.LowerArm = design::Float(node, "lowerArm", b.LowerArm);
    b.ArmWidth = design::Float(node, "armWidth", b.ArmWidth);
    b.Hand = design::Float(node, "hand", b.Hand);
    b.Head = design::Vec3(node, "head", b.Head);
    b.Foot = design::Vec3(node, "foot", b.Foot);
    b.Neck = design::Float(node, "neck", b.Neck);
    b.Hunch = design::Float(node, "hunch", b.Hunch);
    b.HeadShape = design::Text(node, "headShape", b.HeadShape);
    b.LimbShape = design::Text(node, "limbShape", b.LimbShape);
    b.LongSleeves = design::Bool(node, "longSleeves", b.LongSleeves);
    b.Eyes = design::Bool(node, "eyes", b.Eyes);
    return b;
}

// Keeps references to the model, the proportions and the palette, so all three must outlive the
// writer. Describe meets this by using a temporary writer over its own locals.
class HumanoidWriter {
public:
    HumanoidWriter(ModelDescription& model, const Proportions& build, const Json& palette)
        : _m(model), _b(build), _palette(palette) {}

    void Write() {
        // The hips are raised by the whole leg so that the soles land at y 0, where the body joint
        // is: with the defaults 0.42 + 0.4 + 0.09 = 0.91. Changing a leg length therefore moves
        // the upper body too.
        const float legLength = _b.Thigh + _b.Shin + _b.Foot.y;
        _m.AddJoint("body", "", Vec3(0.f));
        _m.AddJoint("hips", "body", Vec3(0.f, legLength, 0.f));
        _m.AddJoint("torso", "hips", Vec3(0.f, _b.Pelvis.y * 0.5f, 0.f), Vec3(_b.Hunch, 0.f, 0.f));
        // The head turns back by 70% of the hunch, so a stooped figure still looks roughly ahead:
        // a Hunch of 20 gives the head -14, leaving a net forward tilt of 6.
        _m.AddJoint("head", "torso", Vec3(0.f, _b.Torso.y + _b.Neck, 0.f), Vec3(-_b.Hunch * 0.7f, 0.f, 0.f));
        Part("pelvis", "hips", Shape("box"), _b.Pelvis, Vec3(0.f), "pants");
        Part("chest", "torso", Shape("box"), _b.Torso, Vec3(0.f, _b.Torso.y * 0.5f, 0.f), "shirt");
        if (_b.Belly > 0.f)
            Part("belly", "torso", PartShape::Sphere, Vec3(_b.Belly * 1.1f, _b.Belly, _b.Belly),
                 Vec3(0.f, _b.Torso.y * 0.35f, _b.Torso.z * 0.35f), "belly");
        Part("neck", "torso", PartShape::Cylinder, Vec3(_b.Head.x * 0.4f, _b.Neck * 2.f, _b.Head.x * 0.4f),
             Vec3(0.f, _b.Torso.y, 0.f), "skin");
        Part("head_mesh", "head", Shape(_b.HeadShape), _b.Head, Vec3(0.f, _b.Head.y * 0.5f, 0.f), "head");
        if (_b.Eyes) {
            // Left is -x and right is +x, here and in Limbs. The eyes sit on the front face of the
            // head, at half its depth along +z.
            for (const float side : {-1.f, 1.f}) {
                ModelPart& eye =
                    Part(side < 0 ? "eye_L" : "eye_R", "head", PartShape::Box,
                         Vec3(_b.Head.x * 0.18f, _b.Head.y * 0.1f, 0.02f),
                         Vec3(side * _b.Head.x * 0.22f, _b.Head.y * 0.58f, _b.Head.z * 0.5f), "eyes");
                eye.Emission = ArtData::Color(design::Child(_palette, "eyeGlow"), Json::object(), Vec4(0.f));
            }
        }
        for (const float side : {-1.f, 1.f}) Limbs(side);
    }

private:
    PartShape Shape(const std::string& name) const { return ShapeFromName(name); }

    ModelPart& Part(const std::string& name, const std::string& joint, PartShape shape, const Vec3& size,
                    const Vec3& offset, const char* colorKey) {
        ModelPart part;
        part.Name = name;
        part.Joint = joint;
        part.Shape = shape;
        part.Size = size;
        part.Offset = offset;
        // The key is passed as a JSON string to be resolved against the palette, with Fallback
        // giving the colour for a key that the palette lacks.
        part.Color = ArtData::Color(Json(colorKey), _palette, Fallback(colorKey));
        return _m.AddPart(part);
    }

    static Vec4 Fallback(const std::string& key) {
        if (key == "skin" || key == "head" || key == "hands") return {0.55f, 0.68f, 0.45f, 1.f};
        if (key == "pants" || key == "shoes") return {0.22f, 0.2f, 0.2f, 1.f};
        if (key == "eyes") return {1.f, 0.85f, 0.3f, 1.f};
        return {0.45f, 0.5f, 0.6f, 1.f};
    }

    // Writes one arm and one leg. Joints sit at the top of their segment and each mesh hangs below
    // its joint, so turning a joint swings the segment about the shoulder, elbow, hip or knee
    // rather than about its middle.
    void Limbs(float side) {
        const std::string s = side < 0 ? "_L" : "_R";
        // The shoulder joint is half an arm's width below the top of the torso, 0.55 - 0.06 = 0.49
        // with the defaults, so the arm's upper end is not centred on the torso's edge.
        const float armTop = _b.Torso.y - _b.ArmWidth * 0.5f;
        const PartShape limb = Shape(_b.LimbShape);
        _m.AddJoint("arm_upper" + s, "torso", Vec3(side * _b.ShoulderHalfWidth, armTop, 0.f));
        _m.AddJoint("arm_lower" + s, "arm_upper" + s, Vec3(0.f, -_b.UpperArm, 0.f));
        _m.AddJoint("hand" + s, "arm_lower" + s, Vec3(0.f, -_b.LowerArm, 0.f));
        // The quarter turn about x points the mount's +z down the hanging arm, so a weapon
        // modelled along +z lines up with the forearm and follows it when the arm is raised.
        _m.AddJoint("weapon" + s, "hand" + s, Vec3(0.f, -_b.Hand * 0.5f, 0.f), Vec3(90.f, 0.f, 0.f));
        Part("shoulder" + s, "arm_upper" + s, PartShape::Sphere, Vec3(_b.ArmWidth * 1.25f), Vec3(0.f),
             "sleeve");
        Part("arm_upper_mesh" + s, "arm_upper" + s, limb, Vec3(_b.ArmWidth, _b.UpperArm, _b.ArmWidth),
             Vec3(0.f, -_b.UpperArm * 0.5f, 0.f), "sleeve");
        Part("arm_lower_mesh" + s, "arm_lower" + s, limb,
             Vec3(_b.ArmWidth * 0.9f, _b.LowerArm, _b.ArmWidth * 0.9f), Vec3(0.f, -_b.LowerArm * 0.5f, 0.f),
             _b.LongSleeves ? "sleeve" : "skin");
        Part("hand_mesh" + s, "hand" + s, PartShape::Box, Vec3(_b.Hand * 0.8f, _b.Hand, _b.Hand * 0.9f),
             Vec3(0.f, -_b.Hand * 0.45f, 0.f), "hands");

        _m.AddJoint("leg_upper" + s, "hips", Vec3(side * _b.HipHalfWidth, 0.f, 0.f));
        _m.AddJoint("leg_lower" + s, "leg_upper" + s, Vec3(0.f, -_b.Thigh, 0.f));
        _m.AddJoint("foot" + s, "leg_lower" + s, Vec3(0.f, -_b.Shin, 0.f));
        Part("leg_upper_mesh" + s, "leg_upper" + s, limb, Vec3(_b.LegWidth, _b.Thigh, _b.LegWidth * 1.05f),
             Vec3(0.f, -_b.Thigh * 0.5f, 0.f), "pants");
        Part("leg_lower_mesh" + s, "leg_lower" + s, limb,
             Vec3(_b.LegWidth * 0.9f, _b.Shin, _b.LegWidth * 0.9f), Vec3(0.f, -_b.Shin * 0.5f, 0.f), "legs");
        // A quarter of the foot's length is added forward, so the foot reaches further towards +z
        // than behind the ankle.
        Part("foot_mesh" + s, "foot" + s, PartShape::Box, _b.Foot,
             Vec3(0.f, -_b.Foot.y * 0.5f, _b.Foot.z * 0.25f), "shoes");
    }

    ModelDescription& _m;
    const Proportions& _b;
    const Json& _palette;
};

// Fills derived palette keys so a look only names what differs.
Json CompletePalette(Json palette) {
    // A record without colours may yield a value that is not an object; replacing it lets the key
    // lookups below work, and the parts then take their fallback colours.
    if (!palette.is_object()) palette = Json::object();
    // A key the look names itself is kept. The sources (skin, shirt, pants, eyes) are not derived
    // keys themselves, so the order of the calls below does not matter.
    auto inherit = [&](const char* key, const char* from) {
        if (!palette.contains(key) && palette.contains(from)) palette[key] = palette[from];
    };
    inherit("head", "skin");
    inherit("hands", "skin");
    inherit("belly", "shirt");
    inherit("sleeve", "shirt");
    inherit("legs", "pants");
    inherit("shoes", "pants");
    inherit("eyeGlow", "eyes");
    return palette;
}
}  // namespace

std::string CharacterModels::ZombieLookName(int zombieKind) {
    // A linear search by the kind's numeric type; the returned name doubles as the key of the
    // "characters" record.
    for (const ZombieKind& kind : ZombieKinds::All())
        if (static_cast<int>(kind.Type) == zombieKind) return kind.Name;
    return {};
}

const std::vector<std::string>& CharacterModels::ZombieLooks() {
    // Built once, on first use, and then shared by reference. Kinds registered after that first
    // call would not appear in the list.
    static const std::vector<std::string> looks = [] {
        std::vector<std::string> names;
        for (const ZombieKind& kind : ZombieKinds::All()) names.emplace_back(kind.Name);
        return names;
    }();
    return looks;
}

int CharacterModels::VariantCount(const ArtData& art, const std::string& look) {
    const Json& variants = design::Child(art.Entry("characters", look), "variants");
    // Anything but an array counts as no variants, which also keeps Describe from taking a
    // remainder by zero.
    return variants.is_array() ? static_cast<int>(variants.size()) : 0;
}

// Proportions are layered from the built-in defaults through the named build to the look's own
// shape, the later layer winning. Joints are added before the props and the weapon, because those
// are attached by joint name.
ModelDescription CharacterModels::Describe(const ArtData& art, const std::string& look, int variant) {
    const Json& record = art.Entry("characters", look);
    const std::string buildName = design::Text(record, "build", "normal");
    Proportions build = ReadBuild(art.Entry("builds", buildName), Proportions{});
    build = ReadBuild(design::Child(record, "shape"), build);
    // A copy, so that overlaying a variant's colours leaves the shared art record untouched.
    Json colors = design::Child(record, "colors");
    const int variants = VariantCount(art, look);
    if (variant >= 0 && variants > 0 && colors.is_object()) {
        // The remainder wraps large numbers: with 3 variants, variant 7 picks entry 1. Negative
        // numbers never get here and keep the base colours.
        const Json& chosen = record["variants"][static_cast<std::size_t>(variant % variants)];
        if (chosen.is_object())
            for (const auto& [key, value] : chosen.items()) colors[key] = value;
    }
    // Completed after the variant is applied, so a variant that changes just the shirt also
    // recolours the sleeves and belly, unless the look names those itself.
    const Json palette = CompletePalette(colors);

    ModelDescription model;
    model.Name = look;
    model.Scale = design::Float(record, "scale", 1.f);
    HumanoidWriter(model, build, palette).Write();
    const Json& extraJoints = design::Child(record, "joints");
    if (extraJoints.is_array())
        for (const Json& j : extraJoints) {
            // An unknown parent falls back to the torso. Since joints are added in record order,
            // an extra joint can hang on one listed earlier, but not on one listed later.
            const std::string parentJoint = design::Text(j, "parent", "torso");
            model.AddJoint(design::Text(j, "name", "prop"),
                           model.HasJoint(parentJoint) ? parentJoint : "torso",
                           design::Vec3(j, "offset", Vec3(0.f)), design::Vec3(j, "rotation", Vec3(0.f)));
        }
    // Iterates by value because the joint name may be rewritten. A part with an empty joint name
    // is left as it is; just a name the model lacks is redirected to the torso.
    for (ModelPart part : ArtData::Parts(design::Child(record, "props"), palette)) {
        if (!part.Joint.empty() && !model.HasJoint(part.Joint)) part.Joint = "torso";
        model.AddPart(part);
    }
    const std::string weapon = design::Text(record, "weapon", "");
    // The "gun_" prefix keeps the weapon's names apart from the body's. It is why DressZombie asks
    // for "gun_muzzle" while DressHero, building weapons separately, asks for "muzzle".
    if (!weapon.empty()) model.Append(WeaponModels::Describe(art, weapon), "weapon_R", "gun_");
    return model;
}

BuiltModel CharacterModels::Build(engine::World& world, const ArtData& art, const std::string& look,
                                  engine::GameObject* parent, const engine::Vec3& position,
                                  const engine::Vec3& rotation) {
    // Leaves the variant out, so models built through here wear the base colours.
    return ModelBuilder::Build(world, Describe(art, look), parent, position, rotation);
}

CharacterPoser& CharacterModels::AttachPoser(engine::GameObject& character, const ArtData& art,
                                             const std::string& look) {
    const Json& record = art.Entry("characters", look);
    auto& poser = character.AddComponent<CharacterPoser>();
    const Json& gait = design::Child(record, "gait");
    // The map's name also selects defaults: "hero" gets arms at 0 and the "hero_idle" routine, any
    // other name gets arms raised by 70 and "idle". Values in the record override both.
    const std::string mapName = design::Text(record, "poseMap", "zombie");
    poser.Style.Stride = design::Float(gait, "stride", 1.f);
    poser.Style.ArmsForward = design::Float(gait, "armsForward", mapName == "hero" ? 0.f : 70.f);
    poser.Style.Lean = design::Float(gait, "lean", 0.f);
    poser.Style.Bob = design::Float(gait, "bob", 1.f);
    poser.Style.Heavy = design::Float(gait, "heavy", 0.f);
    poser.SetDefaultRoutine(design::Text(record, "idleRoutine", mapName == "hero" ? "hero_idle" : "idle"));
    poser.MapStates(art.Entry("poseMaps", mapName));
    const Json& posing = art.Section("posing");
    // Either default, distance 0 or interval 1, is enough to make the poser pose on every frame;
    // skipping needs a positive distance and an interval above 1.
    poser.DetailDistance = design::Float(posing, "detailDistance", 0.f);
    poser.FarPoseInterval = design::Int(posing, "farPoseInterval", 1);
    return poser;
}

}  // namespace art
