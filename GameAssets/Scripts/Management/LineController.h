#pragma once

#include "Engine/Core/Component.h"
#include "GameAssets/Scripts/Management/Line.h"

#include <vector>

// The registry of the level's lanes, on the object tagged "lines". Lanes are numbered 0 to MaxIndex.
class LineController : public engine::Component {
public:
    static constexpr const char* TAG = "lines";

    void SetLines(std::vector<Line> lines) { _lines = std::move(lines); }

    std::vector<Line>& Lines() { return _lines; }
    const std::vector<Line>& Lines() const { return _lines; }
    // The largest lane number; -1 (and an error) when there are no lanes.
    int MaxIndex() const;
    // The first lane numbered `index`, or nullptr.
    const Line* GetLineByIndex(int index) const;
    std::vector<engine::Ref<engine::GameObject>> GetEnds() const;
    std::vector<engine::Ref<engine::GameObject>> GetStarts() const;

private:
    std::vector<Line> _lines;
};
