#pragma once

#include "Engine/UI/Sprite.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

#include <map>
#include <memory>
#include <string>

class DesignData;

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Shop pictures drawn from the 3D models by the window's renderer: each weapon from its model, the
// fences, traps and grenades from theirs, each skin as the hero wearing it with a weapon in hand. Each
// picture is drawn the first time it is asked for and kept until Release. Null where nothing can be drawn
// (no renderer, as in headless runs, or a good without a model), and the screens keep their flat pictures.
// At most `picturesPerFrame` are drawn in one frame; a picture turned away for that is null for now and is
// counted in Deferred, so a screen knows to ask again on a later frame.
class ShopPreviews {
public:
    static constexpr int PICTURES_PER_FRAME = 1;
    static constexpr int GOOD_WIDTH = 320;
    static constexpr int GOOD_HEIGHT = 200;
    static constexpr int SKIN_WIDTH = 300;
    static constexpr int SKIN_HEIGHT = 400;

    // `goodIcons`: good id -> the "icon" naming its model; `weaponLooks`: weapon id -> weapon look;
    // `skinLooks`: skin id -> body look.
    ShopPreviews(art::ArtData art, std::map<std::string, std::string> goodIcons,
                 std::map<std::string, std::string> weaponLooks, std::map<std::string, std::string> skinLooks,
                 int picturesPerFrame = PICTURES_PER_FRAME);
    // The maps from the goods, weapons and skins records.
    static std::shared_ptr<ShopPreviews> Read(const DesignData& data,
                                              int picturesPerFrame = PICTURES_PER_FRAME);
    // The same with the art data the scene has read already.
    static std::shared_ptr<ShopPreviews> Read(const DesignData& data, art::ArtData art,
                                              int picturesPerFrame = PICTURES_PER_FRAME);

    std::shared_ptr<const engine::Sprite> Good(engine::World& world, const std::string& goodId);
    // The hero in skin `skinId` holding weapon `weaponId` (the pistol for an unknown one).
    std::shared_ptr<const engine::Sprite> Skin(engine::World& world, const std::string& skinId,
                                               const std::string& weaponId);
    // Forgets every picture; those no screen shows any more are freed.
    void Release() { _pictures.clear(); }
    std::size_t Count() const { return _pictures.size(); }
    // How many requests were turned away so far because their frame had drawn its share.
    std::size_t Deferred() const { return _deferred; }

private:
    // Builds the model under a hidden root, pictures it and destroys it again.
    std::shared_ptr<const engine::Sprite> Picture(engine::World& world, const std::string& key,
                                                  const std::string& icon);
    std::shared_ptr<const engine::Sprite> PictureHero(engine::World& world, const std::string& key,
                                                      const std::string& look, const std::string& weaponLook);
    // Whether this frame may still draw a picture; counts it if so and a deferral if not.
    bool TakeTurn(const engine::World& world);

    art::ArtData _art;
    std::map<std::string, std::string> _goodIcons;
    std::map<std::string, std::string> _weaponLooks;
    std::map<std::string, std::string> _skinLooks;
    // A key drawn once stays here, null included, so a failed drawing is not tried every time.
    std::map<std::string, std::shared_ptr<const engine::Sprite>> _pictures;
    int _picturesPerFrame;
    long long _frame = -1;
    int _drawnInFrame = 0;
    std::size_t _deferred = 0;
};
