#pragma once
// The engine reaching up into the game: the layering check must refuse it.
#include "gameplay/Game.h"
