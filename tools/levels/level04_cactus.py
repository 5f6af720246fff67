"""Cactus: a giant cactus; the doll thrown hard against its spines gives way, a gentle touch only pricks."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Cactus", "#e6c98f", "#f6e2b6", camera=kit.framed(-1.8, 2.0, 0, 2.9),
                   hazard="a giant cactus with spines",
                   components="impact breaking: the cactus is a solid \"breaker\"; the doll's parts give way to a hit above "
                              "15 N·s in this level, which a throw gives (about 24) and leaning the doll against the spines "
                              "does not (about 10), `LevelManager`",
                   won="throw the doll hard against the cactus: a quick flick of the finger from the doll to the spines, "
                       "let go at once")
    spot = [-1.3, 0.0, 0]
    lv.hazard(props.cactus([0.9, 0, 0.1]))
    lv.add(kit.embers("Puff", [0.6, 1.2, -0.2], "#d9f0c0", active=False, burst=40))
    # Only a throw gives way on the spines: leaning the doll against them does not.
    kit.giving_way(lv.doll(spot), "breakerImpact", 15.0)
    lv.finish("puff")
    lv.solution = Solution("Cactus: throw the doll hard against the spines.", lv.camera).throw(spot, [1.3, 1.6, 0])
    return lv
