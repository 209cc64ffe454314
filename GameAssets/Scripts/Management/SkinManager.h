#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"

#include <string>
#include <vector>

class PlayerController;
class SkinController;

// Creates the skin the profile names and hands it to the hero; owns the one skin instance.
class SkinManager : public engine::Component {
public:
    static constexpr const char* DEFAULT_SKIN_ID = "skin_1";

    struct SkinTemplate {
        std::string SkinID;
        engine::Template Template;
    };
    struct SceneRefs {
        std::vector<SkinTemplate> Skins;
    };
    void SetSceneRefs(const SceneRefs& refs) { _skins = refs.Skins; }

    void Setup(PlayerController* player);
    // An unknown skin id falls back to the default skin, with a warning.
    void SetPlayerSkin(const std::string& skinID, const std::string& weaponId);

    SkinController* CurrentSkin() const { return _currentSkin.Get(); }

private:
    SkinController* LoadSkinById(const std::string& skinID);

    std::vector<SkinTemplate> _skins;
    engine::Ref<SkinController> _currentSkin;
    engine::Ref<PlayerController> _player;
};
