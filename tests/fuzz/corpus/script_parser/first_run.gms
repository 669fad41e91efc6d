# args: --keep-log
# A fresh install, from the start-up scene to the first level: the first-run values, the
# menu with its music, the tutorial shown once and paged through, then level 1.

# 2024-01-01 00:00:00 UTC, in a zone away from UTC: the time stamp is kept in UTC ticks.
clock set 1704067200
clock zone -180
start
expect scene startup
frames 1

# The navigator's start writes the first-run values once.
expect pref FIRST_TIME_GAME 1
expect pref NUMBER_LANTERN 3
expect pref NUMBER_LIGHTS_ON 3
expect pref NUMBER_HIDE_GHOST 3
expect pref NUMBER_MORE_TIME 3
expect pref FREE_WHEEL_TICKETS 1
# The navigator starts in the first frame, 1/60 s after the clock was set: 166666 ticks past
# the midnight stamp "-8584975396854775808".
expect pref sysString -8584975396854609142
expect log Amount_Stick_
expect pref level absent
expect pref coins absent
expect pref Tutorial_ON absent
expect field Services/SceneNavigator SceneNavigator.scenesNamesHeap []

# The menu opens 0.2 s later, with the music (the scene is not "MainMenu": the game clip).
seconds 0.15
expect scene startup
seconds 0.1
expect scene Splash
expect field Services/SceneNavigator SceneNavigator.scenesNamesHeap [Splash]
expect sound music acGamePlayMusic
print sounds
expect text Canvas/Title "Ghost Maze"
expect active Canvas/Play true

# First visit: the tutorial opens by itself on its first page and is marked as shown.
expect pref Tutorial_ON 1
expect active Canvas/Tutorial true
expect active Canvas/Tutorial/Page1 true
expect active Canvas/Tutorial/Page2 false
expect active Canvas/Tutorial/Next true
expect field Canvas/Tutorial TutorialScript.index 1
expect text Canvas/Tutorial/Page1/Heading "Escape the maze!"

# Paged through: each press hides the page and shows the next one.
click Canvas/Tutorial/Next
expect active Canvas/Tutorial/Page1 false
expect active Canvas/Tutorial/Page2 true
expect text Canvas/Tutorial/Page2/Heading "Move around"
click Canvas/Tutorial/Next
expect active Canvas/Tutorial/Page2 false
expect active Canvas/Tutorial/Page3 true
click Canvas/Tutorial/Next
expect active Canvas/Tutorial/Page3 false
expect active Canvas/Tutorial/Page4 true
expect active Canvas/Tutorial/Next true
# The fifth page has no next-page control; its own button starts the game.
click Canvas/Tutorial/Next
expect active Canvas/Tutorial/Page4 false
expect active Canvas/Tutorial/Page5 true
expect active Canvas/Tutorial/Next false
expect field Canvas/Tutorial TutorialScript.index 5
expect text Canvas/Tutorial/Page5/Heading "Win prizes!"

# Play: the game scene with level 1.
click Canvas/Tutorial/Page5/Play
frames 2
expect scene NewGame
expect field Services/SceneNavigator SceneNavigator.scenesNamesHeap "[Splash, NewGame]"
expect text Canvas/TopBar/Level "LEVEL 1"
expect text Canvas/TopBar/Coins 0
expect field "Game Manager" GameManager.indexLevel 0
expect exists Level01 true
expect event LEVEL_START_1
print events
expect pref level absent

# Back in the menu the tutorial stays closed; the music starts again.
call Services/SceneNavigator SceneNavigator.goBack
frames 2
expect scene Splash
expect field Services/SceneNavigator SceneNavigator.scenesNamesHeap [Splash]
expect active Canvas/Tutorial false
expect sound music acGamePlayMusic
expect pref Tutorial_ON 1

# On a Spanish device the level label is built in Spanish.
device language Spanish
click Canvas/Play
frames 2
expect scene NewGame
expect text Canvas/TopBar/Level "NIVEL 1"
expect event LEVEL_START_1
# Nothing of the first run was written again.
expect pref NUMBER_LANTERN 3
expect pref sysString -8584975396854609142
