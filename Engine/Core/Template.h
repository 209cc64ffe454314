#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;
class World;

// A named factory that builds a fresh object hierarchy with its components and designer values.
class Template {
public:
    using Factory = std::function<GameObject&(World&)>;

    Template() = default;
    Template(std::string name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_factory); }
    // Use World::Instantiate, which also places the root and runs the creation callbacks.
    GameObject& Build(World& world) const { return _factory(world); }

private:
    std::string _name;
    Factory _factory;
};

// Templates by name, so data files can name them.
class TemplateRegistry {
public:
    void Register(const Template& t) { _templates[t.Name()] = t; }
    void Register(std::string name, Template::Factory factory) {
        Register(Template(std::move(name), std::move(factory)));
    }
    bool Has(const std::string& name) const { return _templates.count(name) > 0; }
    // An empty template when the name is unknown.
    Template Find(const std::string& name) const {
        const auto it = _templates.find(name);
        return it == _templates.end() ? Template() : it->second;
    }

private:
    std::map<std::string, Template> _templates;
};

}  // namespace engine
