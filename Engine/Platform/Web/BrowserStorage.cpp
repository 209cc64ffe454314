#include "Engine/Platform/Web/BrowserStorage.h"

#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"

#include <emscripten.h>

namespace engine::web {

std::filesystem::path BrowserStorage::DataDirectory(const std::string& appFolder) {
    return std::filesystem::path(ROOT) / appFolder;
}

void BrowserStorage::Flush() {
    EM_ASM({
        if (Module.flushStorage) Module.flushStorage();
    });
}

void BrowserStorage::FlushAfterWrites(KeyValueStore& store) {
    store.SetWriteListener([](bool written) {
        if (written) {
            Flush();
            return;
        }
        Log::Error("The store could not be written");
        EM_ASM({
            if (Module.reportStorageFailure) Module.reportStorageFailure("the store could not be written");
        });
    });
}

}  // namespace engine::web
