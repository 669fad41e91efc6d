# The grown-up's gate before what leaves the game, as the game ships, on a Spanish device:
# closing it or a tap beside its buttons lets nothing through, the menu behind it stays, and
# no banner shows while it asks.
device language Spanish
device profile country MX
http answer get_app_cliente tests/scenarios/answers/get_app_cliente.txt
pref set Tutorial_ON 1
start
frames 1
http wait paused
seconds 0.3
expect scene Splash
expect sdk admob "banner.load"
print sdk admob

click Canvas/Share
frames 1
expect active ParentalGate/Panel true
expect sdk admob "banner.destroy"
print sdk admob
expect text ParentalGate/Panel/Box/Title "Para adultos"
expect text ParentalGate/Panel/Box/Close/Label "Cerrar"
# The wheel's button lies under the gate's card: the tap stays on the card.
pointer down 232 855
frames 1
pointer up 232 855
frames 2
expect scene Splash
expect active ParentalGate/Panel true
click ParentalGate/Panel/Box/Close
frames 1
expect active ParentalGate/Panel false
expect sdk admob "banner.load"
expect text Canvas/Toast/Label ""

click Canvas/Rate
expect active ParentalGate/Panel true
click ParentalGate/Panel/Box/Close
click Canvas/MoreApps
expect active ParentalGate/Panel true
click ParentalGate/Panel/Box/Close
expect active TaNuestraController/Interstitial false
