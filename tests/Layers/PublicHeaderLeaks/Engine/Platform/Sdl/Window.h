#pragma once
// Public: the program includes it; what it includes is public too.
#include "Engine/Platform/Sdl/Context.h"
