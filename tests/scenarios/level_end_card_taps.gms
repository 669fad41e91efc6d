# Taps where a child's finger lands on the level-end cards (canvas 720 x 1280): each button
# takes the taps on it, and a tap between two buttons starts nothing, least of all a video.
clock set 1704067200
pref set Tutorial_ON 1
start
seconds 0.3
click Canvas/Play
frames 3
expect scene NewGame
move tag:Player to tag:Stair
seconds 2.5
expect active Canvas/LevelCompletedMenu true
print events

# Between "x2" (its bottom edge at 690) and "Next level" (its top edge at 715).
pointer down 360 702
pointer up 360 702
frames 2
expect no-event MULTIPLY_MONEY_1
expect active Canvas/LevelCompletedMenu true
# The lower edge of "x2" is still "x2": a video for twice the coins.
pointer down 360 686
pointer up 360 686
frames 2
expect event MULTIPLY_MONEY_1
print events
seconds 1
expect active Canvas/LevelCompletedMenu true
# The upper edge of "Next level" moves on.
pointer down 360 719
pointer up 360 719
frames 3
expect no-event MULTIPLY_MONEY_1
expect pref level 1
expect text Canvas/TopBar/Level "LEVEL 2"

# The failed card, with a video ready so that the skip button takes taps: between it
# (bottom edge 650) and "Retry" (top edge 675).
pref set INCENTIVADO_CARGADO 1
call "Game Manager" GameManager.gameOver true
seconds 3
expect active Canvas/LevelFailedMenu true
print events
pointer down 360 662
pointer up 360 662
frames 2
expect no-event LEVEL_SKIP_2
expect active Canvas/LevelFailedMenu true
# The upper edge of "Retry" plays the level again, nothing saved.
pointer down 360 679
pointer up 360 679
frames 3
expect no-event LEVEL_SKIP_2
expect active Canvas/LevelFailedMenu false
expect event LEVEL_START_2
expect pref level 1
