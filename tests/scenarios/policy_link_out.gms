# args: --keep-log
# The privacy page opened from the settings: a link in it to another site stays out of the
# page and asks the grown-up's gate over the game; closing the gate brings the page back
# with nothing opened. A link within the page's own site stays in the page, with no gate.
http answer get_app_cliente tests/scenarios/answers/get_app_cliente.txt
pref set Tutorial_ON 1
start
frames 1
http wait paused
seconds 0.3
expect scene Splash
click Canvas/Settings
click Canvas/SettingsPanel/Box/Privacy
frames 1
print pages
expect active TaNuestraController/Interstitial true

web link TaNuestraController/Interstitial/Frame/WebViewObject https://elsewhere.example/story.html
frames 1
expect active ParentalGate/Panel true
print pages
expect log "aaa TaNuestraController: a page's link to https://elsewhere.example/story.html waits for a grown-up"
click ParentalGate/Panel/Box/Close
frames 1
expect active ParentalGate/Panel false
expect active TaNuestraController/Interstitial true
print pages

http answer ghostmaze_terms.html tests/scenarios/answers/terms_page.html
web link TaNuestraController/Interstitial/Frame/WebViewObject https://127.0.0.1:8765/qorv/htmls/ghostmaze_terms.html
http wait paused
frames 1
expect active ParentalGate/Panel false
print pages
expect active TaNuestraController/Interstitial true
expect log "aaa TaNuestraController-387: CallOnLoaded[https://127.0.0.1:8765/qorv/htmls/ghostmaze_terms.html]"
