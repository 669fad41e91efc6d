# Buttons, the pointer, keys and the joystick on the demo scene.
load Demo
expect field Ball Animator.state Idle

# A click as a user makes it: the grey button is not interactable.
click Canvas/LockedButton
expect field Ball Animator.state Idle
click Canvas/BounceButton
expect field Ball Animator.state Bounce

# Through the pointer: press and release on the same button.
call Ball Animator.SetTrigger Idle
pointer down 540 1700
frames 1
pointer up 560 1710
frames 1
expect field Ball Animator.state Bounce

# Released somewhere else, the press clicks nothing.
set Ball Animator.state Idle
pointer down 540 1700
frames 1
pointer up 100 100
frames 1
expect field Ball Animator.state Idle

# Greyed out at run time, the blue button ignores clicks too; back on, it takes them.
set Canvas/BounceButton Button.interactable false
click Canvas/BounceButton
expect field Ball Animator.state Idle
set Canvas/BounceButton Button.interactable true
click Canvas/BounceButton
expect field Ball Animator.state Bounce

# Nothing in the demo reads keys or the stick; these show the forms.
key Space press
frames 2
key Escape down
frames 1
key Escape up
axis 1 0
frames 1
axis 0 0
print scene
