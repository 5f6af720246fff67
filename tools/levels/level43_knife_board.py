"""Knife board: the doll stands before a knife thrower's board; tap the knife block and the knives fly."""
import kit
import machine_props
from solution import Solution


def build():
    lv = kit.Level("Knife board", "#e4d3c0", "#f6ece1", camera=kit.framed(-1.75, 2.25, 0, 2.6),
                   hazard="a knife thrower's turning target board with the doll standing before it, and a block of "
                          "knives beside it",
                   components="`KnifeController` on the knife block: a tap stops the board's turning and the knife's "
                              "wobble (`Tween`s), throws three dummy knives into the board (an `Animation` clip) and a "
                              "second later turns the big knife towards the doll's hips (`aimPoint`, also its `objectB`) and moves it there in 0.3 s; "
                              "`BreakRagdollWithTimeForceAndChangeColor` on its blade breaks the doll, fading to red, "
                              "`LevelManager`",
                   won="tap the knife block")
    spot = [-0.5, 0.0, 0]
    lv.hazard(*machine_props.knife_board([-0.5, 1.45, 0.45], [1.75, 0, 0], [-0.5, 1.0, 0]))
    lv.doll(spot)
    lv.finish("knife_sparks")
    # The hint points at the knife block, not at the doll.
    for o in lv.objects:
        if o.get("id") == "hand":
            o["position"] = [1.75, 1.05, -0.3]
    lv.solution = Solution("Knife board: tap the knife block.", lv.camera).tap([1.75, 0.75, -0.3]).wait_for(
        "the knives fly", 3.0)
    return lv
