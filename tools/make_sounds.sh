#!/usr/bin/env bash
# Synthesizes every sound clip of the game into content/sounds/ with sox: short tones,
# sweeps and filtered noise, mono 22050 Hz 16-bit. Effects stay under 2 s, music loops
# under 8 s. Running it again writes the same files.
set -euo pipefail
cd "$(dirname "$0")/.."

out=content/sounds
rate=22050
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# sox with repeatable noise, no dither, and our fixed output format.
sx() { sox -R -D "$@"; }
fmt=(-r "$rate" -c 1 -b 16)

# synth NAME DURATION SYNTH-ARGS... [-- EFFECTS...]: one generated sound.
synth() {
    local name=$1 dur=$2
    shift 2
    local gen=() fx=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do gen+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    fx=("$@")
    sx -n "${fmt[@]}" "$work/$name.wav" synth "$dur" "${gen[@]}" "${fx[@]}"
}

# notes NAME LEVEL WAVE:FREQ:DURATION...: a melody, one note after another ("rest" is silence).
notes() {
    local name=$1 level=$2
    shift 2
    local parts=() i=0
    for n in "$@"; do
        IFS=: read -r wave freq dur <<<"$n"
        local part="$work/$name-part$i.wav"
        if [ "$wave" = rest ]; then
            sx -n "${fmt[@]}" "$part" trim 0 "$dur"
        else
            sx -n "${fmt[@]}" "$part" synth "$dur" "$wave" "$freq" fade q 0.005 "$dur" 0.04
        fi
        parts+=("$part")
        i=$((i + 1))
    done
    sx "${parts[@]}" "${fmt[@]}" "$out/$name.wav" norm "$level"
}

# finish NAME LEVEL [EFFECTS...]: normalizes a generated sound into the content folder.
finish() {
    local name=$1 level=$2
    shift 2
    sx "$work/$name.wav" "${fmt[@]}" "$out/$name.wav" "$@" norm "$level"
}

# Music loops: a bright menu tune and a playful minor tune for the levels.
notes music_menu -9 \
    triangle:523:0.3 triangle:659:0.3 triangle:784:0.3 triangle:659:0.3 \
    triangle:587:0.3 triangle:698:0.3 triangle:880:0.3 triangle:698:0.3 \
    triangle:659:0.3 triangle:784:0.3 triangle:1047:0.3 triangle:784:0.3 \
    triangle:698:0.3 triangle:587:0.3 triangle:523:0.6
notes music_game -9 \
    triangle:440:0.25 triangle:523:0.25 triangle:659:0.25 triangle:523:0.25 \
    triangle:494:0.25 triangle:587:0.25 triangle:698:0.25 triangle:587:0.25 \
    triangle:440:0.25 triangle:523:0.25 triangle:659:0.25 triangle:880:0.25 \
    triangle:831:0.25 triangle:659:0.25 triangle:494:0.25 rest:0:0.25 \
    triangle:440:0.25 triangle:659:0.25 triangle:523:0.25 triangle:659:0.25 \
    triangle:587:0.25 triangle:494:0.25 triangle:415:0.5

# Jingles.
notes win -3 square:523:0.1 square:659:0.1 square:784:0.1 square:1047:0.4
notes lose -3 sawtooth:392:0.2 sawtooth:349:0.2 sawtooth:294:0.2 sawtooth:262:0.5
notes level_completed -3 square:523:0.12 square:659:0.12 square:784:0.12 rest:0:0.06 square:784:0.12 square:1047:0.6
notes wheel_prize -3 triangle:784:0.08 triangle:988:0.08 triangle:1175:0.08 triangle:1568:0.4
notes money -3 square:988:0.08 square:1319:0.3
notes spend_money -3 square:1319:0.08 square:988:0.08 square:659:0.2
notes key -3 sine:1568:0.08 sine:2093:0.2
notes floor_button -4 square:500:0.06 square:350:0.1
notes button_start -4 square:880:0.05 square:1320:0.08
notes wheel_loop -8 square:1800:0.02 rest:0:0.08 square:1500:0.02 rest:0:0.08 \
    square:1800:0.02 rest:0:0.08 square:1500:0.02 rest:0:0.08

# Clicks, sweeps and dings.
synth click 0.06 square 1200 -- fade q 0.002 0.06 0.03
finish click -5
synth hero_die 0.6 sine 800-150 -- fade q 0.01 0.6 0.2
finish hero_die -3
synth laser_death 0.5 square 1500-100 -- fade q 0.005 0.5 0.15
finish laser_death -4
synth lantern 0.35 sine 400-1200 -- fade q 0.02 0.35 0.1
finish lantern -4
synth wheel_end 0.6 sine 1760 -- fade q 0.002 0.6 0.55
finish wheel_end -4

# Thuds, creaks and rumbles.
synth wardrobe_start 0.2 sine 90 -- fade q 0.005 0.2 0.15
finish wardrobe_start -3
synth wardrobe_end 0.3 sine 70 -- fade q 0.005 0.3 0.25
finish wardrobe_end -3
synth door_start 0.2 square 200-260 -- lowpass 1200 fade q 0.01 0.2 0.08
finish door_start -4
synth door_end 0.3 sine 120 -- fade q 0.005 0.3 0.25
finish door_end -3
synth door 0.4 sawtooth 300-450 -- tremolo 20 60 lowpass 2000 fade q 0.02 0.4 0.1
finish door -4
synth padlock 0.2 square 300 -- lowpass 900 fade q 0.002 0.2 0.15
finish padlock -3
synth plank 0.35 brownnoise -- lowpass 700 fade q 0.005 0.35 0.25
finish plank -3

# Loops: they start and end at the same level so that they repeat without a click.
synth wardrobe_move 0.8 brownnoise -- lowpass 400 tremolo 2.5 40
finish wardrobe_move -6
synth door_move 1.0 pinknoise -- lowpass 900 tremolo 4 50
finish door_move -8
synth laser 1.0 sawtooth 110 -- lowpass 700 tremolo 6 30
finish laser -8

# Footsteps: four short soft taps of different colour.
i=1
for cutoff in 300 420 520 360; do
    synth "footstep_$i" 0.09 brownnoise -- lowpass "$cutoff" fade q 0.002 0.09 0.07
    finish "footstep_$i" -6
    i=$((i + 1))
done

# Thunder: long low rumbles.
i=1
for rumble in "1.6 250" "1.8 320" "2.0 200"; do
    read -r dur cutoff <<<"$rumble"
    synth "thunder_$i" "$dur" brownnoise -- lowpass "$cutoff" fade q 0.05 "$dur" 1.2
    finish "thunder_$i" -3
    i=$((i + 1))
done

echo "make_sounds: wrote $(ls "$out"/*.wav | wc -l) clips to $out"
