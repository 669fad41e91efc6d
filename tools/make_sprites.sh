#!/usr/bin/env bash
# Draws the game's small pictures (bright, simple shapes) into content/sprites/, one PNG
# per resource path the game asks for. Run again after changing a picture; the output
# is byte-stable so that unchanged pictures show no difference.
# Needs ImageMagick's `convert`.
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/content/sprites}"
command -v convert > /dev/null || { echo "make_sprites: ImageMagick's convert is missing" >&2; exit 1; }

size=256

# convert with a transparent canvas; the last argument is the output path under $out.
draw() {
    local path="$1"
    shift
    mkdir -p "$(dirname "$out/$path.png")"
    convert -size ${size}x${size} xc:none "$@" \
        -strip -define png:exclude-chunks=date,time +set date:create +set date:modify \
        "PNG32:$out/$path.png"
    echo "sprite $path"
}

# A clock with a green plus: more time.
draw helps/game_help_time \
    -fill '#ffffff' -stroke '#2f6fe0' -strokewidth 18 -draw 'circle 128,136 128,30' \
    -stroke '#2f6fe0' -strokewidth 10 \
    -draw 'line 128,56 128,70' -draw 'line 128,202 128,216' -draw 'line 48,136 62,136' -draw 'line 194,136 208,136' \
    -stroke '#ff8a00' -strokewidth 14 -draw 'line 128,136 128,78' -draw 'line 128,136 170,160' \
    -stroke none -fill '#ff8a00' -draw 'circle 128,136 128,146' \
    -fill '#2dbb4e' -stroke '#ffffff' -strokewidth 6 -draw 'circle 206,52 206,12' \
    -stroke '#ffffff' -strokewidth 12 -draw 'line 206,32 206,72' -draw 'line 186,52 226,52'

# A friendly ghost: hide the ghosts.
draw helps/game_help_ghost \
    -fill '#f4f8ff' -stroke '#7a8cff' -strokewidth 10 \
    -draw 'path "M 48,232 L 48,120 C 48,20 208,20 208,120 L 208,232 L 182,206 L 155,232 L 128,206 L 101,232 L 74,206 Z"' \
    -stroke none -fill '#23264a' -draw 'ellipse 98,118 16,22 0,360' -draw 'ellipse 158,118 16,22 0,360' \
    -fill '#ffffff' -draw 'circle 103,110 103,103' -draw 'circle 163,110 163,103' \
    -fill '#ff9ec0' -draw 'ellipse 76,152 13,8 0,360' -draw 'ellipse 180,152 13,8 0,360' \
    -fill none -stroke '#23264a' -strokewidth 7 -draw 'arc 108,140 148,170 20,160'

# A torch with its beam: the lantern.
draw helps/game_help_lantern \
    -fill '#fff27ab0' -stroke none -draw 'polygon 150,96 250,20 250,200 150,150' \
    -fill '#2f6fe0' -stroke '#1b3f8a' -strokewidth 8 -draw 'roundrectangle 20,100 120,146 14,14' \
    -fill '#ffd21f' -stroke '#c79a00' -strokewidth 8 -draw 'polygon 116,92 156,78 156,168 116,154' \
    -fill '#ff8a00' -stroke none -draw 'roundrectangle 56,112 80,134 6,6'

# A shining bulb: lights on.
draw helps/game_help_light \
    -stroke '#ffd21f' -strokewidth 12 \
    -draw 'line 128,8 128,30' -draw 'line 40,44 56,60' -draw 'line 216,44 200,60' \
    -draw 'line 8,118 30,118' -draw 'line 226,118 248,118' \
    -fill '#fff06a' -stroke '#e0a800' -strokewidth 10 -draw 'circle 128,112 128,44' \
    -fill '#9aa3b5' -stroke '#5d6677' -strokewidth 6 -draw 'roundrectangle 96,176 160,236 10,10' \
    -stroke '#5d6677' -strokewidth 6 -draw 'line 98,196 158,196' -draw 'line 98,216 158,216' \
    -fill '#ffffff' -stroke none -draw 'ellipse 104,92 12,20 0,360'

# A ticket with a round arrow: spin the wheel again.
draw helps/premio_volveratirar \
    -fill '#ff7a3d' -stroke '#c44a12' -strokewidth 8 -draw 'roundrectangle 14,60 242,196 22,22' \
    -fill none -stroke '#ffd9c4' -strokewidth 4 -draw 'roundrectangle 34,78 222,178 12,12' \
    -fill none -stroke '#ffffff' -strokewidth 16 -draw 'arc 86,86 170,170 -60,220' \
    -fill '#ffffff' -stroke none -draw 'polygon 150,70 196,96 150,120'

# The help buttons' badge: a red disc behind the count, and a green one with the film of
# the video buttons while a video is offered instead.
draw helps/badge_count \
    -fill '#ff5a5f' -stroke '#ffffff' -strokewidth 14 -draw 'circle 128,128 128,14'
draw helps/badge_video \
    -fill '#2dbb4e' -stroke '#ffffff' -strokewidth 14 -draw 'circle 128,128 128,14' \
    -fill '#2d2a4a' -stroke '#ffffff' -strokewidth 6 -draw 'roundrectangle 52,76 204,180 12,12' \
    -fill '#ffffff' -stroke none -draw 'rectangle 66,86 80,98' -draw 'rectangle 98,86 112,98' \
    -draw 'rectangle 130,86 144,98' -draw 'rectangle 162,86 176,98' -draw 'rectangle 66,158 80,170' \
    -draw 'rectangle 98,158 112,170' -draw 'rectangle 130,158 144,170' -draw 'rectangle 162,158 176,170' \
    -fill '#ffd21f' -draw 'polygon 108,106 108,150 150,128'

# A gold key: the top bar shows one for every key the character carries.
draw hud/key \
    -fill '#ffd600' -stroke '#a86500' -strokewidth 12 -draw 'circle 78,128 78,64' \
    -draw 'roundrectangle 128,112 240,144 8,8' -draw 'rectangle 196,144 214,190' -draw 'rectangle 160,144 178,178' \
    -fill '#a86500' -stroke none -draw 'circle 78,128 78,104' \
    -fill '#ffd600' -draw 'rectangle 120,118 142,138'

# The close button of the in-house network's pages: a white cross on a dark disc.
draw ads/close \
    -fill '#2d2a4a' -stroke '#ffffff' -strokewidth 12 -draw 'circle 128,128 128,14' \
    -stroke '#ffffff' -strokewidth 26 -draw 'line 84,84 172,172' -draw 'line 172,84 84,172'

# ---- button icons ------------------------------------------------------------------------
# White pictures with a dark edge, so that they read on every button colour and tell the
# buttons apart before a child can read their words.
ink='#2d2a4a'

# An arrow to the right: the next level. To the left: back.
draw hud/icon_next \
    -fill '#ffffff' -stroke "$ink" -strokewidth 14 -draw 'polygon 34,98 132,98 132,40 230,128 132,216 132,158 34,158'
draw hud/icon_back \
    -fill '#ffffff' -stroke "$ink" -strokewidth 14 -draw 'polygon 222,98 124,98 124,40 26,128 124,216 124,158 222,158'

# A little house: home.
draw hud/icon_home \
    -fill '#ffffff' -stroke "$ink" -strokewidth 14 -draw 'polygon 128,22 240,124 206,124 206,232 50,232 50,124 16,124' \
    -fill '#ff8a00' -stroke "$ink" -strokewidth 10 -draw 'roundrectangle 102,150 154,232 8,8'

# A round arrow: try again.
draw hud/icon_retry \
    -fill none -stroke "$ink" -strokewidth 50 -draw 'arc 44,44 212,212 -20,250' \
    -stroke '#ffffff' -strokewidth 26 -draw 'arc 44,44 212,212 -20,250' \
    -fill '#ffffff' -stroke "$ink" -strokewidth 12 -draw 'polygon 78,12 156,30 108,90'

# A play sign: play, go on.
draw hud/icon_play \
    -fill '#ffffff' -stroke "$ink" -strokewidth 16 -draw 'polygon 64,30 64,226 222,128'

# A gear: settings.
draw hud/icon_settings \
    -fill '#ffffff' -stroke "$ink" -strokewidth 12 \
    -draw 'polygon 106,18 150,18 144,46 175,58 190,35 221,66 198,81 210,112 238,106 238,150 210,144 198,175 221,190 190,221 175,198 144,210 150,238 106,238 112,210 81,198 66,221 35,190 58,175 46,144 18,150 18,106 46,112 58,81 35,66 66,35 81,58 112,46' \
    -fill "$ink" -stroke none -draw 'circle 128,128 128,96'

# A small wheel of bright sectors: the fortune wheel.
draw hud/icon_wheel \
    -fill '#ffffff' -stroke "$ink" -strokewidth 12 -draw 'circle 128,128 128,16' \
    -stroke none -fill '#ff5a5f' -draw 'path "M 128,128 L 128,30 A 98,98 0 0,1 226,128 Z"' \
    -fill '#ffc93c' -draw 'path "M 128,128 L 226,128 A 98,98 0 0,1 128,226 Z"' \
    -fill '#5fa8ff' -draw 'path "M 128,128 L 128,226 A 98,98 0 0,1 30,128 Z"' \
    -fill '#7ed957' -draw 'path "M 128,128 L 30,128 A 98,98 0 0,1 128,30 Z"' \
    -fill '#ffffff' -stroke "$ink" -strokewidth 8 -draw 'circle 128,128 128,108'

# A star sticker with a lifted corner: the sticker album.
draw hud/icon_stickers \
    -fill '#ffffff' -stroke "$ink" -strokewidth 12 -draw 'path "M 40,24 L 216,24 L 232,40 L 232,176 L 176,232 L 40,232 Q 24,232 24,216 L 24,40 Q 24,24 40,24 Z"' \
    -fill '#d9dee8' -stroke "$ink" -strokewidth 10 -draw 'polygon 232,176 176,176 176,232' \
    -fill '#ffc93c' -stroke "$ink" -strokewidth 8 \
    -draw 'polygon 124,44 146,96 200,98 158,132 172,186 124,156 76,186 90,132 48,98 102,96'

# A strip of film with a play sign: this button shows a video.
draw hud/icon_video \
    -fill "$ink" -stroke '#ffffff' -strokewidth 10 -draw 'roundrectangle 10,44 246,212 22,22' \
    -fill '#ffffff' -stroke none \
    -draw 'rectangle 30,58 52,76' -draw 'rectangle 74,58 96,76' -draw 'rectangle 118,58 140,76' \
    -draw 'rectangle 162,58 184,76' -draw 'rectangle 206,58 228,76' \
    -draw 'rectangle 30,180 52,198' -draw 'rectangle 74,180 96,198' -draw 'rectangle 118,180 140,198' \
    -draw 'rectangle 162,180 184,198' -draw 'rectangle 206,180 228,198' \
    -fill '#ffd21f' -draw 'polygon 100,94 100,162 166,128'
