#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <memory>

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

class GameInfo;
class GameResultUI;

// Extra lines on the result screen: the wave the session reached and, when its score beat the high score
// the profile had at the session's start, a "NEW HIGH SCORE!" badge with a fanfare.
class ResultFlourish : public engine::Component {
public:
    struct SceneRefs {
        GameResultUI* Result = nullptr;
        engine::Text* WaveReached = nullptr;
        engine::GameObject* Badge = nullptr;
        std::shared_ptr<const engine::AudioClip> Fanfare;
    };
    void SetSceneRefs(const SceneRefs& refs);

    bool ShowsNewHighScore() const;

    void Update() override;

private:
    void OnResultShown();

    engine::Ref<GameResultUI> _result;
    engine::Ref<engine::Text> _waveReached;
    engine::Ref<engine::GameObject> _badge;
    std::shared_ptr<const engine::AudioClip> _fanfare;
    const GameInfo* _session = nullptr;
    int _highScoreAtStart = 0;
    int _lastScore = 0;
    bool _resultShown = false;
};
