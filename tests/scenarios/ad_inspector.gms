# QA's mediation inspector: F2 opens it over the menu and closes it again, its close button
# closes it too, and reading it changes nothing of the ads.
clock set 1704067200
pref set Tutorial_ON 1
http answer get_app_cliente tests/scenarios/answers/three_networks.txt
http fail get_campanas_cliente "Couldn't connect to server"
start
frames 1
seconds 0.3
expect scene Splash
expect exists AdInspector/Canvas false
print ads cascades
print ads inspector

key F2 press
frames 2
expect active AdInspector/Canvas true
expect active AdInspector/Canvas/Close true
seconds 1
key F2 press
frames 2
expect exists AdInspector/Canvas false

key F2 press
frames 2
expect active AdInspector/Canvas true
click AdInspector/Canvas/Close
frames 1
expect exists AdInspector/Canvas false
expect scene Splash
print ads cascades
print ads inspector
