// A core source that reaches up the layers three ways; the include graph check must name each.
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include <SDL.h>
