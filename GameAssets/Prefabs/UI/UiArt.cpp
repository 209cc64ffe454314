/*
 * Paints interface pictures with a SpritePainter and returns each as a new sprite; nothing is
 * cached, so a caller that needs a picture again should keep it. Square pictures go through Pen,
 * which takes coordinates as fractions of the canvas, while the ones with separate width and
 * height scale their own coordinates. Shapes are layered back to front, so the order of the calls
 * is part of each picture. GoodPreviewFor picks a goods picture from an id or category and leaves
 * the painting to Good.
 */
#include "GameAssets/Prefabs/UI/UiArt.h"

#include "Engine/UI/SpritePainter.h"
#include "GameAssets/UI/GameShopUI/Scripts/GoodCategory.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace ui_art {
namespace {

using engine::SpritePainter;
using engine::Vec2;
using engine::Vec4;

// Palette shared by the goods pictures; the white pictures also use WHITE as the colour argument
// while erasing.
constexpr Vec4 STEEL{0.62f, 0.66f, 0.7f, 1.f};
constexpr Vec4 DARK_STEEL{0.26f, 0.28f, 0.31f, 1.f};
constexpr Vec4 WOOD{0.55f, 0.34f, 0.18f, 1.f};
constexpr Vec4 OLIVE{0.36f, 0.42f, 0.2f, 1.f};
constexpr Vec4 ORANGE{1.f, 0.54f, 0.12f, 1.f};
constexpr Vec4 WHITE{1.f, 1.f, 1.f, 1.f};

// Draws in a unit square scaled to the painter (0,0 upper left).
class Pen {
public:
    // One scale, taken from the width, serves both axes, so a Pen fits square painters; on a wide
    // one, y = 1 would fall below the bottom edge.
    explicit Pen(SpritePainter& painter) : _p(painter), _s(static_cast<float>(painter.Width())) {}
    void Rect(float x, float y, float w, float h, float r, Vec4 c) {
        _p.FillRoundedRect({x * _s, y * _s, w * _s, h * _s}, r * _s, c);
    }
    void Circle(float x, float y, float r, Vec4 c) { _p.FillCircle({x * _s, y * _s}, r * _s, c); }
    void Ring(float x, float y, float r, float t, Vec4 c) {
        _p.StrokeCircle({x * _s, y * _s}, r * _s, t * _s, c);
    }
    void Line(float x0, float y0, float x1, float y1, float t, Vec4 c) {
        _p.FillLine({x0 * _s, y0 * _s}, {x1 * _s, y1 * _s}, t * _s, c);
    }
    // Scales copies of the points, since FillPolygon works in pixels: with a 256 canvas, 0.5
    // becomes 128.
    void Poly(std::initializer_list<Vec2> points, Vec4 c) {
        std::vector<Vec2> scaled;
        for (const Vec2& point : points) scaled.push_back(point * _s);
        _p.FillPolygon(scaled, c);
    }
    // The mode stays on the painter until it is changed, so each Erase(true) needs an Erase(false)
    // before normal painting goes on.
    void Erase(bool on) { _p.PaintMode = on ? SpritePainter::Mode::Erase : SpritePainter::Mode::Over; }

private:
    SpritePainter& _p;
    float _s;
};

void DrawPistol(Pen& pen) {
    pen.Rect(0.18f, 0.34f, 0.62f, 0.16f, 0.03f, DARK_STEEL);
    // Painted over the dark body, covering its top edge so that the slide reads as a separate
    // part.
    pen.Rect(0.18f, 0.3f, 0.6f, 0.08f, 0.02f, STEEL);
    pen.Poly({{0.52f, 0.46f}, {0.74f, 0.46f}, {0.8f, 0.78f}, {0.6f, 0.8f}}, WOOD);
    pen.Line(0.46f, 0.5f, 0.5f, 0.62f, 0.03f, DARK_STEEL);
    pen.Rect(0.15f, 0.33f, 0.05f, 0.06f, 0.01f, DARK_STEEL);
}

void DrawRifle(Pen& pen) {
    pen.Rect(0.06f, 0.4f, 0.58f, 0.1f, 0.02f, DARK_STEEL);
    pen.Rect(0.02f, 0.425f, 0.1f, 0.04f, 0.01f, STEEL);
    pen.Poly({{0.6f, 0.38f}, {0.96f, 0.44f}, {0.96f, 0.6f}, {0.64f, 0.52f}}, OLIVE);
    pen.Poly({{0.36f, 0.5f}, {0.46f, 0.5f}, {0.42f, 0.74f}, {0.32f, 0.72f}}, DARK_STEEL);
    pen.Poly({{0.54f, 0.5f}, {0.62f, 0.5f}, {0.64f, 0.64f}, {0.56f, 0.66f}}, OLIVE);
    pen.Rect(0.3f, 0.33f, 0.2f, 0.06f, 0.02f, STEEL);
}

void DrawShotgun(Pen& pen) {
    pen.Rect(0.04f, 0.38f, 0.6f, 0.07f, 0.02f, STEEL);
    pen.Rect(0.04f, 0.46f, 0.5f, 0.06f, 0.02f, DARK_STEEL);
    // The wooden grip comes after both tubes because it has to lie across the lower one.
    pen.Rect(0.26f, 0.45f, 0.16f, 0.09f, 0.02f, WOOD);
    pen.Poly({{0.6f, 0.37f}, {0.74f, 0.4f}, {0.96f, 0.56f}, {0.92f, 0.66f}, {0.66f, 0.53f}}, WOOD);
}

void DrawRocket(Pen& pen) {
    pen.Rect(0.08f, 0.36f, 0.78f, 0.16f, 0.04f, OLIVE);
    pen.Rect(0.04f, 0.34f, 0.08f, 0.2f, 0.02f, DARK_STEEL);
    pen.Rect(0.82f, 0.33f, 0.1f, 0.22f, 0.02f, DARK_STEEL);
    pen.Poly({{0.02f, 0.44f}, {-0.06f, 0.36f}, {-0.06f, 0.52f}}, ORANGE);
    pen.Rect(0.42f, 0.52f, 0.07f, 0.18f, 0.02f, DARK_STEEL);
    pen.Rect(0.56f, 0.52f, 0.06f, 0.12f, 0.02f, DARK_STEEL);
    pen.Rect(0.36f, 0.28f, 0.16f, 0.08f, 0.02f, DARK_STEEL);
    pen.Poly({{0.0f, 0.4f}, {0.08f, 0.38f}, {0.08f, 0.5f}, {0.0f, 0.48f}}, ORANGE);
}

void DrawSpikes(Pen& pen) {
    pen.Rect(0.1f, 0.62f, 0.8f, 0.1f, 0.02f, WOOD);
    pen.Rect(0.14f, 0.4f, 0.07f, 0.36f, 0.01f, WOOD);
    pen.Rect(0.79f, 0.4f, 0.07f, 0.36f, 0.01f, WOOD);
    for (int i = 0; i < 5; ++i) {
        // Five spikes, centred from 0.2 to 0.8 in steps of 0.15; each tip sits 0.02 to the right
        // of its base centre, which gives a slight lean.
        const float x = 0.2f + 0.15f * static_cast<float>(i);
        pen.Poly({{x - 0.045f, 0.64f}, {x + 0.045f, 0.64f}, {x + 0.02f, 0.2f}}, STEEL);
    }
    // Drawn last so that the strand passes in front of the spikes and posts.
    pen.Line(0.12f, 0.52f, 0.88f, 0.46f, 0.025f, DARK_STEEL);
}

void DrawSandbags(Pen& pen) {
    const Vec4 sand{0.76f, 0.66f, 0.45f, 1.f};
    const Vec4 shade{0.6f, 0.5f, 0.33f, 1.f};
    // Rows are stacked from the bottom up with 3, 3 and 2 bags. The middle row shifts by 0.06 and
    // the top one by 0.13, half a bag, so its two bags start at 0.25 and 0.51 over the joints of
    // the bottom row.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - (row == 2 ? 1 : 0); ++i) {
            const float x =
                0.12f + 0.26f * static_cast<float>(i) + (row == 2 ? 0.13f : 0.f) + (row == 1 ? 0.06f : 0.f);
            const float y = 0.64f - 0.16f * static_cast<float>(row);
            pen.Rect(x, y, 0.26f, 0.15f, 0.06f, shade);
            // The lighter bag is 0.03 shorter than the dark one, which leaves a shaded strip along
            // the underside.
            pen.Rect(x + 0.01f, y, 0.24f, 0.12f, 0.06f, sand);
        }
}

void DrawMine(Pen& pen) {
    pen.Poly({{0.16f, 0.66f}, {0.84f, 0.66f}, {0.74f, 0.5f}, {0.26f, 0.5f}}, OLIVE);
    pen.Rect(0.12f, 0.64f, 0.76f, 0.08f, 0.03f, DARK_STEEL);
    pen.Rect(0.4f, 0.42f, 0.2f, 0.1f, 0.03f, DARK_STEEL);
    pen.Circle(0.5f, 0.4f, 0.05f, {1.f, 0.2f, 0.15f, 1.f});
    // Partly transparent, so it reads as a glow around the red light.
    pen.Ring(0.5f, 0.4f, 0.12f, 0.02f, {1.f, 0.3f, 0.2f, 0.6f});
}

void DrawGrenade(Pen& pen) {
    pen.Circle(0.5f, 0.58f, 0.25f, OLIVE);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.48f + 0.1f * static_cast<float>(i);
        // The grooves stay inside the body: at 0.1 from the centre a circle of radius 0.25 is
        // about 0.23 wide to each side, and the lines reach 0.2.
        pen.Line(0.3f, y, 0.7f, y, 0.015f, {0.2f, 0.24f, 0.1f, 1.f});
    }
    pen.Line(0.5f, 0.33f, 0.5f, 0.83f, 0.015f, {0.2f, 0.24f, 0.1f, 1.f});
    pen.Rect(0.4f, 0.24f, 0.2f, 0.12f, 0.02f, DARK_STEEL);
    pen.Poly({{0.58f, 0.26f}, {0.78f, 0.3f}, {0.76f, 0.5f}, {0.72f, 0.5f}, {0.72f, 0.34f}, {0.58f, 0.32f}},
             STEEL);
    pen.Ring(0.36f, 0.24f, 0.06f, 0.018f, STEEL);
}

void DrawCrate(Pen& pen) {
    pen.Rect(0.16f, 0.28f, 0.68f, 0.52f, 0.03f, WOOD);
    // The ends of the brace fall inside the top and bottom boards, which share its colour, so the
    // joins don't show.
    pen.Line(0.18f, 0.3f, 0.82f, 0.78f, 0.05f, {0.42f, 0.25f, 0.12f, 1.f});
    pen.Rect(0.16f, 0.28f, 0.68f, 0.06f, 0.02f, {0.42f, 0.25f, 0.12f, 1.f});
    pen.Rect(0.16f, 0.74f, 0.68f, 0.06f, 0.02f, {0.42f, 0.25f, 0.12f, 1.f});
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Good(GoodPicture picture, int size) {
    SpritePainter painter(size, size);
    Pen pen(painter);
    // The switch has no default, so a new GoodPicture needs its own case here; without one the
    // canvas stays unpainted.
    switch (picture) {
        case GoodPicture::Pistol:
            DrawPistol(pen);
            break;
        case GoodPicture::Rifle:
            DrawRifle(pen);
            break;
        case GoodPicture::Shotgun:
            DrawShotgun(pen);
            break;
        case GoodPicture::RocketLauncher:
            DrawRocket(pen);
            break;
        case GoodPicture::Spikes:
            DrawSpikes(pen);
            break;
        case GoodPicture::Sandbags:
            DrawSandbags(pen);
            break;
        case GoodPicture::Mine:
            DrawMine(pen);
            break;
        case GoodPicture::Grenade:
            DrawGrenade(pen);
            break;
        case GoodPicture::Crate:
            DrawCrate(pen);
            break;
    }
    // The same sprite name is given to every goods picture, so it can't be used to tell them
    // apart.
    return painter.ToSprite("good_picture");
}

// The first match wins and the search is case-sensitive, so an id with both "rifle" and "grenade"
// gets the rifle. "weapon_0" is compared whole because a search would also catch longer ids such
// as "weapon_01".
std::shared_ptr<const engine::Sprite> GoodPreviewFor(const std::string& id, GoodCategory category, int size) {
    if (id == "weapon_0" || Contains(id, "pistol")) return Good(GoodPicture::Pistol, size);
    if (Contains(id, "rifle") || Contains(id, "auto")) return Good(GoodPicture::Rifle, size);
    if (Contains(id, "shotgun")) return Good(GoodPicture::Shotgun, size);
    if (Contains(id, "rocket")) return Good(GoodPicture::RocketLauncher, size);
    if (Contains(id, "spike")) return Good(GoodPicture::Spikes, size);
    if (Contains(id, "sandbag")) return Good(GoodPicture::Sandbags, size);
    if (Contains(id, "mine")) return Good(GoodPicture::Mine, size);
    if (Contains(id, "grenade")) return Good(GoodPicture::Grenade, size);
    // Reached when no word in the id matched; categories without a case of their own get the
    // crate.
    switch (category) {
        case GoodCategory::Weapon:
            return Good(GoodPicture::Rifle, size);
        case GoodCategory::BarricadeFence:
            return Good(GoodPicture::Spikes, size);
        case GoodCategory::BarricadeTrap:
            return Good(GoodPicture::Mine, size);
        default:
            return Good(GoodPicture::Crate, size);
    }
}

std::shared_ptr<const engine::Sprite> Touch(int size) {
    SpritePainter painter(size, size);
    Pen pen(painter);
    // Alpha rises towards the centre, 0.45 then 0.7 then 1, which makes the rings look like a
    // fading ripple.
    pen.Ring(0.5f, 0.5f, 0.4f, 0.05f, {1.f, 1.f, 1.f, 0.45f});
    pen.Ring(0.5f, 0.5f, 0.28f, 0.05f, {1.f, 1.f, 1.f, 0.7f});
    pen.Circle(0.5f, 0.5f, 0.16f, WHITE);
    return painter.ToSprite("ui_touch");
}

std::shared_ptr<const engine::Sprite> Fist(int size) {
    SpritePainter painter(size, size);
    Pen pen(painter);
    pen.Rect(0.3f, 0.62f, 0.36f, 0.3f, 0.05f, WHITE);
    pen.Rect(0.22f, 0.3f, 0.56f, 0.38f, 0.1f, WHITE);
    pen.Erase(true);
    // Cuts at 0.36, 0.5 and 0.64 split the 0.56 wide hand into four fingers of 0.14 each.
    for (int i = 1; i < 4; ++i) {
        const float x = 0.22f + 0.14f * static_cast<float>(i);
        pen.Line(x, 0.3f, x, 0.5f, 0.025f, WHITE);
    }
    pen.Line(0.26f, 0.52f, 0.7f, 0.52f, 0.025f, WHITE);
    // Painting must be back on before the thumb; otherwise the thumb and the three marks above the
    // hand would cut holes instead.
    pen.Erase(false);
    // Overlaps the left side of the hand and covers the start of the cut under the fingers, so the
    // thumb looks folded across it.
    pen.Rect(0.12f, 0.44f, 0.16f, 0.26f, 0.06f, WHITE);
    pen.Poly({{0.2f, 0.1f}, {0.28f, 0.24f}, {0.14f, 0.22f}}, WHITE);
    pen.Poly({{0.5f, 0.04f}, {0.56f, 0.22f}, {0.44f, 0.22f}}, WHITE);
    pen.Poly({{0.8f, 0.1f}, {0.86f, 0.22f}, {0.72f, 0.24f}}, WHITE);
    return painter.ToSprite("ui_fist");
}

// Every random value comes from one generator in a fixed order, so a seed repeats its pattern
// within one build. Adding, removing or reordering a draw changes all the splats after it. Another
// standard library may also give another pattern, as the distribution's algorithm is left to the
// implementation.
std::shared_ptr<const engine::Sprite> Dirt(int width, int height, Vec4 color, unsigned seed) {
    SpritePainter painter(width, height);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int splat = 0; splat < 16; ++splat) {
        // Splats gather at the edges and leave a clearer middle.
        Vec2 centre{unit(random) * w, unit(random) * h};
        // Ten of the 16 splats are moved into the outer 30% at the left or right; numbers 0, 3, 6,
        // 9, 12 and 15 keep their place anywhere in the picture. The height is not changed.
        if (splat % 3 != 0)
            centre.x = unit(random) < 0.5f ? unit(random) * w * 0.3f : w - unit(random) * w * 0.3f;
        // Sizes follow the height alone, so splats stay round on a wide picture: at a height of
        // 1000 the radius is 60 to 180.
        const float radius = (0.06f + 0.12f * unit(random)) * h;
        const float darkness = 0.75f + 0.25f * unit(random);
        // Alpha is fixed, so the alpha of the colour passed in has no effect.
        const Vec4 tone{color.r * darkness, color.g * darkness, color.b * darkness, 0.92f};
        painter.FillCircle(centre, radius, tone);
        for (int drop = 0; drop < 9; ++drop) {
            const float angle = unit(random) * 2.f * std::numbers::pi_v<float>;
            // Drops land between 0.9 and 1.8 radii from the centre, from just inside the rim to
            // well outside it.
            const float distance = radius * (0.9f + 0.9f * unit(random));
            const Vec2 at = centre + Vec2{std::cos(angle), std::sin(angle)} * distance;
            painter.FillCircle(at, radius * (0.1f + 0.25f * unit(random)), tone);
            // Ties the drop to its splat, so that even the far ones look like spatter and not
            // loose dots.
            painter.FillLine(centre, at, radius * 0.12f, tone);
        }
    }
    return painter.ToSprite("ui_dirt");
}

std::shared_ptr<const engine::Sprite> Bar(int width, int height, Vec4 color, Vec4 shine) {
    SpritePainter painter(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // A corner radius of half the height makes the ends full half circles.
    painter.FillRoundedRect({0.f, 0.f, w, h}, h * 0.5f, color);
    // Changes the function's own copy, so the caller's colour is unaffected.
    shine.a *= 0.7f;
    // The band is inset by a quarter of the height at each end and has round ends of its own. A
    // 200 by 40 bar gets a band from x = 10, 180 wide, 4.8 from the top and 14.4 high. The width
    // must be more than half the height, or no band width is left.
    painter.FillRoundedRect({h * 0.25f, h * 0.12f, w - h * 0.5f, h * 0.36f}, h * 0.18f, shine);
    return painter.ToSprite("ui_bar");
}

std::shared_ptr<const engine::Sprite> LootChest(int size) {
    SpritePainter painter(size, size);
    Pen pen(painter);
    const Vec4 body{0.3f, 0.36f, 0.16f, 1.f};
    const Vec4 bodyDark{0.2f, 0.24f, 0.1f, 1.f};
    const Vec4 gold{1.f, 0.79f, 0.24f, 1.f};
    const Vec4 goldDark{0.78f, 0.52f, 0.1f, 1.f};
    // Body and lid are each painted twice, a dark shape and then a slightly smaller lighter one,
    // so the dark edge serves as outline and shadow.
    pen.Rect(0.1f, 0.44f, 0.8f, 0.44f, 0.05f, bodyDark);
    pen.Rect(0.12f, 0.44f, 0.76f, 0.4f, 0.04f, body);
    pen.Rect(0.08f, 0.2f, 0.84f, 0.28f, 0.1f, bodyDark);
    pen.Rect(0.1f, 0.2f, 0.8f, 0.24f, 0.09f, body);
    pen.Rect(0.08f, 0.43f, 0.84f, 0.06f, 0.02f, goldDark);
    pen.Rect(0.08f, 0.42f, 0.84f, 0.04f, 0.02f, gold);
    // The straps mirror each other: both leave 0.22 of the canvas to the nearer side. They follow
    // the lid and rim so that they run over both.
    for (const float x : {0.22f, 0.7f}) {
        pen.Rect(x, 0.2f, 0.08f, 0.68f, 0.02f, goldDark);
        pen.Rect(x + 0.01f, 0.2f, 0.05f, 0.68f, 0.02f, gold);
    }
    // The lock comes after the straps and the rim, as it has to cover the seam between lid and
    // body.
    pen.Rect(0.41f, 0.38f, 0.18f, 0.2f, 0.04f, goldDark);
    pen.Rect(0.42f, 0.38f, 0.16f, 0.18f, 0.04f, gold);
    pen.Circle(0.5f, 0.45f, 0.028f, bodyDark);
    pen.Rect(0.49f, 0.45f, 0.02f, 0.06f, 0.005f, bodyDark);
    // A faint white gloss on the lid, painted last so that it also brightens the straps.
    pen.Rect(0.14f, 0.23f, 0.72f, 0.04f, 0.02f, {1.f, 1.f, 1.f, 0.18f});
    return painter.ToSprite("ui_loot_chest");
}

std::shared_ptr<const engine::Sprite> Logo(int size, Vec4 accent, Vec4 warning) {
    SpritePainter painter(size, size);
    Pen pen(painter);
    // Three lanes running to the horizon.
    const Vec4 road{0.16f, 0.18f, 0.21f, 1.f};
    // The road narrows from 0.96 wide at the bottom to 0.12 at the top, which gives the
    // perspective.
    pen.Poly({{0.44f, 0.42f}, {0.56f, 0.42f}, {0.98f, 0.98f}, {0.02f, 0.98f}}, road);
    // The two dividers end at 0.33 and 0.67, so the lanes are about equally wide at the bottom; at
    // the top they are 0.04 apart.
    pen.Line(0.48f, 0.44f, 0.33f, 0.98f, 0.012f, warning);
    pen.Line(0.52f, 0.44f, 0.67f, 0.98f, 0.012f, warning);
    pen.Ring(0.5f, 0.4f, 0.34f, 0.03f, accent);
    // The skull.
    pen.Circle(0.5f, 0.36f, 0.2f, WHITE);
    pen.Rect(0.38f, 0.44f, 0.24f, 0.16f, 0.04f, WHITE);
    // Erasing cuts through everything painted so far, so the gaps between the teeth go through the
    // road behind the skull as well.
    pen.Erase(true);
    pen.Circle(0.42f, 0.37f, 0.06f, WHITE);
    pen.Circle(0.58f, 0.37f, 0.06f, WHITE);
    pen.Poly({{0.5f, 0.43f}, {0.53f, 0.49f}, {0.47f, 0.49f}}, WHITE);
    for (int i = 0; i < 3; ++i) {
        const float x = 0.44f + 0.06f * static_cast<float>(i);
        pen.Line(x, 0.53f, x, 0.6f, 0.02f, WHITE);
    }
    // Normal painting has to resume before the pupils, which fill part of the holes just cut for
    // the eyes.
    pen.Erase(false);
    pen.Circle(0.42f, 0.37f, 0.025f, accent);
    pen.Circle(0.58f, 0.37f, 0.025f, accent);
    return painter.ToSprite("ui_logo");
}

std::shared_ptr<const engine::Sprite> SurvivorPortrait(int width, int height, Vec4 body, Vec4 backdrop) {
    SpritePainter painter(width, height);
    // Fills the whole canvas, fading to 35% of the backdrop's brightness with full alpha, so the
    // figure is painted on top of it.
    painter.FillVerticalGradient(backdrop,
                                 Vec4{backdrop.r * 0.35f, backdrop.g * 0.35f, backdrop.b * 0.35f, 1.f});
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Vec4 skin{0.86f, 0.68f, 0.52f, 1.f};
    // Limbs and headgear take 60% of the body colour, which sets them apart from the torso
    // whatever colour is passed in.
    const Vec4 dark{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1.f};
    painter.FillRoundedRect({w * 0.3f, h * 0.36f, w * 0.4f, h * 0.4f}, w * 0.08f, body);
    painter.FillRoundedRect({w * 0.2f, h * 0.38f, w * 0.12f, h * 0.32f}, w * 0.05f, dark);
    painter.FillRoundedRect({w * 0.68f, h * 0.38f, w * 0.12f, h * 0.32f}, w * 0.05f, dark);
    painter.FillRoundedRect({w * 0.32f, h * 0.74f, w * 0.15f, h * 0.26f}, w * 0.04f, dark);
    painter.FillRoundedRect({w * 0.53f, h * 0.74f, w * 0.15f, h * 0.26f}, w * 0.04f, dark);
    // The radius uses the width alone so that the head stays round, while the rectangles stretch
    // with the picture's proportions.
    painter.FillCircle({w * 0.5f, h * 0.25f}, w * 0.12f, skin);
    // Comes after the head because it has to cover the top of it.
    painter.FillRoundedRect({w * 0.37f, h * 0.12f, w * 0.26f, h * 0.07f}, w * 0.03f, dark);
    return painter.ToSprite("ui_survivor");
}

}  // namespace ui_art
