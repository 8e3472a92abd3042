// The attract demo's scripts: one fixed list of timed actions per world, which takes
// the place of the player's controls while the demo runs. When the script has run out
// the demo asks to go back to the menu.

#include <cstddef>
#include <span>

#include "engine/GameState.h"
#include "hero/Hero.h"

namespace {

using namespace HeroActionCode;

// One step of a script: its codes, applied in this order, and its length in time units.
struct ScriptStep {
    short codes[2];
    int count;
    double delay;
};

constexpr ScriptStep kWorld0Script[] = {
    {{Jump, Throw}, 2, 185.0},
    {{Right}, 1, 285.0},
    {{Left}, 1, 285.0},
    {{Right}, 1, 285.0},
};

constexpr ScriptStep kWorld1Script[] = {
    {{Right}, 1, 85.0},
    {{Right, Jump}, 2, 35.0},
    {{Throw}, 1, 285.0},
    {{Right}, 1, 165.0},
    {{Throw}, 1, 35.0},
    {{Throw, Left}, 2, 35.0},
    {{Throw}, 1, 285.0},
};

constexpr ScriptStep kWorld2Script[] = {
    {{Jump, Right}, 2, 35.0},
    {{Right}, 1, 35.0},
    {{Jump}, 1, 35.0},
    {{Right}, 1, 65.0},
    {{Throw}, 1, 285.0},
    {{None}, 1, 85.0},
    {{Right}, 1, 155.0},
    {{Throw}, 1, 35.0},
};

constexpr ScriptStep kWorld3Script[] = {
    {{Right}, 1, 25.0},
    {{Right, Jump}, 2, 25.0},
    {{Jump}, 1, 100.0},
    {{None}, 1, 180.0},
    {{Throw}, 1, 170.0},
    {{Right}, 1, 20.0},
    {{Throw}, 1, 35.0},
    {{None}, 1, 150.0},
    {{Throw}, 1, 285.0},
    {{None}, 1, 100.0},
    {{Right}, 1, 135.0},
    {{Throw}, 1, 35.0},
};

constexpr std::span<const ScriptStep> kScripts[] = {kWorld0Script, kWorld1Script, kWorld2Script, kWorld3Script};

void EndDemo() {
    bReturnToMenu = true;
    bQuitToMenu = 1;
}

}  // namespace

void Hero::BuildDemoActions() {
    if (nWorld < 0 || nWorld >= static_cast<int>(std::size(kScripts))) return;
    for (const ScriptStep& step : kScripts[nWorld]) {
        HeroAction action;
        action.Codes.assign(step.codes, step.codes + step.count);
        action.Delay = step.delay;
        Actions.push_back(action);
    }
}

// Once per time step: the clock of the current step runs, a step whose time is up
// gives way to the next (the time left over is not carried), and the current step's
// codes act.
void Hero::PlayDemoScript() {
    if (Actions.empty()) {
        EndDemo();
        return;
    }
    const std::size_t steps = Actions.size();
    if (static_cast<std::size_t>(nAction) < steps) {
        ActionDelay += fStepTime;
        if (ActionDelay >= Actions[static_cast<std::size_t>(nAction)].Delay) {
            nAction += 1;
            if (static_cast<std::size_t>(nAction) < steps) ActionDelay = 0.0;
            else EndDemo();
        }
    }
    if (static_cast<std::size_t>(nAction) < steps)
        for (short code : Actions[static_cast<std::size_t>(nAction)].Codes) DoAction(code);
}
