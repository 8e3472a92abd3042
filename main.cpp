#include "engine/App.h"

int main() { return RunProgram(); }
