/*
 * Counts screenshot outcomes; the last path changes only when a save succeeded.
 */
#include "Engine/Render/Display.h"

namespace engine {

void Display::ReportScreenshot(const std::filesystem::path& path, bool saved) {
    if (saved) {
        ++_saved;
        _lastScreenshot = path;
    } else {
        ++_failed;
    }
}

}  // namespace engine
