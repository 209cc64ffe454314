/*
 * Builds pick-up objects from the art data: a named root, a child holder that is raised and given
 * a Spinner, and the visible parts below that holder. Build takes one look's record from the
 * "pickups" section. BuildRewardSign chooses a look from the "signs" section, lets Build make it,
 * then renames, lifts and scales the root it gets back. LookOfRewardType turns a reward number
 * into a look name that Build accepts.
 */
#include "GameAssets/Prefabs/Art/PickupModels.h"

#include "Engine/Core/World.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"
#include "GameAssets/Prefabs/Art/Spinner.h"

namespace art {

namespace {
using engine::Json;
using engine::Vec3;

// Sets cones in a ring, turning each by the same angle used to place it, so that its local Y axis
// points outward. With the default five points the step is 72 degrees: the first ray sits straight
// up, and the second at about (-0.157, 0.051) for a radius of 0.3.
void AddStar(engine::World& world, const Json& star, const Json& palette, engine::GameObject& holder) {
    // At least three points, which also keeps the angle division below away from zero.
    const int points = std::max(3, design::Int(star, "points", 5));
    const float radius = design::Float(star, "radius", 0.3f);
    const float depth = design::Float(star, "depth", 0.12f);
    for (int k = 0; k < points; ++k) {
        const float angle = 360.f * static_cast<float>(k) / static_cast<float>(points);
        const float rad = glm::radians(angle);
        ModelPart ray;
        ray.Name = "star_point";
        ray.Shape = PartShape::Cone;
        ray.Size = Vec3(radius * 0.75f, radius, depth);
        ray.Offset = Vec3(-std::sin(rad) * radius * 0.55f, std::cos(rad) * radius * 0.55f, 0.f);
        ray.Rotation = Vec3(0.f, 0.f, angle);
        ray.Color = ArtData::Color(Json("gold"), palette, engine::Vec4(1.f, 0.8f, 0.2f, 1.f));
        ray.Emission = ArtData::Color(Json("goldGlow"), palette, engine::Vec4(0.3f, 0.2f, 0.f, 1.f));
        ModelBuilder::BuildPart(world, ray, &holder);
    }
}
}  // namespace

const std::vector<std::string>& PickupModels::PickupLooks() {
    static const std::vector<std::string> looks{"money",  "medkit", "hammer",     "lootbox",
                                                "shield", "slow",   "goldzombie", "scoreboost"};
    return looks;
}

// Types 4 and 6 share one look. An unlisted number gives an empty string, for which Build names
// the root "pickup".
std::string PickupModels::LookOfRewardType(int rewardType) {
    switch (rewardType) {
        case 1:
            return "money";
        case 2:
            return "medkit";
        case 3:
            return "lootbox";
        case 4:
        case 6:
            return "shield";
        case 5:
            return "slow";
        case 7:
            return "hammer";
        case 8:
            return "goldzombie";
        case 9:
            return "scoreboost";
        default:
            return {};
    }
}

engine::GameObject& PickupModels::Build(engine::World& world, const ArtData& art, const std::string& look,
                                        engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    const Json& section = art.Section("pickups");
    const Json& palette = design::Child(section, "palette");
    engine::GameObject& root = world.CreateObject(look.empty() ? "pickup" : look, parent);
    // The holder carries the height and the Spinner, which leaves the root's own transform free
    // for the caller; BuildRewardSign relies on this.
    engine::GameObject& holder = world.CreateObject("pickup_model", &root);
    holder.transform().SetLocalPosition(Vec3(0.f, design::Float(section, "height", 0.6f), 0.f));
    auto& spinner = holder.AddComponent<Spinner>();
    spinner.DegreesPerSecond = design::Float(section, "spinSpeed", 120.f);
    spinner.BobHeight = design::Float(section, "bobHeight", 0.12f);
    spinner.BobSpeed = design::Float(section, "bobSpeed", 2.5f);

    const Json& record = design::Child(section, look.c_str());
    for (const ModelPart& part : ArtData::Parts(design::Child(record, "parts"), palette))
        ModelBuilder::BuildPart(world, part, &holder);
    if (record.contains("star")) AddStar(world, record["star"], palette, holder);
    // Checked after both the parts and the star, so the plain box appears just when neither gave
    // the holder a child.
    if (holder.Children().empty()) {
        ModelPart box;
        box.Name = "pickup_box";
        box.Size = Vec3(0.4f);
        box.Color = {0.9f, 0.75f, 0.2f, 1.f};
        ModelBuilder::BuildPart(world, box, &holder);
    }
    return root;
}

engine::GameObject& PickupModels::BuildRewardSign(engine::World& world, const ArtData& art,
                                                  const std::string& sign, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    const Json& signs = art.Section("signs");
    const std::string look = design::Text(design::Child(signs, "kinds"), sign.c_str(), "money");
    engine::GameObject& root = Build(world, art, look, parent);
    root.SetName(sign + "_reward_sign");
    root.transform().SetLocalPosition(Vec3(0.f, design::Float(signs, "height", 2.5f), 0.f));
    // The scale also shrinks the holder's height inside the root: with the defaults, the icon's
    // centre is at 2.5 + 0.6 * 0.55 = 2.83 above the parent.
    root.transform().SetLocalScale(Vec3(design::Float(signs, "scale", 0.55f)));
    return root;
}

}  // namespace art
