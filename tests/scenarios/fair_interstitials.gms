# args: --keep-log
# The shipped pacing over a short session: no interstitial on the way into the first level,
# the wheel or the album; interstitials only at level ends, a whole gap after the start of
# the run and after a rewarded video. (The answer's gaps: 30, then 45, then 60 seconds.)
clock set 1704067200
pref set Tutorial_ON 1
http answer get_app_cliente tests/scenarios/answers/three_networks.txt
http fail get_campanas_cliente "Couldn't connect to server"
start
frames 1
seconds 0.3
expect scene Splash
print events

click Canvas/Play
frames 3
expect scene NewGame
expect no-event SHOW_INTER

# A level end 20 s into the run: within the first gap.
clock advance 20
call "Game Manager" GameManager.NextLeve
frames 3
expect no-event SHOW_INTER
# Off to the wheel and back, after the gap: no level end, no interstitial.
clock advance 20
call "Game Manager" GameManager.goToRuleta
frames 3
expect scene WheelFortune
expect no-event SHOW_INTER
call WheelManager FortuneWheelSceneManager.Back
frames 3
expect no-event SHOW_INTER

# The next level end is the moment.
call "Game Manager" GameManager.NextLeve
frames 3
expect event SHOW_INTER
print events

# A rewarded video 30 s later counts as an interstitial: 60 s after the interstitial but 30 s
# after the video, the level end passes by; 50 s after the video it does not.
clock advance 30
call "Game Manager" GameManager.showIncentivatedAd
frames 2
expect event SHOW_INCENTIVADO
print events
clock advance 30
call "Game Manager" GameManager.ReloadLevel
frames 3
expect no-event SHOW_INTER
clock advance 20
call "Game Manager" GameManager.ReloadLevel
frames 3
expect event SHOW_INTER
