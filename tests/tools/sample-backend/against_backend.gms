# The ad library against the real sample backend: run by against_backend.sh, which starts
# the backend and points the game at it.
start
frames 1
# The answer arrives before the next frame: the menu is not open yet.
http wait paused
expect scene startup
expect log "aaa PubliController-1: Start()"
expect log "aaa PubliController: Configuración leída: 4 ubicaciones"
expect log "aaa PubliController: Ubicación aplicada: Interstitial-2 (Interstitial)"
seconds 1
# The menu's request for rewarded videos reaches the initialised networks.
expect log "aaa PubliController-98: Incentivado Cargado: Nuestra"
print ads waterfalls
print ads pacing
expect scene Splash
print log
load NewGame
frames 2
expect log "aaa11: Cargando Inter 0"
expect log "aaa TaAdmobController-122: Mostrando inter Admob"
expect log "aaa PubliController-94: Interstitial Abierto: Admob"
print log
# AdMob, first in the waterfall, has the video the menu asked for: headless, it is watched to
# its reward.
call "Game Manager" GameManager.showIncentivatedAd
frames 2
expect log "aaa Incentivado de Admob está listo => Mostrando"
expect log "aaa PubliController-88: Dar recompensa: Admob"
expect event SHOW_INCENTIVADO
