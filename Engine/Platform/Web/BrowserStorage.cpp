/*
 * Links a KeyValueStore to the page's storage functions: a successful write asks the page to
 * flush, and the outcome is polled later and handed back to the store. Each call first checks that
 * the page defines the function, and does nothing if it does not.
 */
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

void BrowserStorage::ReportFlushes(KeyValueStore& store) {
    // Zero means there is nothing to report, a positive value success and a negative one failure.
    const int outcome = EM_ASM_INT({ return Module.takeStorageOutcome ? Module.takeStorageOutcome() : 0; });
    if (outcome != 0)
        store.ReportPersisted(outcome > 0,
                              "the browser's storage refused the folder (the page's log says why)");
}

}  // namespace engine::web
