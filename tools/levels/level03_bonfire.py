"""Bonfire: a fire of crossed logs; the doll is carried into the flames from the right."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Bonfire", "#caa57a", "#f1d3b3", camera=kit.framed(-1.6, 1.75, 0, 2.6),
                   hazard="a fire of crossed logs",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to soot, break after 1 s, blaze), "
                              "`LevelManager`; a beach ball the doll can knock about, back in its place every 6 s "
                              "(`ResetGameObject`)",
                   won="carry the doll into the flames and let go")
    spot = [1.3, 0.0, 0]
    fire = [-0.6, 0, 0]
    logs, flames = props.bonfire(fire)
    lv.hazard(logs)
    lv.add(flames, kit.embers("Blaze", [-0.6, 0.4, 0], "#ffe070", active=False, burst=80, glow=True),
           kit.fading_hazard("Fire Heat", [-0.6, 0.8, 0], [1.3, 1.2, 1.2], [0.1, 0.08, 0.07, 1.0], extra_objects=["blaze"],
                             break_after=1.0))
    lv.add(props.beach_ball([0.5, 0.25, 0.8]))
    lv.doll(spot)
    lv.finish("blaze")
    lv.solution = Solution("Bonfire: carry the doll into the flames.", lv.camera).drag_part(spot, [-0.6, 2.2, 0])
    return lv
