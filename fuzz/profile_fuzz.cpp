// Feeds arbitrary stored texts to the profile loader and checks that what it keeps is a profile the game can
// use: every counter at least 0, tuning values finite, ids readable, a refused text gives a fresh profile,
// and saving and loading what was kept gives the same profile and the same text, with nothing to correct.
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "fuzz/FuzzEntry.h"

#include <spdlog/spdlog.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "profile fuzz: %s\n", what);
    std::abort();
}

bool UsableTuning(float value) {
    return std::isfinite(value) && value >= 0.f;
}

void RequireUsable(Player& player) {
    Require(player.Money() >= 0 && player.GrenadesCount() >= 0 && player.Hammers() >= 0 &&
                player.LootBoxCount() >= 0 && player.HighScore() >= 0,
            "a counter is below 0");
    Require(UsableTuning(player.PlayerMaxHealth()) && player.PlayerMaxHealth() > 0.f,
            "unusable maximum health");
    Require(UsableTuning(player.RageDuration()) && UsableTuning(player.PlayerShieldTimeOut()) &&
                UsableTuning(player.BarricadeShieldTimeOut()) && UsableTuning(player.SlowmotionPower()) &&
                UsableTuning(player.SlowmotionDuration()) && UsableTuning(player.ScoreBoostDuration()),
            "an unusable tuning value");
    // The ids are handed to lookups as they are; they only have to be readable.
    const std::string skin = player.SkinID();
    const std::string weapon = player.WeaponId();
    (void)player.GetGood(skin);
    (void)player.GetGood(weapon);
    (void)player.BarricadeFenceID().value_or("");
    (void)player.BarricadeTrapID().value_or("");
}

void RequireRoundTrip(const Player& player) {
    const std::string saved = PlayerSaveFormat::Write(player);
    Require(saved.find('\n') == std::string::npos, "the saved text has a line break");
    std::string error;
    const std::optional<Player> again = PlayerSaveFormat::Read(saved, error);
    Require(again.has_value(), "a saved profile cannot be read back");
    Require(*again == player, "a saved profile reads back different");
    Require(PlayerSaveFormat::Write(*again) == saved, "saving a read-back profile gives another text");
}

// What a session does with the profile, at its extremes.
void PlaySession(std::shared_ptr<Player> player) {
    GameInfo session(player);
    session.IncreaseRage(FLT_MAX);
    Require(session.RageValue() == player->RageDuration(), "a full rage meter is not the rage duration");
    session.IncreaseRage(-FLT_MAX);
    Require(session.RageValue() == 0.f, "an empty rage meter is not 0");
    session.IncreaseScore(INT_MAX);
    session.IncreaseMoney(INT_MAX);
    (void)session.Money();
    (void)session.CanRepairBarricades();
    player->AddMoney(INT_MAX);
    player->AddHammers(INT_MIN);
    player->AddGrenades(-1);
    player->AddLootboxes(INT_MAX);
    player->SetHighScore(session.Score());
    RequireUsable(*player);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerReading reading = PlayerSaveFormat::Salvage(text);
    auto player = std::make_shared<Player>(reading.Profile);
    Require(reading.Refusal.empty() || *player == Player(), "a refused text did not give a fresh profile");
    Require(reading.Refusal.empty() || reading.Corrections.empty(), "a refused text has corrections");
    for (const std::string& correction : reading.Corrections)
        Require(correction.rfind("member \"", 0) == 0, "a correction does not name its member");
    RequireUsable(*player);
    RequireRoundTrip(*player);
    PlaySession(player);
    RequireRoundTrip(*player);
    return 0;
}
