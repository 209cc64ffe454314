/*
 * Fills in the wave line and the high score badge at the moment the result screen opens. Update
 * follows the current session all the time, because the high score to beat must be noted when a
 * session begins. It brings that record up to date before it checks the screen, so OnResultShown
 * works with the matching session.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/ResultFlourish.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"

#include <string>

void ResultFlourish::SetSceneRefs(const SceneRefs& refs) {
    _result = refs.Result;
    _waveReached = refs.WaveReached;
    _badge = refs.Badge;
    _fanfare = refs.Fanfare;
    if (refs.Badge != nullptr) refs.Badge->SetActive(false);
}

bool ResultFlourish::ShowsNewHighScore() const {
    const engine::GameObject* badge = _badge.Get();
    return badge != nullptr && badge->ActiveSelf();
}

void ResultFlourish::OnResultShown() {
    const GameInfo* session = GameInfo::Current(GetWorld());
    // Without a session the wave line is emptied and the badge stays off.
    const bool known = session != nullptr && session == _session;
    if (engine::Text* wave = _waveReached.Get()) {
        wave->SetText(known ? "WAVE " + std::to_string(session->WaveNumber()) + " REACHED" : "");
    }
    // Strictly greater: with 500 at the start, 620 earns the badge and 500 does not.
    const bool beaten = known && session->Score() > _highScoreAtStart;
    if (engine::GameObject* badge = _badge.Get()) badge->SetActive(beaten);
    if (beaten && _fanfare)
        GameSFXManager::Instance(GetWorld())
            .Play2DSound(std::const_pointer_cast<engine::AudioClip>(_fanfare));
}

void ResultFlourish::Update() {
    const GameInfo* session = GameInfo::Current(GetWorld());
    // A new session, also one whose record took the old one's place in memory (its score starts again).
    if (session != _session || (session != nullptr && session->Score() < _lastScore)) {
        _session = session;
        // Kept from the start, so a profile high score raised during the session does not spoil
        // the comparison.
        _highScoreAtStart = session != nullptr ? session->PlayerData().HighScore() : 0;
    }
    // Remembered to notice a falling score, the sign of a new session at the same address.
    _lastScore = session != nullptr ? session->Score() : 0;
    const GameResultUI* result = _result.Get();
    const bool shown = result != nullptr && result->IsActive();
    // Reacts to the change from hidden to shown; otherwise the fanfare would start again every
    // frame.
    if (shown && !_resultShown) OnResultShown();
    _resultShown = shown;
}
