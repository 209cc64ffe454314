/*
 * Creates a player strategy from its name, or null for an unknown one. ParsePlayOptions accepts
 * the same four names, so a new strategy must be added in both places.
 */
#include "Apps/autoplay/Strategy.h"

#include "Apps/autoplay/CompetentStrategy.h"
#include "Apps/autoplay/IdleStrategy.h"
#include "Apps/autoplay/MonkeyStrategy.h"
#include "Apps/autoplay/NoviceStrategy.h"

std::unique_ptr<Strategy> MakeStrategy(std::string_view name, std::uint32_t seed) {
    if (name == "idle") return std::make_unique<IdleStrategy>();
    if (name == "competent") return std::make_unique<CompetentStrategy>();
    if (name == "monkey") return std::make_unique<MonkeyStrategy>(seed);
    if (name == "novice") return std::make_unique<NoviceStrategy>(seed);
    return nullptr;
}
