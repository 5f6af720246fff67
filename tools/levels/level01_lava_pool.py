"""Lava pool: the doll waits on a crate beside a pool of lava; carried over it and let go, it
chars, cracks and comes apart."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Lava pool", "#d9b88f", "#f4d7b0", camera=kit.framed(-1.75, 2.05, 0, 2.9, pitch=25),
                   hazard="a pool of lava beside the doll's crate",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to char, break after 0.9 s, dying animation, "
                              "hint off, flare on), `LevelManager`, the doll with `forcePoint` and `selectNearestJoint`; a "
                              "pinwheel turning behind the pool (`RotateObj`)",
                   won="carry the doll by the hips over the lava, hold it until it stops swinging and let go: the breaker "
                       "at its hips enters the heat volume")
    spot = [-1.25, 0.9, 0]
    pool = [0.925, 0, 0]
    lv.add(props.stand("Platform", "Platform", [-1.25, 0, 0], [1.0, 0.9, 1.3]))
    lv.hazard(props.lava_pool(pool))
    lv.add(kit.embers("Embers", [0.925, 0.45, 0], "#ffb020", glow=True),
           kit.embers("Flare", [0.925, 0.5, 0], "#ffe070", active=False, burst=60, glow=True),
           kit.fading_hazard("Lava Heat", [0.925, 0.8, 0], [1.45, 0.8, 1.2], [0.18, 0.05, 0.03, 1.0], extra_objects=["flare"],
                             break_after=0.9, push=2.0))
    lv.add(props.pinwheel([1.95, 0, 1.0]))
    lv.doll(spot)
    lv.finish("flare")
    lv.solution = Solution("Lava pool: drop the doll into the lava.", lv.camera).drag_part(spot, [0.925, 2.1, 0])
    return lv
