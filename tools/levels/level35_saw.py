"""Saw: a table saw with a big spinning blade; the doll lowered onto the blade is cut apart."""
import kit
import launcher_props
import props
from solution import Solution


def build():
    lv = kit.Level("Saw", "#cdb89a", "#efe4d2", camera=kit.framed(-2.2, 2.1, 0, 2.9),
                   hazard="a table saw with a big spinning blade; a plank glides through it along the bench, again and again",
                   components="`saw` on the blade (every part that hits it breaks and is thrown off, 250 m/s² for a "
                              "step), `Tween` (the blade's spin), `MovetoTargetGeneric` (the plank), `LevelManager`",
                   won="carry the doll over the blade and lower it onto the teeth")
    spot = [-1.75, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.75, 0, 0], [0.6, 0.8, 0.8]))
    hazard, dressing = launcher_props.saw_bench([0.25, 0, 0])
    lv.hazard(*hazard)
    lv.add(*dressing)
    lv.add(kit.embers("Shreds", [0.6, 1.5, 0], "#e8d2a8", active=False, burst=70, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    lv.solution = Solution("Saw: lower the doll onto the spinning blade.", lv.camera).drag_part(
        spot, [0.6, 2.0, 0], hold=1.5)
    return lv
