#include "engine/Random.h"

#include <cstdint>

namespace {
std::uint32_t state = 1;  // the sequence an unseeded program starts with
}

int GameRand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

void GameSrand(unsigned seed) { state = seed; }
