#!/bin/sh
# The HTTP client's transport is a module of its own: the program links no libcurl, its first
# frame loads none of it, and the configuration request asked for before that frame loads
# the module in the frames after.
#   http_module.sh GAME SCRATCH_DIR
set -u
game=$1
dir=$2
mkdir -p "$dir"
if ldd "$game" | grep libcurl; then
    echo "the program links libcurl"
    exit 1
fi

printf 'start\nload Demo\nframes 1\n' > "$dir/first.gms"
LD_DEBUG=files "$game" --headless --script "$dir/first.gms" --prefs "$dir/prefs.json" --fresh-prefs \
    > "$dir/first.out" 2> "$dir/first.err" || { echo "the first frame failed"; cat "$dir/first.out"; exit 1; }
if grep -E "file=[^ ]*(libcurl|gm_curl)" "$dir/first.err"; then
    echo "the first frame loaded the HTTP transport"
    exit 1
fi

printf 'start\nframes 3\n' > "$dir/later.gms"
LD_DEBUG=files "$game" --headless --script "$dir/later.gms" --prefs "$dir/prefs.json" --fresh-prefs \
    > "$dir/later.out" 2> "$dir/later.err" || { echo "the later frames failed"; cat "$dir/later.out"; exit 1; }
if ! grep -qE "file=[^ ]*gm_curl.so" "$dir/later.err"; then
    echo "the configuration request did not load the HTTP transport"
    exit 1
fi
echo "ok"
