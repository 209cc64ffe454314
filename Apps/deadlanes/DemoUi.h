#pragma once

namespace engine {
class World;
}

// The demonstration scene's screen-space part: a title label and a button that counts its clicks.
void BuildDemoUi(engine::World& world);
