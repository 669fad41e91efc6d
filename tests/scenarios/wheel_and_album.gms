# From the menu to the wheel and the album: a ticket spin, a coin spin, a complete page's
# costume put on, and the next level's character wearing it.

clock set 1704067200
pref set Tutorial_ON 1
# The first collection is complete: its stickers were won in an earlier run.
pref set Amount_Stick_0_0 1
pref set Amount_Stick_0_1 2
pref set Amount_Stick_0_2 1
start
seconds 0.5
expect scene Splash
expect pref FREE_WHEEL_TICKETS 1
expect active Canvas/Wheel/Badge true
expect active Canvas/Album/Badge false

# The wheel: the free ticket spins it; the prize is granted at the stop and shown 2 s later.
click Canvas/Wheel
frames 2
expect scene WheelFortune
expect text Canvas/FreeButton/Label "x1 Free"
expect text Canvas/MoneyButton/Price " "
click Canvas/FreeButton
expect pref FREE_WHEEL_TICKETS 0
expect field Canvas/Wheel SpinWheel.spinning true
seconds 10.5
expect field Canvas/Wheel SpinWheel.spinning false
expect active Canvas/PrizePanel true
expect sound continue acGanarItemRuleta
click Canvas/PrizePanel/Box/Close
expect active Canvas/PrizePanel false
frames 1
expect text Canvas/FreeButton/Label "x0 Free"

# A hundred coins buy a spin.
pref set coins 100
frames 1
expect text Canvas/MoneyButton/Price 100
expect text Canvas/Coins/Amount 100
click Canvas/MoneyButton
expect pref coins 0
expect field WheelManager FortuneWheelSceneManager.spiningByMoney true
seconds 10.5
expect field WheelManager FortuneWheelSceneManager.spiningByMoney false
expect active Canvas/PrizePanel true
click Canvas/PrizePanel/Box/Close

# The album: the complete page puts its costume on.
click Canvas/Album
frames 2
expect scene StickersCollection
expect text Canvas/Pages/Page0/Title "Pyjama party"
expect field Canvas/Pages/Page0 PageCollectionsManager.numberItemsCollected 3
expect field PreviewKid ClothesManager.costumeIndex 1
click Canvas/Pages/Page0/Wear
expect pref Costume 1
frames 1
expect active Canvas/Pages/Page0/Wear/Tick true
click Canvas/Right
expect field Canvas/Pages PaginableScroll.index 1
expect field PreviewKid ClothesManager.costumeIndex 2
expect active PreviewKid/WizardHat true
seconds 3
expect field Canvas/Pages PaginableScroll.ismoving false

# Back to the wheel, back to the menu, and into a level wearing the pyjamas.
click Canvas/Back
frames 2
expect scene WheelFortune
click Canvas/Back
frames 2
expect scene Splash
click Canvas/Play
frames 2
expect scene NewGame
expect field tag:Player ShapeRenderer.sprite costumes/look_pyjama
expect field tag:Player ClothesManager.costumeIndex 1
