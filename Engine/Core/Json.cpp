#include "Engine/Core/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace engine::json {

Json FloatValue(float value) {
    if (!std::isfinite(value)) return Json(nullptr);
    // Shortest digits that read back as the same float.
    char buffer[64];
    const auto result = fmt::format_to_n(buffer, sizeof(buffer) - 1, "{}", value);
    *result.out = '\0';
    const double shortest = std::strtod(buffer, nullptr);
    // The writer prints doubles with their own shortest digits; guard against a double rounding mismatch.
    if (static_cast<float>(shortest) == value) return Json(shortest);
    return Json(static_cast<double>(value));
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json
