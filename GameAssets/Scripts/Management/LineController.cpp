/*
 * Answers questions about the lanes by their LineIndex, not by their position in the list.
 */
#include "GameAssets/Scripts/Management/LineController.h"

#include "Engine/Core/Log.h"

#include <algorithm>

int LineController::MaxIndex() const {
    // On an empty list max_element returns end(), which must not be dereferenced.
    if (_lines.empty()) {
        engine::Log::Error("The lane registry has no lanes");
        return -1;
    }
    return std::max_element(_lines.begin(), _lines.end(),
                            [](const Line& a, const Line& b) { return a.LineIndex < b.LineIndex; })
        ->LineIndex;
}

const Line* LineController::GetLineByIndex(int index) const {
    const auto it =
        std::find_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.LineIndex == index; });
    // The pointer leads into _lines, so replacing or resizing the list invalidates it.
    return it == _lines.end() ? nullptr : &*it;
}

// Keeps list order: lanes stored as 2, 0, 1 give their ends in that order, though MaxIndex is 2.
std::vector<engine::Ref<engine::GameObject>> LineController::GetEnds() const {
    std::vector<engine::Ref<engine::GameObject>> ends;
    ends.reserve(_lines.size());
    for (const Line& line : _lines) ends.push_back(line.LineEnd);
    return ends;
}

std::vector<engine::Ref<engine::GameObject>> LineController::GetStarts() const {
    std::vector<engine::Ref<engine::GameObject>> starts;
    starts.reserve(_lines.size());
    for (const Line& line : _lines) starts.push_back(line.LineStart);
    return starts;
}
