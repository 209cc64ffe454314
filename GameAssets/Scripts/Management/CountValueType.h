#pragma once

// How a wave entry's zombie count is chosen.
enum class CountValueType { OnlyMinValue = 0, RandomBetweenMinMaxValue = 1 };
