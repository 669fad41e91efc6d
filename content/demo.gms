# A short tour of Ghost Maze, played without a window: the first start with the ad
# library's configuration, the menu and its tutorial, level 1 walked to the exit, and on to
# level 2, where a help with none left asks for a rewarded video.
# Run with: build/ghostmaze --headless --script content/demo.gms   (scripts/play does this
# when there is no display). Every line it prints is one thing the game shows or saves.

# First start: the start-up scene writes the first-run values, then opens the menu. The
# mediation controller asks the server for its configuration before the first frame; the
# game waits for the answer, as a quick server's arrives before the menu opens, so the log
# shows it read, its placements applied and the networks initialised. The menu's scene load
# then loads its banner and asks every network for a rewarded video.
start
print scene
frames 1
http wait paused
print ads adapters
seconds 0.3
print scene
pref get NUMBER_LANTERN
pref get FREE_WHEEL_TICKETS
print sounds

# The menu opens the tutorial by itself the first time; page through it.
print text Canvas/Title
print active Canvas/Tutorial
print text Canvas/Tutorial/Page1/Heading
click Canvas/Tutorial/Next
print text Canvas/Tutorial/Page2/Heading
click Canvas/Tutorial/Next
print text Canvas/Tutorial/Page3/Heading
click Canvas/Tutorial/Next
print text Canvas/Tutorial/Page4/Heading
click Canvas/Tutorial/Next
print text Canvas/Tutorial/Page5/Heading
pref get Tutorial_ON

# Its last page starts the game: level 1.
click Canvas/Tutorial/Page5/Play
frames 2
print scene
print text Canvas/TopBar/Level
print text Canvas/TopBar/Coins
print events

# Push the joystick up: the character walks up the middle corridor to the stairs.
print position tag:Player
axis 0 1
seconds 1
print position tag:Player
seconds 1.3
axis 0 0
print position tag:Player
print sounds

# Two seconds after the win the completed screen shows the coins this level pays.
seconds 2.2
print active Canvas/LevelCompletedMenu
print text Canvas/LevelCompletedMenu/Box/Title
print text Canvas/LevelCompletedMenu/Box/Reward
print sounds
print events

# Next level: the level number and the coins are saved, and level 2 begins.
click Canvas/LevelCompletedMenu/Box/Next
frames 2
pref get level
pref get coins
print text Canvas/TopBar/Level
print text Canvas/TopBar/Coins
print events
expect scene NewGame
expect pref level 1

# No ghost help left: a network has a rewarded video, so the button offers one on a panel
# over the paused game, and watching it asks the mediation controller for a rewarded video
# through the waterfall of the configuration's rewarded placement.
pref set NUMBER_HIDE_GHOST 0
frames 1
print text Canvas/Helps/Ghosts/Badge/Count
click Canvas/Helps/Ghosts
frames 1
print active Canvas/AdPanel
click Canvas/AdPanel/Box/Watch
seconds 1
print events
pref get NUMBER_HIDE_GHOST
