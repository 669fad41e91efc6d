# Level 1 walked to the exit with the joystick, the completed screen 2 s later, and the
# next level with the reward saved.
clock set 1704067200
pref set Tutorial_ON 1
start
seconds 0.3
expect scene Splash
click Canvas/Play
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 1"
expect event LEVEL_START_1
print events
print sounds

# Level 1 is a normal level with one ghost: only the hide-ghosts help is offered.
expect active Canvas/Helps/Ghosts true
expect active Canvas/Helps/Lantern false
expect active Canvas/Helps/Light false
expect active Canvas/Helps/Time false
expect active Canvas/Timer false
expect active Lights true
expect pref LIGHTS_OFF 0
# The reward is drawn at set-up (40 to 59; the seed makes it 42).
expect field "Game Manager" GameManager.rewaredIndex 42
expect field "Game Manager" GameManager.rewaredMultiplyIndex 42
expect text Canvas/LevelCompletedMenu/Box/Reward 42

# The exit is straight ahead, up the middle corridor.
expect position tag:Player 4 0.1 -9
expect position tag:Stair 4 0 -1
axis 0 1
seconds 1
expect field tag:Player PlayerController.move true
expect field tag:Player PlayerController.canMove true
seconds 1
expect field tag:Player PlayerController.LevelCompleted false
expect field tag:Player PlayerController.canMove true
expect active JoystickCanvas true

# The exit is reached a little past 2.1 s: the character stops and cheers, the level pauses.
seconds 0.2
expect sound continue acWin
expect field tag:Player Animator.state Win
expect field tag:Player PlayerController.canMove false
expect field tag:Player PlayerController.adsIndex 1
expect exists Confetti true
expect active JoystickCanvas false
expect active Canvas/LevelCompletedMenu false
expect no-event LEVEL_COMPLETED_1
print position tag:Player
axis 0 0

# The completed screen comes 2 seconds after the win, not before.
seconds 1.85
expect active Canvas/LevelCompletedMenu false
expect no-event LEVEL_COMPLETED_1
seconds 0.2
expect active Canvas/LevelCompletedMenu true
expect sound one-shot acNivelCompletado
expect sound continue acDinero
expect event LEVEL_COMPLETED_1
expect field Canvas/Timer Timer.timerIsRunning false
print events
print sounds
# Nothing is paid until the player goes on.
expect pref level absent
expect pref coins absent

# Next level: "level" + 1 and the reward saved, the game scene loaded again with level 2.
click Canvas/LevelCompletedMenu/Box/Next
frames 2
expect pref level 1
expect pref coins 42
expect scene NewGame
expect field Services/SceneNavigator SceneNavigator.scenesNamesHeap "[Splash, NewGame]"
expect exists Level01 false
expect exists Level02 true
expect field "Game Manager" GameManager.indexLevel 1
expect text Canvas/TopBar/Level "LEVEL 2"
expect text Canvas/TopBar/Coins 42
expect active Canvas/LevelCompletedMenu false
expect active JoystickCanvas true
expect event LEVEL_START_2
expect field tag:Player PlayerController.canMove true
