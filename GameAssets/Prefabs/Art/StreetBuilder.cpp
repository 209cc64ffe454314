/*
 * Lays out a straight street along z from the "street" record, as groups of objects made of boxes,
 * cylinders and a plane. Build creates the root and hands it to a StreetWriter, which reads the
 * shared road measures once and then writes ground, lane marks, buildings, lights and props below
 * it. Positions are taken from x = 0, the middle of the road, and a side of -1 or 1 mirrors what
 * stands along both edges. Random choices come from seeded generators, so the order of the draws
 * is part of the result.
 */
#include "GameAssets/Prefabs/Art/StreetBuilder.h"

#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"

#include <algorithm>
#include <random>
#include <vector>

namespace art {

namespace {
using engine::Json;
using engine::Vec3;
using engine::Vec4;

// Emission and rotation default to zero, so callers pass them only for parts that glow or are
// turned.
ModelPart Piece(std::string name, PartShape shape, const Vec3& size, const Vec3& offset, const Vec4& color,
                const Vec4& emission = Vec4(0.f), const Vec3& rotation = Vec3(0.f)) {
    ModelPart part;
    part.Name = std::move(name);
    part.Shape = shape;
    part.Size = size;
    part.Offset = offset;
    part.Rotation = rotation;
    part.Color = color;
    part.Emission = emission;
    // The small margin below 1 keeps a colour with an alpha of 0.995 opaque.
    part.Transparent = color.a < 0.99f;
    return part;
}

// A soft additive glow: a few slow, overlapping sprites that never move.
engine::ParticleSettings Halo(const Vec4& color, float size) {
    engine::ParticleSettings s;
    s.Looping = true;
    s.PlayOnAwake = true;
    s.Duration = 1.f;
    s.BurstCount = 3;
    // 2.5 sprites a second living 1.2 seconds keep about three alive beside those from the burst,
    // which is what makes them overlap.
    s.EmissionRate = 2.5f;
    s.LifetimeMin = s.LifetimeMax = 1.2f;
    s.StartSpeedMin = s.StartSpeedMax = 0.f;
    s.StartSize = size;
    s.EndSize = size * 1.1f;
    s.StartColor = color;
    // A sprite ends at half its alpha, not at zero: a glow of 0.18 goes down to 0.09.
    s.EndColor = Vec4(Vec3(color), color.a * 0.5f);
    s.Blend = engine::ParticleBlend::Additive;
    s.MaxParticles = 8;
    return s;
}

// Holds what the sections of one street share. It keeps references to the world, the art data and
// the root, so all three must outlive it. _street has to stay declared before _colors, because
// members are initialised in declaration order and _colors is looked up inside _street.
class StreetWriter {
public:
    StreetWriter(engine::World& world, const ArtData& art, engine::GameObject& root)
        : _world(world),
          _art(art),
          _root(root),
          _street(art.Section("street")),
          _colors(design::Child(_street, "colors")) {
        // With the defaults the road covers x from -5.6 to 5.6 and z from -14 to 100. A curb 0.25
        // wide and a sidewalk 3.6 wide follow on each side and end at 9.45.
        _roadHalf = design::Float(_street, "roadHalfWidth", 5.6f);
        _start = design::Float(_street, "roadStart", -14.f);
        _end = design::Float(_street, "roadEnd", 100.f);
        _walk = design::Float(_street, "sidewalkWidth", 3.6f);
        _curb = design::Float(_street, "curbHeight", 0.16f);
    }

    void Write() {
        // Each section opens its own group, and the two that use chance own their generators, so
        // changing the road patches leaves the buildings as they were.
        Ground();
        LaneMarks();
        Buildings();
        Lights();
        Props();
    }

private:
    Vec4 C(const char* key, const Vec4& fallback) const { return design::Color(_colors, key, fallback); }
    engine::GameObject& Group(const char* name) { return _world.CreateObject(name, &_root); }
    void Add(engine::GameObject& group, const ModelPart& part) {
        ModelBuilder::BuildPart(_world, part, &group);
    }

    void Ground() {
        auto& g = Group("ground");
        const float length = _end - _start;
        // Pieces are placed by their centre, so a full length goes with the middle of the range:
        // -14 to 100 gives a length of 114 around z = 43. The ground plane is 80 longer and so
        // runs 40 past each end.
        const float mid = (_start + _end) * 0.5f;
        Add(g, Piece("ground_plane", PartShape::Plane, Vec3(160.f, 1.f, length + 80.f),
                     Vec3(0.f, -0.02f, mid), C("ground", {0.18f, 0.2f, 0.16f, 1.f})));
        // Centred at -0.02 with a height of 0.04, the road has its surface at y = 0, just above
        // the ground plane. Patches reach 0.01 and lane marks 0.015, so the layers do not share a
        // top face.
        Add(g, Piece("road", PartShape::Box, Vec3(_roadHalf * 2.f, 0.04f, length), Vec3(0.f, -0.02f, mid),
                     C("asphalt", {0.17f, 0.18f, 0.2f, 1.f})));
        // Patches break up the asphalt.
        std::mt19937 rng(19u);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        // Patch centres stay within 0.8 of the half width, or 4.48 by default, and each patch is
        // turned by up to 20 either way about y. The fixed seed repeats the same layout on each
        // build.
        for (int i = 0; i < design::Int(_street, "roadPatches", 0); ++i)
            Add(g, Piece("road_patch", PartShape::Box, Vec3(1.f + 2.f * u(rng), 0.01f, 1.5f + 3.f * u(rng)),
                         Vec3((u(rng) - 0.5f) * _roadHalf * 1.6f, 0.005f, _start + length * u(rng)),
                         C("asphaltPatch", {0.2f, 0.21f, 0.23f, 1.f}), Vec4(0.f),
                         Vec3(0.f, 40.f * (u(rng) - 0.5f), 0.f)));
        for (const float side : {-1.f, 1.f}) {
            // inner is the road edge, and adding side times a distance moves outwards on either
            // side. For side 1 the curb is centred at 5.725 and the sidewalk at 7.65, covering
            // 5.85 to 9.45.
            const float inner = side * _roadHalf;
            Add(g,
                Piece("curb", PartShape::Box, Vec3(0.25f, _curb + 0.04f, length),
                      Vec3(inner + side * 0.125f, _curb * 0.5f, mid), C("curb", {0.54f, 0.53f, 0.52f, 1.f})));
            // The slab is sunk by 0.01 and so tops out at 0.15, while the curb reaches 0.18 and
            // shows as a low lip.
            Add(g, Piece("sidewalk", PartShape::Box, Vec3(_walk, _curb, length),
                         Vec3(inner + side * (0.25f + _walk * 0.5f), _curb * 0.5f - 0.01f, mid),
                         C("sidewalk", {0.37f, 0.36f, 0.35f, 1.f})));
            for (float z = _start + 1.f; z < _end; z += 3.f)
                Add(g, Piece("sidewalk_joint", PartShape::Box, Vec3(_walk, 0.01f, 0.05f),
                             Vec3(inner + side * (0.25f + _walk * 0.5f), _curb, z),
                             C("tile", {0.33f, 0.33f, 0.31f, 1.f})));
        }
    }

    void LaneMarks() {
        auto& g = Group("lane_marks");
        const Json& dash = design::Child(_street, "dash");
        const float length = design::Float(dash, "length", 2.f);
        const float gap = design::Float(dash, "gap", 2.f);
        const float width = design::Float(dash, "width", 0.14f);
        const float lane = design::Float(_street, "laneWidth", 3.f);
        // A single lane gets no dashes, but the edge lines below still have a width to work from.
        const int lanes = std::max(1, design::Int(_street, "lanes", 3));
        const Vec4 mark = C("laneMark", {0.85f, 0.83f, 0.75f, 1.f});
        for (int i = 1; i < lanes; ++i) {
            // Centres the dividers on the road: three lanes of 3 give x = -1.5 and 1.5.
            const float x = (static_cast<float>(i) - static_cast<float>(lanes) * 0.5f) * lane;
            // z is the near end of a dash, hence the half length added to its centre. The defaults
            // give dashes from -14 to -12, -10 to -8 and so on.
            for (float z = _start; z < _end; z += length + gap)
                Add(g, Piece("lane_dash", PartShape::Box, Vec3(width, 0.02f, length),
                             Vec3(x, 0.005f, z + length * 0.5f), mark));
        }
        // Three lanes of 3 put the edge lines at 4.8. Four lanes would give 6.3, which the minimum
        // below holds at 5.4, still on the road.
        const float edge = static_cast<float>(lanes) * 0.5f * lane + 0.3f;
        for (const float side : {-1.f, 1.f})
            Add(g, Piece("edge_line", PartShape::Box, Vec3(width, 0.02f, _end - _start),
                         Vec3(side * std::min(edge, _roadHalf - 0.2f), 0.005f, (_start + _end) * 0.5f),
                         C("edgeMark", {0.85f, 0.67f, 0.2f, 1.f})));
    }

    void Buildings() {
        auto& g = Group("buildings");
        const Json& b = design::Child(_street, "buildings");
        // One generator serves the left row, the right row and then the end row. An extra or
        // dropped draw anywhere changes everything built after it.
        std::mt19937 rng(static_cast<unsigned>(design::Int(b, "seed", 7)));
        std::uniform_real_distribution<float> u(0.f, 1.f);
        std::vector<Vec4> colors;
        for (const Json& c : design::Child(b, "colors"))
            colors.push_back(design::ParseColor(c, Vec4(0.4f, 0.4f, 0.4f, 1.f)));
        // Walls pick a colour by remainder of the list size, so the list must not be empty. The
        // awning list may be, since it is tested before use.
        if (colors.empty()) colors.push_back({0.4f, 0.38f, 0.36f, 1.f});
        std::vector<Vec4> awnings;
        for (const Json& c : design::Child(b, "awningColors"))
            awnings.push_back(design::ParseColor(c, Vec4(0.5f, 0.2f, 0.2f, 1.f)));
        const float minH = design::Float(b, "minHeight", 7.f), maxH = design::Float(b, "maxHeight", 24.f);
        const float minW = design::Float(b, "minWidth", 6.f), maxW = design::Float(b, "maxWidth", 11.f);
        const float depth = design::Float(b, "depth", 9.f);
        // The x distance of the house fronts from the road's middle: 5.6 + 0.25 + 3.6 + 0.4 = 9.85
        // by default. Building centres lie half a depth further out, at 14.35.
        const float face = _roadHalf + 0.25f + _walk + design::Float(b, "setback", 0.4f);
        const Vec3 window = design::Vec3(b, "window", Vec3(1.f, 1.3f, 0.f));
        const Vec3 spacing = design::Vec3(b, "windowSpacing", Vec3(2.1f, 2.8f, 0.f));
        const float litChance = design::Float(b, "litChance", 0.42f);
        const float coolChance = design::Float(b, "coolChance", 0.2f);
        const Vec4 lit = design::Color(b, "windowLit", {1.f, 0.82f, 0.48f, 1.f});
        const Vec4 litGlow = design::Color(b, "windowLitEmission", {1.f, 0.6f, 0.23f, 1.f});
        const Vec4 cool = design::Color(b, "windowCool", {0.6f, 0.78f, 1.f, 1.f});
        const Vec4 coolGlow = design::Color(b, "windowCoolEmission", {0.23f, 0.47f, 0.75f, 1.f});
        const Vec4 dark = design::Color(b, "windowDark", {0.12f, 0.13f, 0.17f, 1.f});
        const Vec4 trim = design::Color(b, "trim", {0.16f, 0.16f, 0.18f, 1.f});
        const Vec4 roof = design::Color(b, "roof", {0.17f, 0.17f, 0.18f, 1.f});
        const Vec4 door = design::Color(b, "door", {0.16f, 0.13f, 0.12f, 1.f});
        const float gap = design::Float(b, "gap", 0.4f);

        for (const float side : {-1.f, 1.f}) {
            // The rows start before the road and run on past its end. The step sits at the foot of
            // the loop because it depends on the width drawn for each house.
            for (float z = _start - 4.f; z < _end + 10.f;) {
                const float w = minW + (maxW - minW) * u(rng);
                // The second draw scales the first by 0.5 to 1, which makes tall houses rarer.
                // Draws of 0.8 and 0.5 give 7 + 17 * 0.8 * 0.75 = 17.2.
                const float h = minH + (maxH - minH) * u(rng) * (u(rng) * 0.5f + 0.5f);
                const Vec4 wall = colors[rng() % colors.size()];
                const float cx = side * (face + depth * 0.5f);
                const float cz = z + w * 0.5f;
                auto& building = _world.CreateObject("building", &g);
                // The object sits at the middle of the footprint on the ground, so the parts below
                // use offsets of half a depth in x and half a width in z to reach its walls.
                building.transform().SetLocalPosition(Vec3(cx, 0.f, cz));
                Add(building,
                    Piece("wall", PartShape::Box, Vec3(depth, h, w), Vec3(0.f, h * 0.5f, 0.f), wall));
                Add(building, Piece("roof_trim", PartShape::Box, Vec3(depth + 0.3f, 0.35f, w + 0.3f),
                                    Vec3(0.f, h + 0.17f, 0.f), trim));
                // This band at 3.2 parts the shop front from the window rows, which begin above
                // 4.5.
                Add(building, Piece("ground_floor", PartShape::Box, Vec3(depth + 0.1f, 0.25f, w + 0.05f),
                                    Vec3(0.f, 3.2f, 0.f), trim));
                // Either roof piece stays near the middle, at most a quarter of the depth or width
                // away, so it does not hang over the edge. Its foot dips into the roof trim,
                // leaving no gap.
                if (u(rng) < 0.5f)
                    Add(building,
                        Piece("roof_box", PartShape::Box, Vec3(1.6f, 1.f, 1.6f),
                              Vec3((u(rng) - 0.5f) * depth * 0.5f, h + 0.6f, (u(rng) - 0.5f) * w * 0.5f),
                              roof));
                else
                    Add(building,
                        Piece("water_tank", PartShape::Cylinder, Vec3(1.4f, 1.6f, 1.4f),
                              Vec3((u(rng) - 0.5f) * depth * 0.4f, h + 1.1f, (u(rng) - 0.5f) * w * 0.4f),
                              roof));
                // The x of the wall facing the road, which lies on the opposite side from the one
                // the house stands on. The extra 0.03 is half the thickness of the door and
                // windows, so their backs touch the wall and they stand out by 0.06.
                const float inner = -side * (depth * 0.5f + 0.03f);
                // Shop front on the ground floor.
                Add(building, Piece("door", PartShape::Box, Vec3(0.06f, 2.2f, 1.2f),
                                    Vec3(inner, 1.1f, -w * 0.3f), door));
                const bool shopLit = u(rng) < 0.6f;
                Add(building, Piece("shop_window", PartShape::Box, Vec3(0.06f, 1.6f, w * 0.4f),
                                    Vec3(inner, 1.5f, w * 0.15f), shopLit ? lit : dark,
                                    shopLit ? litGlow * 0.8f : Vec4(0.f)));
                // With no awning colours the test stops before drawing a number, so filling that
                // list also changes the later houses. The tilt takes its sign from side so that
                // both rows mirror each other.
                if (!awnings.empty() && u(rng) < 0.6f)
                    Add(building,
                        Piece("awning", PartShape::Box, Vec3(1.2f, 0.12f, w * 0.5f),
                              Vec3(inner - side * 0.6f, 2.6f, w * 0.15f), awnings[rng() % awnings.size()],
                              Vec4(0.f), Vec3(0.f, 0.f, side * -15.f)));
                // Columns need one unit of free wall in all, and even a narrow house gets one. A
                // width of 8 gives 7 / 2.1, cut down to 3.
                const int cols = std::max(1, static_cast<int>((w - 1.f) / spacing.x));
                // Rows fill what is left above 4.5: a height of 17.2 gives 12.7 / 2.8, cut down to
                // 4, while the lowest house of 7 gets none.
                const int rows = std::max(0, static_cast<int>((h - 4.5f) / spacing.y));
                for (int r = 0; r < rows; ++r)
                    for (int c = 0; c < cols; ++c) {
                        // Spreads the columns evenly about the middle of the wall: three of them
                        // land at -2.1, 0 and 2.1.
                        const float wz =
                            (static_cast<float>(c) - static_cast<float>(cols - 1) * 0.5f) * spacing.x;
                        const float wy = 4.5f + spacing.y * (static_cast<float>(r) + 0.5f);
                        // The second draw is made only for lit windows, so coolChance is a share
                        // of those. At 0.42 and 0.2 about 8 windows in 100 are cool, 34 warm and
                        // 58 dark. Changing litChance therefore also shifts the draws of later
                        // houses.
                        const float roll = u(rng);
                        const bool on = roll < litChance;
                        const bool blue = on && u(rng) < coolChance;
                        Add(building, Piece(on ? "window_lit" : "window", PartShape::Box,
                                            Vec3(0.06f, window.y, window.x), Vec3(inner, wy, wz),
                                            on ? (blue ? cool : lit) : dark,
                                            on ? (blue ? coolGlow : litGlow) : Vec4(0.f)));
                    }
                z += w + gap;
            }
        }
        // A row across the near end closes the street for views back from the lanes; the far end fades into
        // the sky.
        for (float endZ : {_start - 10.f - depth * 0.5f}) {
            // The end row stands before the road's start, at z = -28.5 by default, so facing is 1
            // and its windows look along +z towards the lanes.
            const float facing = endZ < _start ? 1.f : -1.f;
            for (float x = -36.f; x < 36.f;) {
                // In this row the width runs along x and the depth along z, the reverse of the
                // side rows, and the sizes of walls and windows are swapped to match.
                const float w = minW + (maxW - minW) * u(rng);
                const float h = minH + (maxH - minH) * u(rng);
                auto& building = _world.CreateObject("building", &g);
                building.transform().SetLocalPosition(Vec3(x + w * 0.5f, 0.f, endZ));
                Add(building, Piece("wall", PartShape::Box, Vec3(w, h, depth), Vec3(0.f, h * 0.5f, 0.f),
                                    colors[rng() % colors.size()]));
                Add(building, Piece("roof_trim", PartShape::Box, Vec3(w + 0.3f, 0.35f, depth + 0.3f),
                                    Vec3(0.f, h + 0.17f, 0.f), trim));
                const int cols = std::max(1, static_cast<int>((w - 1.f) / spacing.x));
                const int rows = std::max(0, static_cast<int>((h - 4.5f) / spacing.y));
                for (int r = 0; r < rows; ++r)
                    for (int c = 0; c < cols; ++c) {
                        // A single draw per window here, so this row has no cool ones.
                        const bool on = u(rng) < litChance;
                        Add(building,
                            Piece(on ? "window_lit" : "window", PartShape::Box,
                                  Vec3(window.x, window.y, 0.06f),
                                  Vec3((static_cast<float>(c) - static_cast<float>(cols - 1) * 0.5f) *
                                           spacing.x,
                                       4.5f + spacing.y * (static_cast<float>(r) + 0.5f),
                                       facing * (depth * 0.5f + 0.03f)),
                                  on ? lit : dark, on ? litGlow : Vec4(0.f)));
                    }
                x += w + gap;
            }
        }
    }

    void Lights() {
        auto& g = Group("street_lights");
        const Json& l = design::Child(_street, "lights");
        // The floor of 4 also guarantees that z advances, so a spacing of zero or less in the
        // record cannot keep the loop running forever.
        const float spacing = std::max(4.f, design::Float(l, "spacing", 14.f));
        const float height = design::Float(l, "height", 5.5f);
        const Vec4 pole = design::Color(l, "pole", {0.16f, 0.17f, 0.19f, 1.f});
        const Vec4 lamp = design::Color(l, "lamp", {1.f, 0.95f, 0.75f, 1.f});
        const Vec4 lampGlow = design::Color(l, "lampEmission", {1.f, 0.78f, 0.44f, 1.f});
        Vec4 glow = design::Color(l, "glow", {1.f, 0.78f, 0.44f, 1.f});
        glow.a = design::Float(l, "glowAlpha", 0.18f);
        const float glowSize = design::Float(l, "glowSize", 1.6f);
        int index = 0;
        for (float z = design::Float(l, "start", 4.f); z < _end; z += spacing, ++index) {
            for (const float side : {-1.f, 1.f}) {
                // Lights closer than 10 apart take turns between the sides: even steps keep the
                // left one and odd steps the right one. From 10 upwards each step places both.
                if ((index + (side > 0 ? 1 : 0)) % 2 == 1 && spacing < 10.f) continue;
                auto& light = _world.CreateObject("street_light", &g);
                // Poles stand 0.6 outside the road edge at curb height. Those on the right are
                // half a spacing further on, so with the defaults the left has 4, 18, 32 and the
                // right 11, 25, 39.
                light.transform().SetLocalPosition(
                    Vec3(side * (_roadHalf + 0.6f), _curb, z + (side > 0 ? spacing * 0.5f : 0.f)));
                const float reach = 1.6f;
                Add(light, Piece("pole", PartShape::Cylinder, Vec3(0.16f, height, 0.16f),
                                 Vec3(0.f, height * 0.5f, 0.f), pole));
                Add(light, Piece("pole_base", PartShape::Cylinder, Vec3(0.3f, 0.4f, 0.3f),
                                 Vec3(0.f, 0.2f, 0.f), pole));
                // -side points back to the road: a pole at 6.2 carries its lamp at 4.6, above the
                // outer part of the road.
                Add(light, Piece("arm", PartShape::Box, Vec3(reach, 0.1f, 0.1f),
                                 Vec3(-side * reach * 0.5f, height, 0.f), pole));
                Add(light, Piece("lamp_head", PartShape::Box, Vec3(0.7f, 0.14f, 0.36f),
                                 Vec3(-side * reach, height - 0.05f, 0.f), pole));
                // Hung slightly lower than the head, so the glowing face shows below the dark
                // casing.
                Add(light, Piece("lamp", PartShape::Box, Vec3(0.6f, 0.06f, 0.3f),
                                 Vec3(-side * reach, height - 0.14f, 0.f), lamp, lampGlow));
                auto& halo = _world.CreateObject("lamp_glow", &light);
                halo.transform().SetLocalPosition(Vec3(-side * reach, height - 0.35f, 0.f));
                halo.AddComponent<engine::ParticleSystem>(Halo(glow, glowSize));
            }
        }
    }

    void Props() {
        auto& g = Group("props");
        const Json& props = design::Child(_street, "props");
        // Without a list the "props" group stays in place, but empty.
        if (!props.is_array()) return;
        for (const Json& p : props) {
            const std::string kind = design::Text(p, "kind", "barrel");
            const Vec4 paint = design::Color(p, "color", {0.5f, 0.2f, 0.2f, 1.f});
            auto& prop = StreetBuilder::BuildProp(_world, _art, kind, &g, paint);
            Vec3 position = design::Vec3(p, "position", Vec3(0.f));
            // Heights in the record count from the surface the prop stands on. Beyond the road
            // edge that is the sidewalk, so x = 7 and y = 0 end up at y = 0.16.
            if (std::abs(position.x) > _roadHalf) position.y += _curb;
            prop.transform().SetLocalPosition(position);
            prop.transform().SetLocalRotation(engine::math::Euler(design::Vec3(p, "rotation", Vec3(0.f))));
        }
    }

    engine::World& _world;
    const ArtData& _art;
    engine::GameObject& _root;
    const Json& _street;
    const Json& _colors;
    float _roadHalf, _start, _end, _walk, _curb;
};
}  // namespace

// Hands the paint over as a one-entry palette, so that parts in the record can refer to it by
// name. The prop is left where CreateObject puts it; placing it is up to the caller, as Props
// does.
engine::GameObject& StreetBuilder::BuildProp(engine::World& world, const ArtData& art,
                                             const std::string& kind, engine::GameObject* parent,
                                             const engine::Vec4& paint) {
    engine::GameObject& prop = world.CreateObject(kind, parent);
    Json palette = Json::object();
    palette["paint"] = Json::array({paint.r, paint.g, paint.b, paint.a});
    const Json& record = design::Child(design::Child(art.Section("street"), "propModels"), kind.c_str());
    for (const ModelPart& part : ArtData::Parts(design::Child(record, "parts"), palette))
        ModelBuilder::BuildPart(world, part, &prop);
    return prop;
}

engine::GameObject& StreetBuilder::Build(engine::World& world, const ArtData& art,
                                         engine::GameObject* parent) {
    // Lives until the return, so the whole street is created inside one build scope.
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject("street", parent);
    StreetWriter(world, art, root).Write();
    return root;
}

}  // namespace art
