/*
 * Declares a row with three labels that SetSceneRefs connects and Setup fills.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <string>

namespace engine {
class Text;
}

// One row of the leaderboard.
class LeaderBoardItem : public engine::Component {
public:
    struct SceneRefs {
        engine::Text* Name = nullptr;
        engine::Text* Score = nullptr;
        engine::Text* Place = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    // The place is printed as given, so the caller does the counting from 1.
    void Setup(const std::string& name, int score, int place);

private:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _score;
    engine::Ref<engine::Text> _place;
};
