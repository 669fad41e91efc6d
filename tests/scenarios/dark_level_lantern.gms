# Level 5 is dark: the character carries its small lights; the lantern help lights the
# lantern for its 10 seconds, then the small lights come back.
clock set 1704067200
pref set Tutorial_ON 1
pref set level 13
start
seconds 0.3
click Canvas/Play
frames 1
# The level is set up: "LIGHTS_OFF" is written before the character starts ...
expect scene NewGame
expect pref LIGHTS_OFF 1
frames 1
# ... so its small lights are on from the level's first frame.
expect active Level05/Player/FlashLights true
expect text Canvas/TopBar/Level "LEVEL 14"
expect exists Level05 true
expect event LEVEL_START_14
print events
print sounds

# The dark set-up: scene lights off, small lights on from the start, both light helps shown.
expect pref LIGHTS_OFF 1
expect pref LANTERN_IS_ACTIVATED 0
expect pref LIGHTS_ON_IS_ACTIVATED 0
expect active Lights false
expect active Level05/Player/FlashLights true
expect active Level05/Player/Lantern false
expect active Level05/Player/BigLight false
expect active Canvas/Helps/Lantern true
expect active Canvas/Helps/Light true
expect active Canvas/Helps/Ghosts true
expect active Canvas/Helps/Time false
expect active Canvas/Timer false
expect text Canvas/Helps/Lantern/Badge/Count 3
expect active Canvas/Helps/Lantern/Clock false

# A press only asks for the lantern; the button spends it in its next frame.
click Canvas/Helps/Lantern
expect pref LANTERN_ACTIVE 1
expect pref NUMBER_LANTERN 3
frames 1
expect pref LANTERN_ACTIVE 0
expect pref NUMBER_LANTERN 2
expect pref LANTERN_IS_ACTIVATED 1
expect text Canvas/Helps/Lantern/Badge/Count 2
expect active Canvas/Helps/Lantern/Clock true
expect active Level05/Player/Lantern true
expect active Level05/Player/FlashLights false
expect active Level05/Player/BigLight false
expect sound continue acClick
expect sound continue acLinterna
expect event USE_LANTERN_14
print events
print sounds

# While the lantern burns, its own button is draining and the lights-on button is locked.
frames 1
expect active Canvas/Helps/Light/Clock true
click Canvas/Helps/Lantern
click Canvas/Helps/Light
frames 1
expect pref LANTERN_ACTIVE 0
expect pref NUMBER_LANTERN 2
expect pref LIGHTS_ON_ACTIVE absent
expect pref NUMBER_LIGHTS_ON 3

# The lantern's 10 seconds: still lit just before their end.
seconds 9.8
expect pref LANTERN_IS_ACTIVATED 1
expect active Level05/Player/Lantern true
# Then both light flags go back to 0 and the small lights return.
seconds 0.3
expect pref LANTERN_IS_ACTIVATED 0
expect pref LIGHTS_ON_IS_ACTIVATED 0
expect active Level05/Player/Lantern false
expect active Level05/Player/BigLight false
expect active Level05/Player/FlashLights true
expect pref LIGHTS_OFF 1
expect pref NUMBER_LANTERN 2
expect no-event USE_LANTERN_14
