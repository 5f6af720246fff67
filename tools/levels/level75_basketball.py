"""Basketball: the doll hangs from a basketball hoop's rim by a cord of the net; pull it down until the
cord snaps and slam it onto the court."""
import house_props
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Basketball", "#e3ab6a", "#dfe9f5", camera=kit.framed(-1.9, 2.3, 0, 4.3),
                   hazard="a basketball hoop on a padded stand over a varnished court, a ball dribbling by itself; the "
                          "doll hangs from the rim by a cord of the net round its chest",
                   components="`BasketBallController` on the cord's knot (the doll's tether, 1000 N, round its chest): "
                              "the snap takes the hint away; the court is \"ground\" and the doll's parts give way to a "
                              "hit above 12 N·s (`headCollisionBreak.impactThresholdOnground`), which a slam gives and "
                              "hanging from the rim does not, `LevelManager`",
                   won="slam the doll down onto the court: a quick flick from its hips to the floor, which snaps the "
                       "cord on the way")
    lv.objects[2]["tag"] = "ground"  # the court's boards are hard
    lv.add(props.part("Court", [0.2, -0.025, 0.9], "basketball", "Court"))
    spot = [0.0, 1.1, 0]
    chest = [0.0, spot[1] + 1.25, 0]
    hoop, rope, knot = house_props.basketball_hoop([-1.0, 0, 0.65], chest)
    lv.hazard(hoop)
    lv.add(rope, knot, house_props.bouncing_ball([1.55, 0, 0.6]))
    lv.add(kit.embers("Splinters", [0, 0.3, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    kit.giving_way(lv.doll(spot), "impactThresholdOnground", 12.0)
    lv.finish("splinters", hint_height=0.4)
    lv.solution = Solution("Basketball: slam the doll down onto the court.", lv.camera).throw(
        spot, [0.3, 0.05, 0], duration=0.5)
    return lv
