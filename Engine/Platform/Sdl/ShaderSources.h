#pragma once

namespace engine::sdl::shaders {

// Bodies without a #version line: GlShader puts the GLSL 330 core or GLSL ES 300 prefix in front.
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
// Defines for the lit program: cheaper, harder shadow edges (one filtered tap instead of four).
extern const char* const LIT_SINGLE_SHADOW_TAP;
// Defines for the lit program of meshes without a texture (the white one): no texture lookup.
extern const char* const LIT_UNTEXTURED;
// Defines for the lit vertex program of a picture without the sun's shadow (no light-space position).
extern const char* const LIT_VERTEX_UNSHADOWED;
extern const char* const SHADOW_VERTEX;
extern const char* const SHADOW_FRAGMENT;
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
extern const char* const PARTICLE_VERTEX;
extern const char* const PARTICLE_FRAGMENT;
extern const char* const STRETCH_VERTEX;
extern const char* const STRETCH_FRAGMENT;

extern const char* const UI_VERTEX;
extern const char* const UI_FRAGMENT;

}  // namespace engine::sdl::shaders
