/*
 * Hands the process to RunProgram and returns its exit code.
 */
#include "app/App.h"

int main() { return RunProgram(); }
