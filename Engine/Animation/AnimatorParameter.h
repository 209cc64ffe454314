#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

// The value of one parameter; a trigger or a flag uses `Bool` (a set trigger reads true).
struct AnimatorParameterValue {
    bool Bool = false;
    int Int = 0;
    float Float = 0.f;
};

struct AnimatorParameter {
    std::string Name{};
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    AnimatorParameterValue Default;
};

}  // namespace engine
