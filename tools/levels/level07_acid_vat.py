"""Acid vat: a vat of bubbling green acid; the doll dropped in fizzes green and falls apart."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Acid vat", "#a9c7b0", "#e2f0e6", camera=kit.framed(-1.75, 1.95, 0, 2.7, pitch=25),
                   hazard="a vat of bubbling green acid",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to acid green, break after 1 s, fizz), "
                              "`LevelManager`; a lab bench behind with flasks of sloshing brew (`Liquid`)",
                   won="drop the doll into the acid")
    spot = [-1.3, 0.0, 0]
    vat, bubbles = props.acid_vat([0.9, 0, 0.1])
    lv.hazard(vat)
    lv.add(bubbles, kit.embers("Fizz", [0.9, 1.2, 0.1], "#e4ffd0", active=False, burst=70),
           kit.fading_hazard("Acid Fumes", [0.9, 1.4, 0.1], [1.4, 0.8, 1.4], [0.3, 0.75, 0.15, 1.0], extra_objects=["fizz"],
                             break_after=1.0, sound_clip="splash"))
    lv.add(props.lab_bench([-0.35, 0, 1.3], brews=("#86ff3c", "#ffd23a", "#b6ff8a")))
    lv.doll(spot)
    lv.finish("fizz")
    lv.solution = Solution("Acid vat: drop the doll into the acid.", lv.camera).drag_part(spot, [0.9, 2.5, 0.1])
    return lv
