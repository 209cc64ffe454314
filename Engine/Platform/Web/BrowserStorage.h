#pragma once

#include <filesystem>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace engine::web {

// The user's data in the browser: a folder kept in IndexedDB, which the page loads before the program starts
// (page.js). Files written there live in memory until flushed; a flush writes every change in one IndexedDB
// transaction, so a reload, a closed tab or a killed browser finds the folder as it was at one flush or the
// next.
class BrowserStorage {
public:
    // Where the page mounts the persistent folder; page.js uses the same path.
    static constexpr const char* ROOT = "/persistent";

    static std::filesystem::path DataDirectory(const std::string& appFolder);
    // Starts writing the folder's changes to IndexedDB; a failure is logged and shown on the page.
    static void Flush();
    // Flushes after every write of the store; a write that failed is reported the same way.
    static void FlushAfterWrites(KeyValueStore& store);
    // Tells the store how the last flush went, once it has (each frame: a flush ends after the frame that
    // asked for it).
    static void ReportFlushes(KeyValueStore& store);
};

}  // namespace engine::web
