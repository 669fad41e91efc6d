# A short tour of Ghost Maze, played without a window: the first start, the menu and its
# tutorial, level 1 walked to the exit, and on to level 2.
# Run with: build/ghostmaze --headless --script content/demo.gms   (scripts/play does this
# when there is no display). Every line it prints is one thing the game shows or saves.

# First start: the start-up scene writes the first-run values, then opens the menu.
start
print scene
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
