/*
 * Builds sandbag fences, spike fences, mines and mounts from the "barricades" records. A fence
 * comes as a DamageLooks: one root with a child object per damage level, all built up front, of
 * which Show leaves one active. The fences compute their pieces from counts and sizes in the
 * record and vary them with a seeded generator, while mines and mounts simply build the part list
 * they find.
 */
#include "GameAssets/Prefabs/Art/BarricadeModels.h"

#include "Engine/Core/World.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace art {

namespace {
using engine::Json;
using engine::Vec3;
using engine::Vec4;

// Share of the pieces that remains at each damage level. The builders use the same index for
// DamageLooks::Looks, so the two arrays have to stay the same length.
constexpr std::array<float, 4> kLevels{1.f, 0.75f, 0.5f, 0.25f};

std::vector<Vec4> Colors(const Json& list, const Vec4& fallback) {
    std::vector<Vec4> out;
    if (list.is_array())
        for (const Json& c : list) out.push_back(design::ParseColor(c, fallback));
    // The list is never empty, because BuildSandbags picks a colour with rng() % colors.size(),
    // and that would divide by zero.
    if (out.empty()) out.push_back(fallback);
    return out;
}

ModelPart Piece(std::string name, PartShape shape, const Vec3& size, const Vec3& offset, const Vec3& rotation,
                const Vec4& color) {
    ModelPart part;
    part.Name = std::move(name);
    part.Shape = shape;
    part.Size = size;
    part.Offset = offset;
    part.Rotation = rotation;
    part.Color = color;
    return part;
}

DamageLooks MakeLooks(engine::World& world, engine::GameObject* parent, const char* rootName) {
    DamageLooks looks;
    engine::GameObject& root = world.CreateObject(rootName, parent);
    looks.Root = &root;
    for (std::size_t i = 0; i < looks.Looks.size(); ++i)
        looks.Looks[i] = &world.CreateObject(DamageLooks::NAMES[i], &root);
    // Leaves only look 0 active before any parts exist; the builders then fill active and inactive
    // looks alike, and a new fence starts undamaged.
    looks.Show(0);
    return looks;
}

struct Bag {
    ModelPart Part;
    float Order;  // lower: stays longer as the fence breaks
};
}  // namespace

void DamageLooks::Show(int index) const {
    // An index outside the range matches no look and so hides them all.
    for (int i = 0; i < static_cast<int>(Looks.size()); ++i)
        if (engine::GameObject* look = Looks[static_cast<std::size_t>(i)].Get()) look->SetActive(i == index);
}

// Lays out one complete wall, sorts its bags by how long they last and gives each damage level the
// front part of that list. A more damaged look therefore keeps a subset of the bags of the one
// before, in the same places, and adds fallen bags on the ground.
DamageLooks BarricadeModels::BuildSandbags(engine::World& world, const ArtData& art,
                                           engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    const Json& record = art.Entry("barricades", "sandbags");
    const float width = design::Float(record, "width", 2.7f);
    // The lower bounds on these three counts guarantee at least one bag, which the modulo by
    // bags.size() further down relies on.
    const int rows = std::max(1, design::Int(record, "rows", 3));
    const int perRow = std::max(1, design::Int(record, "bagsPerRow", 5));
    const int depthRows = std::max(1, design::Int(record, "depthRows", 2));
    const Vec3 bag = design::Vec3(record, "bag", Vec3(0.58f, 0.24f, 0.34f));
    const auto colors = Colors(design::Child(record, "colors"), Vec4(0.71f, 0.6f, 0.42f, 1.f));
    // A fixed seed repeats the wall from one build to the next. The order of the draws matters
    // too: an extra jitter call in the loops changes everything that follows it.
    std::mt19937 rng(static_cast<unsigned>(design::Int(record, "seed", 11)));
    std::uniform_real_distribution<float> jitter(-1.f, 1.f);

    std::vector<Bag> bags;
    // Spacing that keeps the outer bags flush with the width. The defaults give (2.7 - 0.58) / 4 =
    // 0.53, a little less than a bag's length, so neighbours overlap. The inner max avoids a
    // division by zero for one bag per row.
    const float step = (width - bag.x) / static_cast<float>(std::max(1, perRow - 1));
    for (int r = 0; r < rows; ++r) {
        // Odd rows have one bag fewer and start half a step in, like brickwork: 5, 4 and 5 bags by
        // default.
        const int count = r % 2 == 1 ? perRow - 1 : perRow;
        const float start = -width * 0.5f + bag.x * 0.5f + (r % 2 == 1 ? step * 0.5f : 0.f);
        // The top row is one bag deep, whatever depthRows says.
        const int depth = r < rows - 1 ? depthRows : 1;
        for (int d = 0; d < depth; ++d) {
            // Centres the depth rows on z = 0. Two rows of bags 0.34 deep stand at -0.153 and
            // 0.153, and the factor 0.9 makes them overlap slightly.
            const float z =
                depth == 1 ? 0.f
                           : (static_cast<float>(d) - 0.5f * static_cast<float>(depth - 1)) * bag.z * 0.9f;
            for (int i = 0; i < count; ++i) {
                const Vec3 offset(start + step * static_cast<float>(i) + 0.03f * jitter(rng),
                                  bag.y * (0.5f + 0.82f * static_cast<float>(r)), z);
                const Vec3 rotation(3.f * jitter(rng), 8.f * jitter(rng), 4.f * jitter(rng));
                const Vec4 color = colors[static_cast<std::size_t>(rng() % colors.size())];
                // The random share stays within 0.9, less than one row, so a lower row sorts ahead
                // of a higher one: row 0 gets 0 to 0.9, row 1 gets 1 to 1.9. Damage thus eats the
                // wall from the top down, in random order within a row.
                bags.push_back({Piece("sandbag", PartShape::Sphere, bag, offset, rotation, color),
                                static_cast<float>(r) + 0.9f * (jitter(rng) * 0.5f + 0.5f)});
            }
        }
    }
    std::sort(bags.begin(), bags.end(), [](const Bag& a, const Bag& b) { return a.Order < b.Order; });

    DamageLooks looks = MakeLooks(world, parent, "sandbag_fence");
    const int fallen = design::Int(record, "fallen", 3);
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        engine::GameObject* look = looks.Looks[level].Get();
        // The defaults make 10 + 8 + 5 = 23 bags, of which the four levels keep 23, 18, 12 and 6.
        // Rounding up leaves at least one bag standing.
        const auto keep =
            static_cast<std::size_t>(std::ceil(kLevels[level] * static_cast<float>(bags.size())));
        for (std::size_t i = 0; i < keep && i < bags.size(); ++i)
            ModelBuilder::BuildPart(world, bags[i].Part, look);
        // Knocked-off bags lie in front of a damaged fence.
        for (int f = 0; f < fallen * static_cast<int>(level); ++f) {
            // Takes bags from the end of the sorted list, the first ones to go, and wraps round if
            // more fall than exist. With fallen = 3 the levels drop 0, 3, 6 and 9 bags; of 23,
            // level 1 uses indices 22, 21 and 20.
            ModelPart dropped = bags[bags.size() - 1 - static_cast<std::size_t>(f) % bags.size()].Part;
            dropped.Name = "sandbag_fallen";
            dropped.Offset =
                Vec3(width * 0.45f * jitter(rng), bag.y * 0.4f, -bag.z * (1.5f + jitter(rng) * 0.4f));
            dropped.Rotation = Vec3(10.f * jitter(rng), 60.f * jitter(rng), 12.f * jitter(rng));
            ModelBuilder::BuildPart(world, dropped, look);
        }
    }
    return looks;
}

// Builds the fence anew for each level: a log, a wire and pairs of crossed stakes, with fewer
// stakes and more sag as the level rises.
DamageLooks BarricadeModels::BuildSpikes(engine::World& world, const ArtData& art,
                                         engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    const Json& record = art.Entry("barricades", "spikes");
    const float width = design::Float(record, "width", 2.8f);
    const float height = design::Float(record, "height", 0.9f);
    const int stakes = std::max(2, design::Int(record, "stakes", 7));
    const Vec3 log = design::Vec3(record, "log", Vec3(0.22f, 2.9f, 0.22f));
    const Vec3 stake = design::Vec3(record, "stake", Vec3(0.09f, 1.5f, 0.09f));
    const Vec3 tip = design::Vec3(record, "tipSize", Vec3(0.1f, 0.25f, 0.1f));
    const Vec4 wood = design::Color(record, "wood", Vec4(0.48f, 0.34f, 0.2f, 1.f));
    const Vec4 woodDark = design::Color(record, "woodDark", Vec4(0.35f, 0.24f, 0.13f, 1.f));
    const Vec4 tipColor = design::Color(record, "tip", Vec4(0.78f, 0.76f, 0.69f, 1.f));
    const Vec4 wire = design::Color(record, "wire", Vec4(0.42f, 0.42f, 0.44f, 1.f));
    std::mt19937 rng(static_cast<unsigned>(design::Int(record, "seed", 5)));
    std::uniform_real_distribution<float> jitter(-1.f, 1.f);

    DamageLooks looks = MakeLooks(world, parent, "spike_fence");
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        engine::GameObject* look = looks.Looks[level].Get();
        // Scales the wear. At level 2 the log lies at 96 degrees instead of 90, the wire hangs 0.2
        // lower and each stake gets up to 12 degrees of extra random tilt either way.
        const float sag = static_cast<float>(level);
        ModelBuilder::BuildPart(world,
                                Piece("spike_log", PartShape::Cylinder, log, Vec3(0.f, height * 0.5f, 0.f),
                                      Vec3(0.f, 0.f, 90.f + 3.f * sag), woodDark),
                                look);
        ModelBuilder::BuildPart(
            world,
            Piece("spike_wire", PartShape::Cylinder, Vec3(0.03f, width, 0.03f),
                  Vec3(0.f, height * 0.85f - 0.1f * sag, -0.1f), Vec3(0.f, 0.f, 90.f), wire),
            look);
        const auto keep = static_cast<int>(std::ceil(kLevels[level] * static_cast<float>(stakes)));
        for (int i = 0; i < stakes; ++i) {
            // Broken fences lose stakes from alternating ends.
            const int rank = i % 2 == 0 ? i / 2 : stakes - 1 - i / 2;
            // A skipped stake draws no random numbers, and the generator runs on from level to
            // level, so the remaining stakes lean a little differently in each look.
            if (rank >= keep) continue;
            // Puts each stake in the middle of an equal slice of the width: 2.8 over 7 stakes
            // gives slices of 0.4 and positions from -1.2 to 1.2.
            const float x =
                -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(stakes);
            // Two stakes share each position and lean opposite ways by roughly 38 degrees,
            // crossing at half the fence height.
            for (const float side : {-1.f, 1.f}) {
                const float tilt = side * (38.f + 4.f * jitter(rng)) + sag * 6.f * jitter(rng);
                const float rad = glm::radians(tilt);
                const Vec3 centre(x, height * 0.5f, 0.f);
                ModelBuilder::BuildPart(world,
                                        Piece("spike_stake", PartShape::Cylinder, stake, centre,
                                              Vec3(tilt, 0.f, 4.f * jitter(rng)), wood),
                                        look);
                // Sharpened upper end.
                const Vec3 along(0.f, std::cos(rad), std::sin(rad));
                // `along` is the upright axis turned by the tilt about x, so the tip follows its
                // stake. Using 0.45 of the tip's length instead of half sinks the cone slightly
                // into the wood: 0.75 + 0.1125 = 0.8625 from the centre by default.
                const Vec3 tipPos = centre + along * (stake.y * 0.5f + tip.y * 0.45f);
                ModelBuilder::BuildPart(
                    world, Piece("spike_tip", PartShape::Cone, tip, tipPos, Vec3(tilt, 0.f, 0.f), tipColor),
                    look);
            }
        }
    }
    return looks;
}

engine::GameObject& BarricadeModels::BuildMine(engine::World& world, const ArtData& art,
                                               engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject("mine", parent);
    // The parts hang under a child, so the visible mine can be moved or hidden without touching
    // the root that callers position.
    engine::GameObject& gfx = world.CreateObject("mine_gfx", &root);
    const Json& record = art.Entry("barricades", "mine");
    // With an empty palette no colour name can match, so these parts must give their colours
    // directly.
    for (const ModelPart& part : ArtData::Parts(design::Child(record, "parts"), Json::object()))
        ModelBuilder::BuildPart(world, part, &gfx);
    return root;
}

engine::GameObject& BarricadeModels::BuildMount(engine::World& world, const ArtData& art,
                                                const std::string& kind, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject(kind + "_mount", parent);
    // Mounts sit one level deeper than the other records, keyed by kind. A kind without a parts
    // array still yields a root, just with nothing under it.
    const Json& record = design::Child(art.Entry("barricades", "mounts"), kind.c_str());
    for (const ModelPart& part : ArtData::Parts(design::Child(record, "parts"), Json::object()))
        ModelBuilder::BuildPart(world, part, &root);
    return root;
}

}  // namespace art
