#pragma once

#include <string>

namespace engine {

// A call marked on a clip: at `Time` seconds into the clip the animator calls the handlers registered for
// `FunctionName`, passing this record with its optional arguments.
struct AnimationEvent {
    float Time = 0.f;
    std::string FunctionName{};
    std::string StringParameter{};
    float FloatParameter = 0.f;
    int IntParameter = 0;
};

}  // namespace engine
