#!/usr/bin/env bash
# Draws the pictures of the fortune wheel, the sticker album and the costumes into
# content/sprites/: every sticker of the five collections lit ("on") and greyed ("off")
# under the album's resource paths, the wheel with its frame lights and buttons, the
# costume textures and accessories. Byte-stable, like make_sprites.sh.
# Needs ImageMagick's `convert` and the DejaVu fonts.
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/content/sprites}"
command -v convert > /dev/null || { echo "make_progress_sprites: ImageMagick's convert is missing" >&2; exit 1; }
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$font" ] && [ -f "$bold" ] || { echo "make_progress_sprites: the DejaVu fonts are missing" >&2; exit 1; }

stable=(-strip -define png:exclude-chunks=date,time +set date:create +set date:modify)

# draw SIZE PATH convert-arguments...: a transparent canvas of SIZE, written to PATH.png.
draw() {
    local size="$1" path="$2"
    shift 2
    mkdir -p "$(dirname "$out/$path.png")"
    convert -size "$size" xc:none "$@" "${stable[@]}" "PNG32:$out/$path.png"
    echo "sprite $path"
}

# ---- stickers --------------------------------------------------------------------------
# Three per collection: one NORMAL (a), one PREMIUM (b), one VIP (c), in list order.
themes=(
    "#5fa8ff|☾ ★ ♛"
    "#8e5cff|✦ ⚗ ☯"
    "#ff5a5f|⚓ ⚑ ☠"
    "#3fbf5f|⚡ ⚱ ♞"
    "#ff9f1c|♥ ♪ ☕"
)
letters=(a b c)

sticker() {
    local c="$1" s="$2" colour="$3" glyph="$4" letter="$5"
    local card border ink
    case "$letter" in
        a) card='#ffffff'; border="$colour"; ink="$colour" ;;
        b) card="$colour"; border='#d9dee8'; ink='#ffffff' ;;
        c) card='#ffd54a'; border='#c98a00'; ink='#8a4b00' ;;
    esac
    local path="Collection$c/obj_${letter}_col_${c}_${s}"
    local shine=()
    [ "$letter" = c ] && shine=(-fill '#fff6c0' -stroke none -draw 'polygon 128,18 138,44 166,44 144,60 152,86 128,70 104,86 112,60 90,44 118,44')
    draw 256x256 "${path}_on" \
        -fill "$card" -stroke "$border" -strokewidth 14 -draw 'roundrectangle 14,14 242,242 36,36' \
        "${shine[@]}" \
        -font "$font" -pointsize 130 -fill "$ink" -stroke none -gravity center -annotate +0+14 "$glyph"
    convert "$out/${path}_on.png" -colorspace Gray -channel A -evaluate multiply 0.45 +channel \
        -fill '#ffffff' -colorize 35 "${stable[@]}" "PNG32:$out/${path}_off.png"
    echo "sprite ${path}_off"
}

for c in 1 2 3 4 5; do
    IFS='|' read -r colour glyphs <<< "${themes[$((c - 1))]}"
    read -r -a list <<< "$glyphs"
    for s in 1 2 3; do sticker "$c" "$s" "$colour" "${list[$((s - 1))]}" "${letters[$((s - 1))]}"; done
done

# ---- the wheel ---------------------------------------------------------------------------
# Eight sectors; sector i is centred 45 x i degrees anticlockwise from the top, so that a
# clockwise turn of 45 x i degrees brings it under the pointer.
sectors=('#ff5a5f' '#ffc93c' '#5fa8ff' '#7ed957' '#8e5cff' '#ff9f1c' '#34c7c7' '#ff7ab6')
wheel=()
for i in 0 1 2 3 4 5 6 7; do
    read -r x1 y1 x2 y2 < <(awk -v i="$i" 'BEGIN { pi = atan2(0, -1); r = 236;
        a1 = (-45 * i - 22.5) * pi / 180; a2 = (-45 * i + 22.5) * pi / 180;
        printf "%.2f %.2f %.2f %.2f\n", 256 + r * sin(a1), 256 - r * cos(a1), 256 + r * sin(a2), 256 - r * cos(a2) }')
    wheel+=(-fill "${sectors[$i]}" -stroke '#ffffff' -strokewidth 6 -draw "path 'M 256,256 L $x1,$y1 A 236,236 0 0,1 $x2,$y2 Z'")
done
draw 512x512 wheel/wheel -fill '#ffffff' -stroke none -draw 'circle 256,256 256,14' "${wheel[@]}" \
    -fill '#ffffff' -stroke '#c98a00' -strokewidth 8 -draw 'circle 256,256 256,222'

# The frame: a golden ring of sixteen bulbs; the two pictures light alternate bulbs.
for look in 1 2; do
    bulbs=()
    for b in $(seq 0 15); do
        read -r bx by < <(awk -v b="$b" 'BEGIN { pi = atan2(0, -1); a = b * 22.5 * pi / 180;
            printf "%.2f %.2f\n", 300 + 272 * sin(a), 300 - 272 * cos(a) }')
        lit=$(( (b + look) % 2 ))
        colour=$([ "$lit" = 1 ] && echo '#fff6a0' || echo '#b07a10')
        bulbs+=(-fill "$colour" -stroke '#7a4a00' -strokewidth 3 -draw "circle $bx,$by $bx,$(awk -v y="$by" 'BEGIN { printf "%.2f", y - 13 }')")
    done
    draw 600x600 "wheel/frame_$look" -fill none -stroke '#e0a100' -strokewidth 40 -draw 'circle 300,300 300,28' \
        -stroke '#fff0b0' -strokewidth 4 -draw 'circle 300,300 300,8' "${bulbs[@]}"
done

draw 128x128 wheel/pointer -fill '#ff3b30' -stroke '#ffffff' -strokewidth 8 -draw 'polygon 20,16 108,16 64,116'

# Sector pictures of the three sticker prizes: a letter, a gift and a chest.
draw 256x256 wheel/prize_letter -fill '#ffffff' -stroke '#5fa8ff' -strokewidth 12 -draw 'roundrectangle 24,56 232,200 18,18' \
    -fill none -draw 'polyline 30,64 128,140 226,64' -fill '#ff5a5f' -stroke none -draw 'circle 128,140 128,122'
draw 256x256 wheel/prize_gift -fill '#8e5cff' -stroke '#5a2ec0' -strokewidth 8 -draw 'roundrectangle 36,96 220,232 12,12' \
    -fill '#ffc93c' -stroke none -draw 'rectangle 112,96 144,232' -draw 'rectangle 36,138 220,162' \
    -fill none -stroke '#ffc93c' -strokewidth 16 -draw 'ellipse 100,76 30,22 0,360' -draw 'ellipse 156,76 30,22 0,360'
draw 256x256 wheel/prize_chest -fill '#a0522d' -stroke '#5a2a10' -strokewidth 8 -draw 'roundrectangle 24,110 232,224 12,12' \
    -draw 'path "M 24,120 L 24,96 C 24,40 232,40 232,96 L 232,120 Z"' \
    -fill '#ffd54a' -stroke '#c98a00' -strokewidth 6 -draw 'rectangle 108,100 148,150' -draw 'line 24,120 232,120'

# The coin button's art and the video button's, per language.
button() {
    local path="$1" fill="$2" edge="$3" label="$4" icon="$5"
    local mark=(-fill '#ffd54a' -stroke '#c98a00' -strokewidth 6 -draw 'circle 70,70 70,30')
    # A video shows the film of every video button in the game.
    [ "$icon" = film ] && mark=(-fill '#2d2a4a' -stroke '#ffffff' -strokewidth 5 -draw 'roundrectangle 16,34 104,106 10,10'
        -fill '#ffffff' -stroke none -draw 'rectangle 26,40 34,47' -draw 'rectangle 46,40 54,47' -draw 'rectangle 66,40 74,47'
        -draw 'rectangle 86,40 94,47' -draw 'rectangle 26,93 34,100' -draw 'rectangle 46,93 54,100'
        -draw 'rectangle 66,93 74,100' -draw 'rectangle 86,93 94,100' -fill '#ffd21f' -draw 'polygon 50,56 50,84 78,70')
    draw 360x140 "$path" -fill "$fill" -stroke "$edge" -strokewidth 8 -draw 'roundrectangle 6,6 354,134 40,40' \
        "${mark[@]}" -font "$bold" -pointsize 46 -fill '#ffffff' -stroke none -gravity west -annotate +118+0 "$label"
}
button wheel/coins_en '#ff9f1c' '#c46a00' 'Spin' coin
button wheel/coins_es '#ff9f1c' '#c46a00' 'Girar' coin
button wheel/video_en '#34c759' '#1f8f3a' 'Video' film
button wheel/video_es '#34c759' '#1f8f3a' 'Vídeo' film

# ---- costumes -------------------------------------------------------------------------------
# Body textures, drawn on a round body: the plain look and one pattern per collection.
draw 128x128 costumes/look_plain -fill '#ffb74d' -draw 'rectangle 0,0 128,128'
draw 128x128 costumes/look_pyjama -fill '#9fd0ff' -draw 'rectangle 0,0 128,128' -fill '#ffffff' \
    -draw 'rectangle 0,10 128,22' -draw 'rectangle 0,42 128,54' -draw 'rectangle 0,74 128,86' -draw 'rectangle 0,106 128,118' \
    -fill '#ffe066' -draw 'circle 30,32 30,26' -draw 'circle 92,96 92,90'
draw 128x128 costumes/look_wizard -fill '#6a3fd0' -draw 'rectangle 0,0 128,128' -fill '#ffd54a' \
    -draw 'polygon 32,20 37,34 52,34 40,43 44,58 32,49 20,58 24,43 12,34 27,34' \
    -draw 'polygon 92,66 97,80 112,80 100,89 104,104 92,95 80,104 84,89 72,80 87,80' \
    -draw 'circle 96,28 96,24' -draw 'circle 28,96 28,92'
draw 128x128 costumes/look_pirate -fill '#ffffff' -draw 'rectangle 0,0 128,128' -fill '#e53935' \
    -draw 'rectangle 0,0 128,16' -draw 'rectangle 0,32 128,48' -draw 'rectangle 0,64 128,80' -draw 'rectangle 0,96 128,112'
draw 128x128 costumes/look_zombie -fill '#7cb342' -draw 'rectangle 0,0 128,128' -fill '#558b2f' \
    -draw 'ellipse 34,40 20,14 0,360' -draw 'ellipse 94,86 24,16 0,360' \
    -fill none -stroke '#33691e' -strokewidth 4 -draw 'line 70,20 70,60' -draw 'line 62,28 78,28' \
    -draw 'line 62,40 78,40' -draw 'line 62,52 78,52'
draw 128x128 costumes/look_cat -fill '#ff9f1c' -draw 'rectangle 0,0 128,128' -fill none -stroke '#b35900' -strokewidth 9 \
    -draw 'arc -20,10 60,50 300,60' -draw 'arc 68,10 148,50 120,240' -draw 'arc -20,70 60,110 300,60' \
    -draw 'arc 68,70 148,110 120,240'

# Accessories seen from above, the character's front at the top of the picture.
draw 256x256 costumes/hat_wizard -fill '#4b2a8c' -stroke '#2d1760' -strokewidth 8 -draw 'ellipse 128,150 112,70 0,360' \
    -fill '#6a3fd0' -draw 'polygon 70,150 186,150 150,250' \
    -fill '#ffd54a' -stroke none -draw 'polygon 128,120 136,140 158,140 140,152 146,172 128,160 110,172 116,152 98,140 120,140'
draw 256x256 costumes/hat_pirate -fill '#212121' -stroke '#000000' -strokewidth 6 \
    -draw 'path "M 16,120 C 60,40 196,40 240,120 C 200,160 56,160 16,120 Z"' \
    -fill '#ffffff' -stroke none -draw 'circle 128,96 128,76' -fill '#212121' \
    -draw 'circle 120,92 120,87' -draw 'circle 136,92 136,87' \
    -stroke '#ffffff' -strokewidth 6 -draw 'line 104,124 152,140' -draw 'line 152,124 104,140'
draw 256x256 costumes/hat_cat -fill '#ff9f1c' -stroke '#b35900' -strokewidth 8 \
    -draw 'ellipse 128,150 100,70 0,360' -draw 'polygon 36,130 56,40 100,100' -draw 'polygon 220,130 200,40 156,100' \
    -fill '#ffc0cb' -stroke none -draw 'polygon 56,118 62,68 88,104' -draw 'polygon 200,118 194,68 168,104'
draw 256x256 costumes/tail_cat -fill none -stroke '#b35900' -strokewidth 34 -draw 'path "M 128,20 C 128,120 40,120 60,200 C 72,240 120,236 120,210"' \
    -stroke '#ff9f1c' -strokewidth 22 -draw 'path "M 128,20 C 128,120 40,120 60,200 C 72,240 120,236 120,210"'

# ---- album -----------------------------------------------------------------------------------
# The ring each page shows round the preview character, in the collection's colour.
for c in 1 2 3 4 5; do
    IFS='|' read -r colour glyphs <<< "${themes[$((c - 1))]}"
    draw 320x320 "album/stage_$c" -fill none -stroke "$colour" -strokewidth 22 -draw 'circle 160,160 160,16' \
        -stroke '#ffffff' -strokewidth 6 -draw 'circle 160,160 160,30'
done
