#include "Engine/Platform/Sdl/Events.h"
#include "Engine/Platform/Sdl/Window.h"

#include <SDL.h>
