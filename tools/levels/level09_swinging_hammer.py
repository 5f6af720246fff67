"""Swinging hammer: a heavy hammer swings on a post beside the doll; held in its path, the doll is struck apart."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Swinging hammer", "#c9d6a3", "#eef3dc", camera=kit.framed(-2.1, 2.9, 0, 3.3),
                   hazard="a heavy hammer swinging on a post beside the doll",
                   components="impact breaking: the hammer head is a kinematic \"breaker\"; the doll's parts give way to a "
                              "blow above 15 N·s in this level (`headCollisionBreak.breakerImpact` set on every part), "
                              "`Tween` (the swing), `LevelManager`",
                   won="hold the doll in the hammer's path until it is struck")
    spot = [-1.7, 0.0, 0]  # the head's swing stops half a metre short of the doll's spot
    lv.hazard(props.swinging_hammer([0.7, 0, 0]))
    lv.add(kit.embers("Dust", [0.7, 0.8, 0], "#e8e0c8", active=False, burst=40))
    # A blow from the hammer is what breaks this doll: every part gives way to it.
    kit.giving_way(lv.doll(spot), "breakerImpact", 15.0)
    lv.finish("dust")
    lv.solution = Solution("Swinging hammer: hold the doll in the hammer's path.", lv.camera).drag_part(
        spot, [0.7, 2.1, 0], hold=3.0)
    return lv
