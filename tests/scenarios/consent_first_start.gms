# args: --keep-log
# First start on a Spanish phone in Spain: once the configuration has initialised the
# networks, the consent popup asks in Spanish over the menu, lists every network with its
# privacy page, keeps the choice, and the settings open it again. The answer file is named
# from the source tree, where the scenarios run.
device profile country ES
device language Spanish
http answer get_app_cliente tests/scenarios/answers/get_app_cliente.txt
start
frames 1
http wait paused
expect log "YOQUESE: EU"
expect log "YOQUESE: ESPANA"
expect active TaGDPRPopup/Panel true
expect text TaGDPRPopup/Panel/Box/Question "¿Continuar viendo anuncios relevantes para ti?"
expect text TaGDPRPopup/Panel/Box/Links/Row0/Label "Política de anuncios de Blue Orchard"
expect text TaGDPRPopup/Panel/Box/Links/Row1/Label "Política de anuncios de Google Admob"
expect text TaGDPRPopup/Panel/Box/Links/Row2/Label "Política de anuncios de Unity Ads"
expect log "Nombrepublico: Google Admob + Ads Policy"
expect pref GDPR_Aceptado absent
expect active TaGDPRPopup/Panel/Box/CurrentChoice false

# The menu opens under the popup, which stays until the user chooses, with no banner over it.
seconds 0.3
expect scene Splash
expect active TaGDPRPopup/Panel true
expect text TaGDPRPopup/Panel/Box/Accept/Label "Aceptar"
# Undecided in Spain is no consent: AdMob's first requests ask for non-personalised ads.
expect sdk admob "interstitial.load npa=1"
expect sdk admob "rewarded.load npa=1"
print sdk admob
expect log "aaa: No hay controlador para la red Admob"

# A network's privacy page opens over the popup, from the pages host over HTTPS.
click TaGDPRPopup/Panel/Box/Links/Row1
frames 1
print pages
click TaNuestraController/Interstitial/Close
frames 1

click TaGDPRPopup/Panel/Box/Reject
frames 1
expect pref GDPR_Aceptado 2
expect active TaGDPRPopup/Panel false
# AdMob asks for non-personalised ads from now on: the menu's next banner.
print sdk admob
load Splash
frames 2
expect sdk admob "banner.load npa=1"

# The settings open the popup again, and a new choice replaces the old.
click Canvas/Settings
click Canvas/SettingsPanel/Box/AdSettings
frames 1
expect active Canvas/SettingsPanel false
expect active TaGDPRPopup/Panel true
expect text TaGDPRPopup/Panel/Box/CurrentChoice "Tu elección actual: Rechazar"
click TaGDPRPopup/Panel/Box/Accept
expect pref GDPR_Aceptado 1
click Canvas/Settings
click Canvas/SettingsPanel/Box/AdSettings
expect text TaGDPRPopup/Panel/Box/CurrentChoice "Tu elección actual: Aceptar"
