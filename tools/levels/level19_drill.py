"""Drill: a giant drill stands with its bit spinning; the doll carried into the bit reddens, slumps
and is torn apart."""
import gadget_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Drill", "#c9b79c", "#e9dcc6", camera=kit.framed(-2.35, 1.7, 0, 2.0),
                   hazard="a giant cordless drill on its battery, its long bit spinning towards the doll",
                   components="`DrillController` on the bit (fade to red, dying animation, break after 0.6 s with a "
                              "push), `BreakRagdollWithTimeForceAndChangeColor` as the bit's switch for the shavings, "
                              "sparks and camera shake, `Tween` (the bit), `RotateObj` (the wall's gears), "
                              "`LevelManager`",
                   won="carry the doll by the hips into the spinning bit")
    spot = [-1.85, 0.0, 0]
    drill_at = [0.9, 0, 0]
    bit = [round(drill_at[0] + gadget_props.DRILL_CHUCK - gadget_props.DRILL_BIT / 2, 3), gadget_props.DRILL_AXIS, 0]
    lv.hazard(*gadget_props.drill(drill_at, break_after=0.6, push=3.0, effects=["shavings", "sparks", "jolt"]))
    shavings = kit.embers("Shavings", bit, "#c9d0d8", active=False, burst=50, sprite="Disc")
    sparks = kit.embers("Sparks", bit, "#ffd23a", active=False, burst=40, glow=True)
    # Chips and sparks spray from the bit and fall.
    shavings["components"][0].update({"gravityModifier": 1.0, "startSpeed": 3.0})
    sparks["components"][0].update({"gravityModifier": 0.6, "startSpeed": 2.5})
    scraps = kit.embers("Scraps", bit, "#d63a3a", active=False, burst=60, sprite="Disc")
    lv.add(shavings, sparks, scraps, gadget_props.camera_jolt("jolt"), gadget_props.gears([-1.0, 2.5, 3.68]))
    lv.doll(spot)
    lv.finish("scraps")
    lv.solution = Solution("Drill: carry the doll into the bit.", lv.camera).drag_part(spot, bit, duration=1.5,
                                                                                        hold=1.5)
    return lv
