// Compiled with the core library's include interface only: the platform header must not be found.
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
