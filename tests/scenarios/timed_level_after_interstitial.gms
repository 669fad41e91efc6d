# args: --keep-log
# A timed level set up while an interstitial shows: closing the ad leaves the clock at 00:25,
# waiting for the first move, and the first move starts the countdown from there.
clock set 1704067200
pref set Tutorial_ON 1
http answer get_app_cliente tests/scenarios/answers/three_networks.txt
http fail get_campanas_cliente "Couldn't connect to server"
pref set level 8
start
frames 1
seconds 0.3
sdk admob interstitial user close
click Canvas/Play
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 9"
print log

# Level 9 is won more than a minute after any ad: moving on to the timed level 10 brings
# AdMob's interstitial up over its load, and the user closes it.
clock advance 61
seconds 1
call "Game Manager" GameManager.NextLeve
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 10"
expect field "Game Manager" GameManager.timekeeperMode true
expect log "aaa TaAdmobController-122: Mostrando inter Admob"
expect log "bbb: Inter cerrado: Admob"
print log

# The level is playable again, and the clock still waits for the first move.
expect active JoystickCanvas/Movement true
expect text Canvas/Timer 00:25
expect field Canvas/Timer Timer.timerIsRunning false
seconds 3
expect text Canvas/Timer 00:25
expect field Canvas/Timer Timer.timeRemaining 25
expect field Canvas/Timer Timer.timeCount 0
expect field "Game Manager" GameManager.firstTime true

# The first push counts down from 25.
axis 1 0
frames 1
axis 0 0
expect field Canvas/Timer Timer.timerIsRunning true
expect field Canvas/Timer Timer.isTimmerCountDown true
seconds 2.5
expect text Canvas/Timer 00:22
