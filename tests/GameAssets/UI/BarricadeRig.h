/*
 * Builds lane barricades in a caller's world and reads back what has been mounted on them. The
 * constructor registers a template for each fence id with the manager, then hangs lane holders
 * with bare mounts below it. Fence and FenceID go through the manager's own lane list, so they
 * show the result of whatever the manager did since. The rig keeps a plain pointer into the world,
 * which must outlive it.
 */
#pragma once

// Lane barricades with one spike-fence mount each, and the manager that builds them from fence ids.

#include "Engine/Core/World.h"
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"

#include <string>
#include <vector>

class BarricadeRig {
public:
    static constexpr int LANES = 3;

    BarricadeRig(engine::World& world, const std::vector<std::string>& fenceIDs) {
        engine::GameObject& object = world.CreateObject("barricades");
        object.SetTag(BarricadeManager::TAG);
        Manager = &object.AddComponent<BarricadeManager>();
        for (const std::string& id : fenceIDs) Manager->_partsPrefabs.push_back({SpikesTemplate(id), id});
        for (int lane = 0; lane < LANES; ++lane) {
            engine::GameObject& holder = world.CreateObject("lane_barricade" + std::to_string(lane), &object);
            engine::GameObject& mount = world.CreateObject("fence_mount", &holder);
            auto& barricade = holder.AddComponent<Barricade>();
            barricade._lineIndex = lane;
            barricade._positions = {{BarricadePartType::Fence, &mount}};
            Manager->_secondaryBarricades.emplace_back(&barricade);
        }
    }

    static engine::Template SpikesTemplate(const std::string& id) {
        // The id is captured by value, because the builder may run after the string passed in is
        // gone.
        return engine::Template(id, [id](engine::World& world) -> engine::GameObject& {
            engine::GameObject& object = world.CreateObject(id);
            object.AddComponent<SpikesBarricadePart>()._id = id;
            return object;
        });
    }

    // A lane outside 0 to 2 makes at() throw, even a negative one, since the cast turns it into a
    // huge index. Null means the barricade is gone or holds no spike fence.
    SpikesBarricadePart* Fence(int lane) const {
        Barricade* barricade = Manager->_secondaryBarricades.at(static_cast<std::size_t>(lane)).Get();
        return barricade != nullptr
                   ? dynamic_cast<SpikesBarricadePart*>(barricade->GetPart(BarricadePartType::Fence))
                   : nullptr;
    }
    std::optional<std::string> FenceID(int lane) const {
        const SpikesBarricadePart* fence = Fence(lane);
        return fence != nullptr ? fence->ID() : std::nullopt;
    }

    BarricadeManager* Manager = nullptr;
};
