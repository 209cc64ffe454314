#pragma once
// Only the wrapper includes it: it may name SDL.
#include <SDL.h>
