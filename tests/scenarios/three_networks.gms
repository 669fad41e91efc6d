# args: --keep-log --set ads.interstitialsOnlyAtLevelEnds=false --set ads.rewardedCountsAsInterstitial=false --set ads.pacingStartsAtLaunch=false
# The ad flows with the three networks of the start-up scene's adapter list (the in-house
# network, AdMob and Unity Ads) over the sandbox SDKs, headless: a banner on the menu, a
# paced AdMob interstitial when a level is entered, rewarded videos for a help (granted when
# earned, not when skipped, handed on from AdMob to Unity Ads), and the pacing between levels.
clock set 1704067200
pref set Tutorial_ON 1
http answer get_app_cliente tests/scenarios/answers/three_networks.txt
http fail get_campanas_cliente "Couldn't connect to server"
start
frames 1
seconds 0.3
expect scene Splash
print ads adapters
print ads waterfalls

# The menu shows banners: the banner waterfall starts at AdMob, whose test banner loads. The
# menu asks every network for a rewarded video; AdMob's and Unity's test videos load.
expect log "aaa PubliController-290: Cargando Banner 0"
expect log "aaa: Banner Admob-> HandleOnAdLoadedBanner event received"
expect log "aaa PubliController-98: Incentivado Cargado: Admob"
expect log "aaa: Inter UnityAds-> OnUnityAdsReady event received: rewardedVideo"
expect sdk admob "banner.load ca-app-pub-3940256099942544/6300978111"
expect sdk unity "load rewardedVideo"
print sdk admob
print sdk unity
print log

# Level 1: the game scene hides every banner and, as the first interstitial of the run, asks
# AdMob for its test interstitial, which the user closes.
sdk admob interstitial user close
click Canvas/Play
frames 3
expect scene NewGame
expect sdk admob "banner.destroy ca-app-pub-3940256099942544/6300978111"
expect sdk unity "banner.hide destroy=false"
expect sdk admob "interstitial.show ca-app-pub-3940256099942544/1033173712"
expect sdk admob "interstitial.load ca-app-pub-3940256099942544/1033173712"
expect log "aaa TaAdmobController-122: Mostrando inter Admob"
expect log "aaa PubliController-94: Interstitial Abierto: Admob"
expect log "aaa: Inter Admob-> HandleAdClosed event received"
expect event SHOW_INTER
print sdk admob
print sdk unity
print log
print events

# No hide-ghosts help left: the button offers the rewarded video. AdMob shows its test video
# and the user skips it: no reward, no help.
pref set NUMBER_HIDE_GHOST 0
frames 1
expect field Canvas/Helps/Ghosts ButtonAction.incentivadoEnabled true
sdk admob rewarded user skip
click Canvas/Helps/Ghosts
expect active Canvas/AdPanel true
click Canvas/AdPanel/Box/Watch
frames 2
expect sdk admob "rewarded.show ca-app-pub-3940256099942544/5224354917"
expect log "aaa Incentivado de Admob está listo => Mostrando"
expect log "HandleRewardedAdClosed event received"
print sdk admob
print log
expect pref NUMBER_HIDE_GHOST 0
expect no-event AD_GHOST_1
print active Canvas/AdPanel

# The panel waits. Asked again, AdMob has no video left: it starts loading one and hands the
# request to Unity Ads, whose test video the user skips too.
sdk unity rewardedVideo user skip
click Canvas/AdPanel/Box/Watch
frames 2
expect log "aaa Incentivado de Admob NO está listo"
expect log "aaa: Lanzando Incentivado Unity"
expect log "aaa: Inter UnityAds-> OnUnityAdsDidStart event received: rewardedVideo"
expect log "aaa: Unity Incentivado => Skipped by user."
expect sdk unity "show rewardedVideo"
print sdk unity
print log
expect pref NUMBER_HIDE_GHOST 0
expect no-event AD_GHOST_1

# Third time: AdMob's new video has loaded; watched to its end it pays the help.
sdk admob rewarded user earn
click Canvas/AdPanel/Box/Watch
frames 2
expect log "aaa Incentivado de Admob está listo => Mostrando"
expect log "aaa PubliController-88: Dar recompensa: Admob"
print log
expect pref NUMBER_HIDE_GHOST 1
expect active Canvas/AdPanel false
expect event AD_GHOST_1
print events

# With AdMob out of videos, the waterfall reaches Unity Ads, whose video watched to its end pays.
sdk admob rewarded nofill
sdk unity rewardedVideo user earn
call type:PubliController PubliController.cargarIncentivado
frames 2
expect log "HandleRewardedAdFailedToLoad event received with message: No fill"
expect log "aaa: Inter UnityAds-> OnUnityAdsReady event received: rewardedVideo"
print log
pref set NUMBER_HIDE_GHOST 0
frames 1
click Canvas/Helps/Ghosts
expect active Canvas/AdPanel true
click Canvas/AdPanel/Box/Watch
frames 2
expect log "aaa Incentivado de Admob NO está listo"
expect log "aaa PubliController-88: Dar recompensa: Unity"
print log
expect pref NUMBER_HIDE_GHOST 1
expect active Canvas/AdPanel false
# Unity Ads reports a rewarded video's start as an interstitial opening.
expect event SHOW_INTER
print events

# Level 1 walked to its exit and on to level 2, some seconds after the first interstitial:
# the pacing list's first gap (30 s) has not passed, so no interstitial is shown.
axis 0 1
seconds 2.3
axis 0 0
seconds 2.1
expect active Canvas/LevelCompletedMenu true
click Canvas/LevelCompletedMenu/Box/Next
frames 3
expect scene NewGame
expect text Canvas/TopBar/Level "LEVEL 2"
expect log "aaa11: Cargando Inter 0"
print log
expect no-event SHOW_INTER
print events

# 46 seconds later (the second gap is 45 s) the level is lost and played again: AdMob's
# interstitial shows once more.
clock advance 46
call "Game Manager" GameManager.gameOver true
frames 2
click Canvas/LevelFailedMenu/Box/Retry
frames 3
expect scene NewGame
expect log "aaa TaAdmobController-122: Mostrando inter Admob"
expect log "aaa PubliController-94: Interstitial Abierto: Admob"
expect log "aaa: Inter Admob-> HandleAdClosed event received"
expect event SHOW_INTER
print ads pacing
