# args: --keep-log
# The start-up scene starts the app-events SDK and gathers the device's identity; an SDK
# that fails to start is logged and the game goes on to the menu, its events still sent.
sdk appevents init fail
device profile androidId 5f2c9a0e11d3b7a4
start
expect sdk appevents init
expect log "aaa TaAnalyticaController-65: ID Teléfono->5f2c9a0e11d3b7a4"
print sdk appevents
frames 1
expect log "Failed to Initialize the Facebook SDK"
print sdk appevents
seconds 0.3
expect scene Splash
# The SDK's own screens stop game time while they cover the game.
sdk appevents screen cover
frames 2
sdk appevents screen uncover
seconds 0.1
expect scene Splash
