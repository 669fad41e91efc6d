# args: --set parentalGate.enabled=false
# With the gate switched off in the build settings, Share is the written flow: the link is
# copied and the toast says so at once.
pref set Tutorial_ON 1
start
seconds 0.3
expect scene Splash
click Canvas/Share
expect active ParentalGate/Panel false
frames 1
expect text Canvas/Toast/Label "Link copied"
