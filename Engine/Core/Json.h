#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

namespace json {
// A JSON number for a single-precision value that is written with the shortest digits reading back to it
// (0.6f is written as 0.6, not 0.6000000238418579).
Json FloatValue(float value);

// Compact one-line text of a JSON value.
std::string Dump(const Json& value);
}  // namespace json

}  // namespace engine
