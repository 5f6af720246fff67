"""Cannon: a fat mortar cannon; the doll dropped into its mouth sets it off, and the shell blows it
out of the barrel in pieces."""
import kit
import launcher_props
import props
from solution import Solution


def build():
    lv = kit.Level("Cannon", "#d9c7e8", "#f1e8f7", camera=kit.framed(-1.9, 2.2, 0, 3.7),
                   hazard="a fat mortar cannon on a wheeled carriage, its mouth open to the sky",
                   components="`CannonController` in the bore (a part of the doll entering its mouth presses the red button, "
                              "swells the barrel and fires); the shell is a `bomb` that blows up on the doll (breaks the "
                              "parts within 1.1 m, throws them), `LevelManager`",
                   won="carry the doll by the head over the cannon and lower its feet into the mouth")
    spot = [1.6, 1.2, 0]
    lv.add(props.stand("Loading Dock", "LoadingDock", [1.6, 0, 0], [0.8, 1.2, 1.2]))
    hazard, effects = launcher_props.cannon([-0.7, 0, 0], tilt=-15, shot_speed=14.0)
    lv.hazard(*hazard)
    lv.add(*effects)
    lv.add(kit.embers("Soot", [-0.35, 2.4, 0], "#8c8782", active=False, burst=60))
    lv.doll(spot)
    lv.finish("soot")
    lv.solution = Solution("Cannon: drop the doll into the cannon's mouth.", lv.camera).drag_part(
        spot, [-0.33, 4.0, 0], part="Head", hold=1.5)
    return lv
