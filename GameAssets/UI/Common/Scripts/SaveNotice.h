#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace engine {
class KeyValueStore;
class Text;
}  // namespace engine

// The line the result and shop screens show while the player's progress does not reach the disk; the
// reason is in the log.
class SaveNotice {
public:
    static constexpr const char* FAILED = "Progress could not be saved";
    static constexpr const char* ALREADY_RUNNING = "The game is already running: progress is not saved";
    static constexpr const char* WITHHELD = "The save file cannot be read: progress is not saved";

    // Empty while saves reach the disk.
    static std::string TextFor(const engine::KeyValueStore& store);
    // Shows the notice on the label, or hides the label's object when there is none.
    static void Update(const engine::Ref<engine::Text>& label, const engine::KeyValueStore& store);
};
