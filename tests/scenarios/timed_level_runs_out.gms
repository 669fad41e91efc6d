# args: --keep-log
# Level 7 is played against the clock: 00:25 until the first move, then a countdown whose
# end shows the failed screen at once, with its sound and event, once.
clock set 1704067200
pref set Tutorial_ON 1
pref set level 15
start
seconds 0.3
click Canvas/Play
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 16"
expect event LEVEL_START_16
print events
print sounds

# A timed level shows the timer and the more-time help; the lights stay on.
expect active Canvas/Timer true
expect active Canvas/Helps/Time true
expect active Canvas/Helps/Ghosts true
expect active Canvas/Helps/Lantern false
expect active Canvas/Helps/Light false
expect active Lights true
expect pref LIGHTS_OFF 0
expect field "Game Manager" GameManager.timekeeperMode true
expect text Canvas/Timer 00:25
expect field Canvas/Timer Timer.timeRemaining 25
expect field Canvas/Timer Timer.timerIsRunning false

# Standing still, the clock waits.
seconds 3
expect text Canvas/Timer 00:25
expect field Canvas/Timer Timer.timeRemaining 25
expect pref TimerRunning absent
expect field "Game Manager" GameManager.firstTime true

# The first push of the joystick starts the countdown.
axis 1 0
frames 1
expect field "Game Manager" GameManager.firstTime false
expect field Canvas/Timer Timer.timerIsRunning true
expect field Canvas/Timer Timer.isTimmerCountDown true
expect pref TimerRunning 1
axis 0 0
seconds 1
expect text Canvas/Timer 00:24
# Letting go does not stop it.
seconds 9.5
expect text Canvas/Timer 00:14

# Just before the end: the display already reads 00:00, nothing has failed yet.
seconds 14.4
expect text Canvas/Timer 00:00
expect active Canvas/LevelFailedMenu false
expect no-event LEVEL_FAILED_16
expect field Canvas/Timer Timer.timerIsRunning true

# The run-out: the failed screen at once, the lose sound, the event and the log line.
seconds 0.2
expect active Canvas/LevelFailedMenu true
expect text Canvas/LevelFailedMenu/Box/Line "Time is up!"
expect active JoystickCanvas false
expect active JoystickCanvas/Movement false
expect sound continue acLose
expect event LEVEL_FAILED_16
expect log "Time has run out!"
expect field Canvas/Timer Timer.timerIsRunning false
expect field Canvas/Timer Timer.timeRemaining 0
expect text Canvas/Timer 00:00
print events
print log
print sounds
# Nothing is paused: the ghost keeps patrolling and the character may still move.
expect field tag:Cop CopController.isOnPause false
expect field tag:Cop SplineFollower.running true
expect field tag:Player PlayerController.canMove true

# Once only: no second failure, no delayed failed sequence, the display stays at 00:00.
seconds 3
expect no-event LEVEL_FAILED_16
expect text Canvas/Timer 00:00
expect active Canvas/LevelFailedMenu true
expect pref level 15
expect pref coins absent

# The failed screen does not pause: a ghost that then catches the standing player fails the
# level a second time, 2.5 s later, with the lose one-shot and a second event.
move tag:Player to tag:Cop
frames 1
expect sound continue acHeroDie
expect field tag:Player PlayerController.canMove false
seconds 2.4
expect no-event LEVEL_FAILED_16
seconds 0.2
expect sound one-shot acLose
expect event LEVEL_FAILED_16
expect active Canvas/LevelFailedMenu true
