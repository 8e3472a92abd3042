#pragma once
// SDL outside the platform layer: the layering check must refuse it.
#include <SDL2/SDL.h>
