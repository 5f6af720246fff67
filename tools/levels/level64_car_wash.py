"""Car wash: the doll is strapped in a car wash between two spinning brushes, by its chest to one side
and by its wrist to the other; pull it until a strap snaps, and that side's brush rolls in and
scrubs it to pieces."""
import kit
import outdoor_props
from solution import Solution


def build():
    lv = kit.Level("Car wash", "#8d9aa6", "#dcebf6", camera=kit.framed(-2.2, 2.2, 0, 3.5),
                   hazard="a blue car-wash portal spraying water, a tall striped brush spinning either side; two straps "
                          "hold the doll in the middle, one round its chest from the right, one round its wrist from "
                          "the left",
                   components="`BrushesController` on the wash bay (two tethers, 1000 N each: the chest's is the right "
                              "brush's joint, the wrist's the left's): the brush whose strap gave rolls in beside the doll "
                              "(its `Tween`), each at most once whatever the order; its bristles' "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume (soapy blue, break after 0.2 s with a "
                              "push) scrubs the doll, `LevelManager`",
                   won="pull the doll up by its hips until the chest strap snaps (the arm gives, so the wrist's holds); "
                       "the right brush rolls in")
    spot = [0.0, 0, 0]
    chest = outdoor_props.bone_at(spot, "Spine1")
    hand = outdoor_props.bone_at(spot, "RightHand")
    solid, rest = outdoor_props.car_wash([0, 0, 0.6], spot, chest, hand)
    lv.hazard(*solid)
    lv.add(*rest)
    lv.add(kit.embers("Suds", [0, 1.2, 0], "#e8f4ff", active=False, burst=60))
    lv.doll(spot)
    lv.finish("suds")
    lv.solution = Solution("Car wash: pull the doll up until its chest strap snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [0.0, 1.0, 0], distance=1.8, seconds=1.5)
    return lv
