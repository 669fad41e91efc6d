# The helps spent from their buttons: lights on (and the lock it puts on the lantern) on
# dark level 5; hide the ghosts and more time on timed level 7. Each button drains its clock
# by a fixed step per frame, so at 60 frames a second it ends at 5/6 of the help's time.
clock set 1704067200
pref set Tutorial_ON 1
pref set level 4
start
seconds 0.3
click Canvas/Play
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 5"
expect event LEVEL_START_5
print events
print sounds

# ---- Lights on (10 s) -------------------------------------------------------------------
expect text Canvas/Helps/Light/Badge/Count 3
expect active Level05/Player/FlashLights true
click Canvas/Helps/Light
frames 1
expect pref LIGHTS_ON_ACTIVE 0
expect pref NUMBER_LIGHTS_ON 2
expect pref LIGHTS_ON_IS_ACTIVATED 1
expect text Canvas/Helps/Light/Badge/Count 2
expect active Level05/Player/BigLight true
expect active Level05/Player/FlashLights false
expect active Level05/Player/Lantern false
expect active Canvas/Helps/Light/Clock true
expect sound continue acClick
expect event USE_LIGHT_5
print events
print sounds

# The lantern button locks itself, its clock full, for its own 10 s; neither button takes
# a press now.
frames 1
expect active Canvas/Helps/Lantern/Clock true
expect field Canvas/Helps/Lantern/Clock Image.fillAmount 1
click Canvas/Helps/Lantern
click Canvas/Helps/Light
frames 1
expect pref LANTERN_ACTIVE absent
expect pref NUMBER_LANTERN 3
expect pref LIGHTS_ON_ACTIVE 0
expect pref NUMBER_LIGHTS_ON 2

# The lights-on clock drains over 500 frames (8.33 s), before the light goes out at 10 s.
seconds 8.2
expect active Canvas/Helps/Light/Clock true
seconds 0.2
expect active Canvas/Helps/Light/Clock false
expect field Canvas/Helps/Light/Clock Image.fillAmount 1
expect pref LIGHTS_ON_IS_ACTIVATED 1
expect active Level05/Player/BigLight true
expect active Canvas/Helps/Lantern/Clock true

# At 10 s the light goes out, the small lights return and the lantern lock ends.
seconds 1.7
expect pref LIGHTS_ON_IS_ACTIVATED 0
expect pref LANTERN_IS_ACTIVATED 0
expect active Level05/Player/BigLight false
expect active Level05/Player/FlashLights true
expect active Canvas/Helps/Lantern/Clock false

# The reverse: the lantern now locks the lights-on button.
click Canvas/Helps/Lantern
frames 1
expect pref NUMBER_LANTERN 2
expect pref LANTERN_IS_ACTIVATED 1
expect event USE_LANTERN_5
frames 1
expect active Canvas/Helps/Light/Clock true
click Canvas/Helps/Light
frames 1
expect pref LIGHTS_ON_ACTIVE 0
expect pref NUMBER_LIGHTS_ON 2
print events

# ---- Level 7: more time (10 s) and hide the ghosts (8 s) ----------------------------------
pref set level 6
call "Game Manager" GameManager.ReloadLevel
frames 2
expect text Canvas/TopBar/Level "LEVEL 7"
expect pref LANTERN_IS_ACTIVATED 0
expect event LEVEL_START_7
print events
print sounds
expect text Canvas/Timer 00:25
expect text Canvas/Helps/Time/Badge/Count 3
expect text Canvas/Helps/Ghosts/Badge/Count 3

# More time before the first move: the seconds are added at once, the clock still waits.
click Canvas/Helps/Time
frames 1
expect pref MORE_TIME_ACTIVE 0
expect pref NUMBER_MORE_TIME 2
expect text Canvas/Helps/Time/Badge/Count 2
expect field Canvas/Timer Timer.timeRemaining 35
expect text Canvas/Timer 00:35
expect field Canvas/Timer Timer.timerIsRunning false
expect active Canvas/Helps/Time/Clock true
expect sound continue acClick
expect event USE_TIME_7
print events
print sounds
seconds 0.5

# Hide the ghosts: the ghost stops where it is, and touching it is harmless.
expect field tag:Cop CopController.isOnPause false
expect field tag:Cop SplineFollower.running true
click Canvas/Helps/Ghosts
frames 1
expect pref HIDE_GHOST_ACTIVE 0
expect pref NUMBER_HIDE_GHOST 2
expect pref HIDE_GHOST_IS_ACTIVATED 1
expect text Canvas/Helps/Ghosts/Badge/Count 2
expect active Canvas/Helps/Ghosts/Clock true
expect field tag:Cop CopController.isOnPause true
expect field tag:Cop SplineFollower.running false
expect position tag:Cop 3.367 0 -9
expect sound continue acClick
expect event USE_GHOST_7
print events
print sounds
seconds 1
expect position tag:Cop 3.367 0 -9
move tag:Player to tag:Cop
seconds 0.5
expect field tag:Player PlayerController.LevelFailed false
expect field tag:Player PlayerController.canMove true
move tag:Player 4 -12
frames 1

# The first move starts the clock from the 35 seconds.
axis 1 0
frames 1
axis 0 0
expect field Canvas/Timer Timer.timerIsRunning true
seconds 1
expect text Canvas/Timer 00:34

# The hide-ghosts clock drains over 400 frames (6.67 s): then contacts are deadly again,
# while the ghost stays frozen until its 8 s are over.
seconds 3.95
expect pref HIDE_GHOST_IS_ACTIVATED 1
expect active Canvas/Helps/Ghosts/Clock true
seconds 0.3
expect pref HIDE_GHOST_IS_ACTIVATED 0
expect active Canvas/Helps/Ghosts/Clock false
expect field tag:Cop CopController.isOnPause true
# The more-time button is still draining (500 frames from its press): it takes no press.
expect active Canvas/Helps/Time/Clock true
click Canvas/Helps/Time
frames 1
expect pref MORE_TIME_ACTIVE 0
expect pref NUMBER_MORE_TIME 2
seconds 1.4
expect field tag:Cop CopController.isOnPause false
expect field tag:Cop SplineFollower.running true
expect active Canvas/Helps/Time/Clock false

# More time while the clock runs: 10 more seconds at once, one help fewer.
expect text Canvas/Timer 00:28
click Canvas/Helps/Time
frames 1
expect pref NUMBER_MORE_TIME 1
expect text Canvas/Helps/Time/Badge/Count 1
expect event USE_TIME_7
expect text Canvas/Timer 00:38
print events

# A second hide-ghosts use (count 2 -> 1); once its clock has drained the frozen ghost kills.
click Canvas/Helps/Ghosts
frames 1
expect pref NUMBER_HIDE_GHOST 1
expect field tag:Cop CopController.isOnPause true
seconds 6.8
expect pref HIDE_GHOST_IS_ACTIVATED 0
expect field tag:Cop CopController.isOnPause true
move tag:Player to tag:Cop
frames 2
expect field tag:Player Animator.state Death
expect sound continue acHeroDie
expect active JoystickCanvas false
