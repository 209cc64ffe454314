// The windowed back end lives in this folder.
namespace engine::sdl {}
