"""Pylon: a humming lattice pylon, birds flying past its power lines; the doll lifted to the live cross arm is shocked apart."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Pylon", "#b6cf9e", "#dceaf6", camera=kit.framed(-1.9, 2.0, 0, 3.55),
                   hazard="a steel lattice pylon humming under its power lines, sparks fizzing at its glass insulators",
                   components="`electricTower` on the cross arm (the first touch of the doll sets arcs leaping along the "
                              "arm and breaks every part within 1.6 m of it; a touch that breaks none leaves it live), "
                              "`MovetoTargetGeneric` (birds flying past again and again), `LevelManager`",
                   won="lift the doll by its head up to the pylon's cross arm")
    spot = [-1.35, 0.0, 0]
    tower, lines, sparks = props.pylon([0.75, 0, 0.1])
    lv.hazard(tower)
    lv.add(lines, sparks)
    lv.add(*props.flying_bird([-4.5, 2.9, 1.2], [5.0, 3.1, 1.2], 6.0, 0.0))
    lv.add(*props.flying_bird([5.5, 2.4, 2.0], [-5.5, 2.7, 2.0], 8.0, 1.5, name="Second Bird"))
    lv.add(kit.embers("Scorch", [-0.3, 2.4, 0], "#5a5a66", active=False, burst=40))
    lv.doll(spot)
    lv.finish("scorch")
    lv.solution = Solution("Pylon: lift the doll by its head up to the cross arm.", lv.camera).drag_part(
        spot, [-0.35, 2.75, 0], part="Head", hold=1.2)
    return lv
