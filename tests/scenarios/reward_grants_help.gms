# args: --keep-log
# No lantern left on dark level 14: once a rewarded video has loaded the lantern button offers
# one; pressing it pauses the game under the video panel, and the reward adds one lantern
# and resumes the game.
clock set 1704067200
pref set Tutorial_ON 1
pref set level 13
start
seconds 0.3
# After the first run (which gives 3 of each help), before the level starts.
pref set NUMBER_LANTERN 0
click Canvas/Play
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 14"
expect event LEVEL_START_14
print events
print log

# No lantern and no video: the badge reads 0 and a press does nothing.
expect text Canvas/Helps/Lantern/Badge/Count 0
expect field Canvas/Helps/Lantern ButtonAction.incentivadoEnabled false
click Canvas/Helps/Lantern
frames 1
expect active Canvas/AdPanel false
expect active JoystickCanvas true
expect pref LANTERN_ACTIVE absent
expect pref NUMBER_LANTERN 0

# AdMob reports a loaded rewarded video: every help button may now offer one.
call type:PubliController PubliController.IncentivadoCargado Admob
expect pref INCENTIVADO_CARGADO 1
expect log "aaa PubliController-98: Incentivado Cargado: Admob"
expect log "aaa Coinscontroller-24: activarBotonRecompensa(): Admob"
print log
expect field Canvas/Helps/Lantern ButtonAction.incentivadoEnabled true
expect field Canvas/Helps/Light ButtonAction.incentivadoEnabled true
expect field Canvas/Helps/Ghosts ButtonAction.incentivadoEnabled true
expect field Canvas/Helps/Time ButtonAction.incentivadoEnabled true
frames 1
# The empty badge offers the video; a button with helps left still shows its count.
expect text Canvas/Helps/Lantern/Badge/Count ""
expect text Canvas/Helps/Light/Badge/Count 3

# The press: the video panel over a paused game; no help is spent.
click Canvas/Helps/Lantern
expect active Canvas/AdPanel true
expect text Canvas/AdPanel/Box/Title "No helps left"
expect field "Game Manager" GameManager.actionAdPressed LANTERN
expect active JoystickCanvas false
expect field tag:Player PlayerController.canMove false
expect field tag:Cop CopController.isOnPause true
expect field tag:Cop SplineFollower.running false
seconds 1
expect active Canvas/AdPanel true
expect field tag:Player PlayerController.canMove false
expect pref NUMBER_LANTERN 0
expect pref LANTERN_ACTIVE absent

# The reward: one lantern more, the panel gone, the game running again.
call type:PubliController PubliController.RecompensaIncentivado Admob
expect log "aaa PubliController-88: Dar recompensa: Admob"
expect active Canvas/AdPanel false
expect pref NUMBER_LANTERN 1
expect active JoystickCanvas true
expect field tag:Player PlayerController.canMove true
expect field tag:Cop CopController.isOnPause false
expect field tag:Cop SplineFollower.running true
expect event AD_LANTERN_14
print events
print log
frames 1
expect text Canvas/Helps/Lantern/Badge/Count 1

# The lantern bought with the video is spent like any other.
click Canvas/Helps/Lantern
frames 1
expect pref NUMBER_LANTERN 0
expect pref LANTERN_IS_ACTIVATED 1
expect active Level05/Player/Lantern true
expect event USE_LANTERN_14
print events
# The video is still loaded, so the empty lantern offers the next one.
frames 1
expect text Canvas/Helps/Lantern/Badge/Count ""

# Turning a video down: "No, thanks" closes the panel and resumes, with nothing granted.
pref set NUMBER_HIDE_GHOST 0
frames 1
click Canvas/Helps/Ghosts
expect active Canvas/AdPanel true
expect field "Game Manager" GameManager.actionAdPressed HIDE_GHOST
expect active JoystickCanvas false
click Canvas/AdPanel/Box/Close
frames 1
expect active Canvas/AdPanel false
expect active JoystickCanvas true
expect field tag:Player PlayerController.canMove true
expect pref NUMBER_HIDE_GHOST 0
expect no-event AD_GHOST_14
