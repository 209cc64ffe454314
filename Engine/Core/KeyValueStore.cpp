#include "Engine/Core/KeyValueStore.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot write {}", temp.string());
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            Log::Error("Writing {} failed", temp.string());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        Log::Error("Replacing {} failed", path.string());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path KeyValueStore::DefaultDirectory(const std::string& appFolder) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / appFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / appFolder;
    return fs::path(appFolder);
}

KeyValueStore::KeyValueStore(fs::path directory)
    : _directory(std::move(directory)), _file(_directory / FILE_NAME) {
    Load();
}

void KeyValueStore::Load() {
    std::error_code ec;
    if (!fs::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const Json parsed = Json::parse(text.str(), nullptr, false);
    bool usable = parsed.is_object();
    if (usable) {
        for (const auto& [key, value] : parsed.items()) {
            if (!value.is_string()) {
                usable = false;
                break;
            }
            _values[key] = value.get<std::string>();
        }
    }
    if (usable) return;
    _values.clear();
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    const fs::path aside = _file.string() + ".damaged-" + std::to_string(stamp);
    fs::rename(_file, aside, ec);
    Log::Error("The store {} could not be read; kept as {} and starting empty", _file.string(),
               aside.string());
}

bool KeyValueStore::Write() const {
    Json root = Json::object();
    for (const auto& [key, value] : _values) root[key] = value;
    return WriteFileAtomically(_file, json::Dump(root));
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return _values.count(key) > 0;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    Write();
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Write();
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    Write();
}

bool KeyValueStore::ReplaceAll(std::map<std::string, std::string> values) {
    _values = std::move(values);
    return Write();
}

bool KeyValueStore::Save() {
    return Write();
}

}  // namespace engine
