/*
 * Pairs a leaderboard name with its score, zero by default.
 */
#pragma once

#include <string>

struct LeaderboardData {
    std::string Name;
    int Score = 0;
};
