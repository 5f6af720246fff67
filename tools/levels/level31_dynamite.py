"""Dynamite: a mine cart with a burning torch on the rails before a bundle of dynamite; the doll dropped in the cart sets it rolling, the torch lights the fuse and the blast throws the doll out."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Dynamite", "#b7a58e", "#e9dcc8", camera=kit.framed(-2.3, 2.25, 0, 2.7),
                   hazard="a bundle of dynamite on a crate at the end of a mine track, and a mine cart with a burning "
                          "torch on its front; the doll stands beside the track",
                   components="`DestroyWithDragRagdoll` in the cart's tub sets it rolling half a second after the doll "
                              "lands in it; its torch is a \"breaker\" and `DynamiteController` lights the fuse when it "
                              "arrives; the spark runs down the fuse in 1.2 s (a clip) and calls `blastBomb` of the fuse's "
                              "`bomb`, which breaks every part within 2.6 m, `LevelManager` (the dynamite and its crate "
                              "shatter with the win)",
                   won="drop the doll into the mine cart")
    spot = [-1.85, 0.0, 0]
    rails, cart, tub = props.mine_cart([-0.75, 0, 0.05], drive=1.05)
    lv.add(rails, tub)
    dynamite, boom = props.dynamite([1.75, 0, 0.05])
    lv.hazard(cart, *dynamite)
    lv.add(boom, kit.embers("Dust", [0.6, 1.0, 0], "#c9a27a", active=False, burst=50))
    lv.doll(spot)
    lv.finish("dust")
    props.breakable(lv, "dynamite", "dynamitecrate")
    lv.solution = Solution("Dynamite: drop the doll into the mine cart.", lv.camera).drag_part(
        spot, [-0.7, 2.2, 0], hold=1.2).wait_for("the cart rolls into the dynamite and the fuse burns down", 3.0)
    return lv
