# The in-house network's pages from the real sample backend: run by against_backend.sh, which
# starts the backend and points the game at it. AdMob and Unity Ads have nothing to show, so
# every waterfall ends at the in-house network.
sdk admob banner nofill
sdk admob interstitial nofill
sdk admob rewarded nofill
sdk unity banner nofill
sdk unity video nofill
sdk unity rewardedVideo nofill
clock set 1704067200
pref set Tutorial_ON 1
start
frames 1
http wait paused
seconds 1
http wait
expect scene Splash
expect log "aaa TaNuestraController-70: https://127.0.0.1:"

# The menu's banner: the first campaign's strip at the bottom, loaded from the backend.
print pages
expect log "auxConBanner mostrarBanner 0"
expect log "aaa TaNuestraController-207: CallOnLoaded[https://127.0.0.1:"
expect log "aaa TaNuestraController-193: CallFromJS[ua="
expect field TaNuestraController TaNuestraController.indiceCampanya 1
print log

# The privacy page from the menu, closed by its button.
click Canvas/Privacy
http wait
print pages
expect log "aaa TaNuestraController-387: CallOnLoaded[https://127.0.0.1:"
print log
click TaNuestraController/Interstitial/Close
frames 1
expect exists TaNuestraController/Interstitial/Frame/WebViewObject false
expect active TaNuestraController/Interstitial false

# A level: the paced interstitial is the next campaign's page (two campaigns here: back to the first).
click Canvas/Play
frames 3
expect scene NewGame
http wait
print pages
expect log "aaa TaNuestraController-357: https://127.0.0.1:"
expect log "aaa TaNuestraController-387: CallOnLoaded[https://127.0.0.1:"
expect field TaNuestraController TaNuestraController.indiceCampanya 0
print log
key Escape press
frames 2
expect exists TaNuestraController/Interstitial/Frame/WebViewObject false
expect log "bbb: Inter cerrado: Nuestra"

# No help left: the rewarded page counts down from 15; its close button does nothing until
# the countdown ends, then closes the page and gives the help. (The waterfall stops at Unity
# Ads, which has no video ready, so the in-house page is asked for directly.)
pref set NUMBER_HIDE_GHOST 0
frames 1
click Canvas/Helps/Ghosts
expect active Canvas/AdPanel true
# The countdown counts whole seconds of the wall clock: start it on a whole second, whatever
# the real requests before took.
clock set 1704067203
call TaNuestraController TaNuestraController.mostrarIncentivado 0
frames 1
http wait paused
print pages
expect log "aaa TaNuestraController-399: https://127.0.0.1:"
expect log "aaa: empezando=> 1704067"
expect active TaNuestraController/Rewarded true
print log
clock advance 10
frames 1
expect text TaNuestraController/Rewarded/Close/Countdown/Label 5
click TaNuestraController/Rewarded/Close
frames 1
expect active TaNuestraController/Rewarded true
expect pref NUMBER_HIDE_GHOST 0
clock advance 6
frames 1
expect log "aaa: TIEMPO!!!! "
click TaNuestraController/Rewarded/Close
frames 1
expect active TaNuestraController/Rewarded false
expect log "aaa PubliController-88: Dar recompensa: Nuestra"
expect pref NUMBER_HIDE_GHOST 1
expect active Canvas/AdPanel false
print log

# The backend goes away: a campaign page that cannot be had gives way to the game's own
# default page.
clock advance 250
http fail puzzle_inter.html "Couldn't connect to server"
load NewGame
frames 3
http wait
frames 1
print pages
expect log "aaa TaNuestraController-357: https://127.0.0.1:"
expect log "aaa TaNuestraController-379:2 CallOnError[Couldn't connect to server]"
expect log "aaa TaNuestraController-387: CallOnLoaded[file://"
print log

# The page's own close button closes it through the page's message function, as the frame's
# close button does.
web message TaNuestraController/Interstitial/Frame/WebViewObject "close r-puzzle-inter"
frames 1
expect exists TaNuestraController/Interstitial/Frame/WebViewObject false
expect active TaNuestraController/Interstitial false
expect log "bbb: Inter cerrado: Nuestra"
