# Read by CTest before it runs the tests: every test, and every program a test starts,
# runs without a display or a sound card.
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{POMKA_HEADLESS} 1)
