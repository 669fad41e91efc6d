# The demo scene as it loads, and the ball's run down the chute into the goal.
load Demo
expect scene Demo
expect exists Ball true
expect exists Nothing false
expect active Canvas/Hint false
expect active Canvas/BounceButton/Label true
expect text Canvas/Title "Ghost Maze demo"
expect text Canvas/BounceButton Bounce
expect field Ball SplineFollower.mode PingPong
expect field Ball SplineFollower.traversalTime 2
expect field Ball>SplineFollower.path SplinePath.smooth false
expect field tag:Player ShapeRenderer.shape Character
expect field type:Joystick Joystick.radius 120
expect position Ball 0 0 4

# One traversal takes two seconds of game time; PingPong turns back at the goal.
seconds 1
expect position Ball 0 0 0
seconds 1
expect position Ball 0 0 -4
seconds 0.5
expect position Ball 0 0 -2

# Switched off, it stays where it is put.
set Ball SplineFollower.running false
move Ball 1.5 -4
frames 10
expect position Ball 1.5 0 -4
move Ball to Goal
expect position Ball 0 0 -4
print position Ball
