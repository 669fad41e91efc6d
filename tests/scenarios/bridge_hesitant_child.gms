# A hesitant child at each plank bridge (levels 8, 26, 37 and 40): a light push up that stops
# at the bridge's edge or on it, a pause of 1.5 s, then a full push. The bridge falls only
# behind a child who is crossing it, so the child gets across; the hole it leaves is a trap
# to fall into, never a wall to be stuck against.
start
seconds 1

# Level 8: straight over the bridge and through the crumbling wall to the stairs.
pref set level 7
load NewGame
seconds 0.5
axis 0 0.35
seconds 1.1
axis 0 0
seconds 1.5
expect field Level18/Planks_6_4/PlankB Animator.state Idle
axis 0 1
seconds 3
axis 0 0
expect field Level18/Planks_6_4/PlankB Animator.state Fall
seconds 2.5
expect active Canvas/LevelCompletedMenu true

# Level 26: the key first, then the bridge, the ghost's row and the bars.
pref set level 25
load NewGame
seconds 0.5
move tag:Player 1 -7
frames 2
move tag:Player 4 -7
# Waits for the ghost to pass, then dawdles at the bridge.
seconds 2
axis 0 0.35
seconds 1.1
axis 0 0
seconds 1.5
axis 0 1
seconds 3
axis 0 0
seconds 2.5
expect active Canvas/LevelCompletedMenu true

# Level 37: the switch turns the laser off; then the bridge, dawdled on, and the stairs.
pref set level 36
load NewGame
seconds 0.5
move tag:Player 1 -6
frames 2
move tag:Player 4 -7
axis 0 0.5
seconds 1.1
axis 0 0
seconds 1.5
axis 0 1
seconds 3
axis 0 0
seconds 2.5
expect active Canvas/LevelCompletedMenu true

# Level 40: the plate first; a child who stops on the bridge is not dropped; across, the
# bridge falls behind, and stepping back into its hole ends the level.
pref set level 39
load NewGame
seconds 0.5
move tag:Player 1 -16
frames 2
move tag:Player 3 -16
axis 0 0.35
seconds 0.8
axis 0 0
seconds 1.5
expect field Level40/Planks_15_3/PlankB Animator.state Idle
axis 0 1
seconds 1
axis 0 0
seconds 2
expect active Level40/Planks_15_3/PlankB/Hole true
expect field tag:Player PlayerController.LevelFailed false
axis 0 -1
seconds 0.5
expect field tag:Player PlayerController.canMove false
expect field tag:Player Animator.state Death
seconds 3
expect active Canvas/LevelFailedMenu true
