# A ghost catches the player on level 1: the failed screen 2.5 s later with the lose sound,
# then a retry that reloads the level and saves nothing.
clock set 1704067200
pref set Tutorial_ON 1
start
seconds 0.3
click Canvas/Play
frames 3
expect scene NewGame
expect event LEVEL_START_1
print events
print sounds
expect field tag:Player PlayerController.canMove true

# Put the player on the ghost: caught in the next frame.
move tag:Player to tag:Cop
frames 1
expect field tag:Player PlayerController.canMove false
expect field tag:Player Animator.state Death
expect sound continue acHeroDie
# The level pauses at once: joystick gone, ghost frozen.
expect active JoystickCanvas false
expect field tag:Cop CopController.isOnPause true
expect active Canvas/LevelFailedMenu false
print sounds

# The failed screen comes 2.5 seconds after the death, not before.
seconds 2.4
expect active Canvas/LevelFailedMenu false
expect no-event LEVEL_FAILED_1
seconds 0.2
expect active Canvas/LevelFailedMenu true
expect text Canvas/LevelFailedMenu/Box/Title "Level failed"
expect text Canvas/LevelFailedMenu/Box/Line "A ghost caught you!"
expect sound one-shot acLose
expect event LEVEL_FAILED_1
expect active JoystickCanvas/Movement false
print events
print sounds
# The lose one-shot holds the music until the effects channel is quiet again.
seconds 3
expect sound music acGamePlayMusic
# Caught once, failed once.
expect no-event LEVEL_FAILED_1

# Retry: the same level again from its start; nothing was saved.
click Canvas/LevelFailedMenu/Box/Retry
frames 2
expect scene NewGame
expect field Services/SceneNavigator SceneNavigator.scenesNamesHeap "[Splash, NewGame]"
expect pref level absent
expect pref coins absent
expect pref NUMBER_HIDE_GHOST 3
expect text Canvas/TopBar/Level "LEVEL 1"
expect field "Game Manager" GameManager.indexLevel 0
expect event LEVEL_START_1
expect active Canvas/LevelFailedMenu false
expect active JoystickCanvas true
expect position tag:Player 4 0.1 -9
expect field tag:Player PlayerController.canMove true
expect field tag:Player PlayerController.LevelFailed false
expect field tag:Cop CopController.isOnPause false
