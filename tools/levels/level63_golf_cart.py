"""Golf cart: the doll stands on a putting green, tied by a rope to the bumper of a parked golf cart;
pull the doll away until the rope snaps, and the cart drives off across the green into it."""
import kit
import outdoor_props
from solution import Solution


def build():
    lv = kit.Level("Golf cart", "#6fbb58", "#d6ecff", camera=kit.framed(-2.6, 2.6, 0, 2.8),
                   hazard="a white golf cart with a green canopy and a bag of clubs, parked by a putting green with its "
                          "red flag; a rope runs from the cart's bumper to the doll's chest",
                   components="`GolfController` on the cart's tow hook (the doll's tether, 1000 N, round its chest): the "
                              "snap hides the hint and plays the cart's \"GolfCarMove\" (it lurches off across the green, "
                              "dust flying, its motor whining); its bumper's `BreakRagdollWithTimeForceAndChangeColor` "
                              "volume (red, break after 0.12 s with a push) runs the doll down; 3 s on, the dust and the "
                              "bumper's volume go and the flag stays, `LevelManager`",
                   won="pull the doll away to the right by its hips until the rope snaps, and keep it in the cart's way")
    spot = [0.2, 0, 0]
    chest = [spot[0], 1.25, 0]
    cart, green = outdoor_props.golf_cart([-1.45, 0, 0], chest, [2.2, 0, 1.1])
    lv.add(*green)
    lv.hazard(cart)
    lv.add(kit.embers("Divots", [1.4, 0.8, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("divots")
    lv.solution = Solution("Golf cart: pull the doll away until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.98, 0.2, 0], distance=1.4, seconds=2.0)
    return lv
