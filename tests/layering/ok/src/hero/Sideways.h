#pragma once
// One level includes its own level and every level below it.
#include <vector>

#include "engine/Log.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "monsters/Monster.h"
#include "platform/types.h"
