/*
 * Draws the shop's pictures from 3D models and caches them as sprites under a text key. Good and
 * Skin turn ids into look names through the maps read from the design data, then call Picture or
 * PictureHero. Those look in the cache first, then check that the renderer can draw, and then ask
 * TakeTurn for a share of the frame's drawing budget, which goods and skins have in common. Only
 * after that is a model built under a Stage, framed by Request, rendered and stored. A refusal by
 * the renderer or the budget is not stored, so the same request can succeed later.
 */
#include "GameAssets/Prefabs/UI/ShopPreviews.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ModelSnapshot.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/BarricadeModels.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Art/WeaponModels.h"

#include <algorithm>
#include <utility>

using engine::Vec3;

namespace {

// The hidden object a model is built under for its picture; destroyed with it at the end of the frame.
class Stage {
public:
    // The root is switched off before a model is built under it, so the model does not become
    // active in the scene while it waits for its picture.
    explicit Stage(engine::World& world) : _world(world), _root(world.CreateObject("shop_preview_stage")) {
        _root.SetActive(false);
    }
    // Runs on each way out of the drawing method, so the model is removed even if drawing throws.
    ~Stage() { _world.Destroy(&_root); }
    // A copy would destroy the same root a second time.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    engine::GameObject& Root() const { return _root; }

private:
    engine::World& _world;
    engine::GameObject& _root;
};

// Maps each record's id to the named field, or to the id itself when the field is missing: a
// record with only the id "mine" gives mine -> mine. Records without an id are skipped, a repeated
// id keeps its last value, and anything but an array gives an empty map.
std::map<std::string, std::string> ReadMap(const engine::Json& records, const char* value) {
    std::map<std::string, std::string> map;
    if (!records.is_array()) return map;
    for (const engine::Json& record : records) {
        const std::string id = design::Text(record, "id", "");
        if (!id.empty()) map[id] = design::Text(record, value, id);
    }
    return map;
}

// Returns a copy, since the fallback may be a temporary that ends with the caller's statement.
std::string Find(const std::map<std::string, std::string>& map, const std::string& key,
                 const std::string& fallback) {
    const auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}

// Warm lamp from the upper left, cool fill and a bright rim, as on a shop shelf.
engine::SnapshotRequest Request(const engine::GameObject& root, const Vec3& viewDirection, int width,
                                int height, float fieldOfView) {
    engine::SnapshotRequest request;
    // The parts come first because Frame fits the view to them.
    request.parts = engine::ModelSnapshots::CollectParts(root);
    request.width = width;
    request.height = height;
    // The casts keep the aspect ratio from being an integer division: a skin's 300 by 400 gives
    // 0.75 where integers would give 0.
    request.view = engine::ModelSnapshots::Frame(request.parts, viewDirection,
                                                 static_cast<float>(width) / static_cast<float>(height),
                                                 fieldOfView, 0.07f);
    request.light.keyDirection = Vec3(0.55f, -0.7f, 0.45f);
    request.outlineColor = engine::Vec4(0.04f, 0.05f, 0.07f, 0.9f);
    request.outlinePixels = 2.5f;
    return request;
}

std::shared_ptr<const engine::Sprite> ToSprite(const std::shared_ptr<const engine::Texture>& picture,
                                               const std::string& name) {
    // A failed render passes through as null, and the callers store that null like a picture.
    if (!picture) return nullptr;
    return std::make_shared<const engine::Sprite>(picture->Width(), picture->Height(), picture->Pixels(),
                                                  "preview_" + name);
}

bool IsWeaponLook(const std::string& look) {
    const auto& looks = art::WeaponModels::WeaponLooks();
    return std::find(looks.begin(), looks.end(), look) != looks.end();
}

// Must agree with the branches in Picture. The last branch there takes whatever is left as a mine,
// so a name added here without its own branch would be pictured as one.
bool HasModel(const std::string& icon) {
    return icon == "grenade" || IsWeaponLook(icon) || icon == "spikes" || icon == "sandbags" ||
           icon == "mine";
}

}  // namespace

ShopPreviews::ShopPreviews(art::ArtData art, std::map<std::string, std::string> goodIcons,
                           std::map<std::string, std::string> weaponLooks,
                           std::map<std::string, std::string> skinLooks, int picturesPerFrame)
    : _art(std::move(art)),
      _goodIcons(std::move(goodIcons)),
      _weaponLooks(std::move(weaponLooks)),
      _skinLooks(std::move(skinLooks)),
      _picturesPerFrame(std::max(1, picturesPerFrame)) {}

// Reads the art data itself and passes it to the overload below.
std::shared_ptr<ShopPreviews> ShopPreviews::Read(const DesignData& data, int picturesPerFrame) {
    return Read(data, art::ArtData(data), picturesPerFrame);
}

std::shared_ptr<ShopPreviews> ShopPreviews::Read(const DesignData& data, art::ArtData art,
                                                 int picturesPerFrame) {
    return std::make_shared<ShopPreviews>(
        std::move(art), ReadMap(design::Child(data.File("goods"), "goods"), "icon"),
        ReadMap(design::Child(data.File("weapons"), "families"), "look"),
        ReadMap(design::Child(data.File("skins"), "skins"), "look"), picturesPerFrame);
}

// The first request of a new frame resets the count. With a limit of 1, the first request in frame
// 10 is granted, a second in frame 10 is refused and adds one to _deferred, and the next in frame
// 11 is granted again.
bool ShopPreviews::TakeTurn(const engine::World& world) {
    if (const long long frame = world.Time().FrameCount(); frame != _frame) {
        _frame = frame;
        _drawnInFrame = 0;
    }
    if (_drawnInFrame >= _picturesPerFrame) {
        ++_deferred;
        return false;
    }
    ++_drawnInFrame;
    return true;
}

// The prefix keeps goods and skins with the same id apart in the shared cache. An id missing from
// the map serves as its own icon name.
std::shared_ptr<const engine::Sprite> ShopPreviews::Good(engine::World& world, const std::string& goodId) {
    return Picture(world, "good:" + goodId, Find(_goodIcons, goodId, goodId));
}

std::shared_ptr<const engine::Sprite> ShopPreviews::Skin(engine::World& world, const std::string& skinId,
                                                         const std::string& weaponId) {
    // The key holds the weapon's look and not its id, so weapons that share a look also share one
    // picture of the hero.
    const std::string weaponLook = Find(_weaponLooks, weaponId, "pistol");
    return PictureHero(world, "skin:" + skinId + ":" + weaponLook, Find(_skinLooks, skinId, skinId),
                       weaponLook);
}

std::shared_ptr<const engine::Sprite> ShopPreviews::Picture(engine::World& world, const std::string& key,
                                                            const std::string& icon) {
    // A stored null is returned here too, so a good without a model costs one lookup from then on.
    if (const auto it = _pictures.find(key); it != _pictures.end()) return it->second;
    auto& snapshots = world.Service<engine::ModelSnapshots>();
    if (!snapshots.CanRender()) return nullptr;
    // Checked before TakeTurn, so a good without a model neither uses up the frame's share nor
    // counts as deferred.
    if (!HasModel(icon)) {
        _pictures[key] = nullptr;
        return nullptr;
    }
    // Nothing is stored on a refusal, so a later call for the same key tries again.
    if (!TakeTurn(world)) return nullptr;

    const Stage stage(world);
    engine::GameObject& root = stage.Root();
    Vec3 direction;
    float fieldOfView = 24.f;
    if (icon == "grenade") {
        art::WeaponModels::Build(world, _art, icon, &root);
        direction = Vec3(-0.75f, -0.55f, -0.45f);
    } else if (IsWeaponLook(icon)) {
        art::WeaponModels::Build(world, _art, icon, &root);
        direction = Vec3(-1.f, -0.32f, -0.22f);  // the left side, barrel to the right
    } else if (icon == "spikes" || icon == "sandbags") {
        const art::DamageLooks fence = icon == "spikes"
                                           ? art::BarricadeModels::BuildSpikes(world, _art, &root)
                                           : art::BarricadeModels::BuildSandbags(world, _art, &root);
        fence.Show(0);
        direction = Vec3(-0.45f, -0.55f, 1.f);
        fieldOfView = 28.f;
    } else {
        art::BarricadeModels::BuildMine(world, _art, &root);
        direction = Vec3(-0.45f, -0.85f, 0.7f);
    }
    auto picture =
        ToSprite(snapshots.Render(Request(root, direction, GOOD_WIDTH, GOOD_HEIGHT, fieldOfView)), icon);
    // Stored even when the render gave null; only Release makes the key be tried again.
    _pictures[key] = picture;
    return picture;
}

std::shared_ptr<const engine::Sprite> ShopPreviews::PictureHero(engine::World& world, const std::string& key,
                                                                const std::string& look,
                                                                const std::string& weaponLook) {
    if (const auto it = _pictures.find(key); it != _pictures.end()) return it->second;
    auto& snapshots = world.Service<engine::ModelSnapshots>();
    // The order matters: without a working renderer TakeTurn is not called, so such requests do
    // not count as deferred.
    if (!snapshots.CanRender() || !TakeTurn(world)) return nullptr;

    const Stage stage(world);
    engine::GameObject& root = stage.Root();
    const art::HeroDress dress = art::CharacterDresser::DressHero(world, _art, look, root);
    // The dressed hero carries a set of guns for each hand. Only the right hand gun with the
    // wanted look stays on; if none matches, the hands are empty.
    for (const auto& [gunLook, gun] : dress.RightHand)
        if (gun) gun->SetActive(gunLook == weaponLook);
    for (const auto& [gunLook, gun] : dress.LeftHand)
        if (gun) gun->SetActive(false);
    // No frame passes between dressing and drawing, so smoothing is turned off and the idle pose
    // is applied at once with a time step of zero. Without a poser the hero is pictured as
    // DressHero left it.
    if (art::CharacterPoser* poser = dress.Poser.Get()) {
        poser->Smoothing = 0.f;
        poser->ForceRoutine("hero_idle", 0.f, 0.25f);
        poser->BindJoints();
        poser->Apply(0.f);
    }
    auto picture = ToSprite(
        snapshots.Render(Request(root, Vec3(-0.85f, -0.14f, -0.55f), SKIN_WIDTH, SKIN_HEIGHT, 26.f)), look);
    _pictures[key] = picture;
    return picture;
}
