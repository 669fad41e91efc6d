# The engine demo: a ball runs down a chute into the green goal, and a button on the
# canvas makes it bounce. Run with: build/ghostmaze --headless --script content/demo.gms
load Demo
print scene
print text Canvas/Title
print position Ball

# Two seconds take the ball the length of the chute; stop it in the goal.
seconds 1
print position Ball
seconds 1
print position Ball
set Ball SplineFollower.running false
expect position Ball 0 0 -4

# The blue button sets the ball's animation; the grey one is not interactable.
get Ball Animator.state
click Canvas/BounceButton
get Ball Animator.state
click Canvas/LockedButton
get Ball Animator.state

# The same click through the pointer, in canvas coordinates.
set Ball Animator.state Idle
pointer down 540 1700
pointer up 540 1700
frames 1
get tag:Player Animator.state

# Paths can follow reference fields: the ball's follower walks the chute.
get Ball>SplineFollower.path SplinePath.points
print active Canvas/Hint
print text Canvas/BounceButton
