# Level 7: stepping on the plate sends the block along its channel onto the switch, which
# turns the laser off (and its hum with it); the block comes home, and the way to the exit is open.
start
seconds 1
pref set level 6
load NewGame
seconds 0.5
expect active Level17/Laser_3_4 true
expect sound loop acLaser
move tag:Player 2 -6
seconds 1.2
expect active Level17/Laser_3_4 false
expect sound continue acPuertaInicial
expect sound stop acLaser
seconds 2
expect position Level17/Block_8_1 1 0 -8
expect sound continue acPuertaFinal
axis 1 0
seconds 0.55
axis 0 1
seconds 2
seconds 2.5
expect active Canvas/LevelCompletedMenu true
