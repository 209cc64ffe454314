#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class World;

// Scene builders by name. Loading a scene destroys the objects of the previous one (but those marked to
// survive scene loads) and builds the new one.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    void Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }
    bool Has(const std::string& name) const { return _builders.count(name) > 0; }
    // Takes effect at the end of the current frame.
    void LoadScene(const std::string& name) { _pending = name; }
    const std::string& ActiveScene() const { return _active; }

private:
    friend class World;
    std::map<std::string, Builder> _builders;
    std::optional<std::string> _pending;
    std::string _active;
};

namespace Application {
// The application's version text.
const char* Version();
}  // namespace Application

}  // namespace engine
