#include "Engine/Physics/Body.h"
#include "Engine/Platform/Sdl/Window.h"
