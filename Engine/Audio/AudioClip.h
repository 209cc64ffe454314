#pragma once

#include <string>

namespace engine {

// A sound asset: its name and length in seconds.
class AudioClip {
public:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
    const std::string& Name() const { return _name; }
    float Length() const { return _length; }

private:
    std::string _name;
    float _length;
};

}  // namespace engine
