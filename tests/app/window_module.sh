#!/bin/sh
# The window backend is a module of its own: a headless run never loads it (nor SDL), and
# asking for a window loads it with every symbol it needs found in the program.
#   window_module.sh GAME SCRATCH_DIR
set -u
game=$1
dir=$2
mkdir -p "$dir"
printf 'start\nframes 13\nexpect scene Splash\n' > "$dir/start.gms"

LD_DEBUG=files "$game" --headless --script "$dir/start.gms" --prefs "$dir/prefs.json" --fresh-prefs \
    > "$dir/headless.out" 2> "$dir/headless.err" || { echo "the headless start failed"; cat "$dir/headless.out"; exit 1; }
if grep -E "file=[^ ]*(libSDL2|gm_sdl)" "$dir/headless.err"; then
    echo "a headless run loaded the window backend"
    exit 1
fi

# The dummy driver opens no display, but SDL's video starts on it when asked for.
if ! SDL_VIDEODRIVER=dummy "$game" --has-window; then
    echo "the window module did not load into the program"
    exit 1
fi
echo "ok"
