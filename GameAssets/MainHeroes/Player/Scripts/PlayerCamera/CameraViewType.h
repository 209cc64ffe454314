/*
 * Gives the camera views fixed integer values, with None as zero.
 */
#pragma once

enum class CameraViewType : int { None = 0, Menu = 1, Game = 2, Rage = 3 };
