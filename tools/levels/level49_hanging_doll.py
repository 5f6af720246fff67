"""Hanging doll: the doll hangs by its hands from two ropes on a crane beside a giant bug zapper; the
player swings it on its ropes into the zapper's grid."""
import gadget_props
import kit
import soft_props
from solution import Solution

# The doll's hands are this far above its feet when it hangs with its arms up.
HANDS = 2.05


def build():
    lv = kit.Level("Hanging doll", "#a7b6c8", "#e4e9f1", camera=kit.framed(-1.7, 2.0, 0, 4.3),
                   hazard="a giant bug zapper beside the crane the doll hangs from by two ropes",
                   components="the ropes soft bodies (`SoftBody` cloth from its model's skin, `SoftBodySolver`, "
                              "`SoftBodyFixedUpdater`) each tied to a hook of the crane and to a hand of the doll "
                              "(`SoftBodyAttachment`), so the dragged doll swings on it; "
                              "`BreakRagdollWithTimeForceAndChangeColor` in the zapper's grid (fade to soot, sparks, "
                              "the zap, a camera jolt, break after 0.7 s), `LevelManager`",
                   won="take the hanging doll by its hips and swing it into the zapper")
    crane_at = [-1.45, 0, 0]
    zapper_at = [1.35, 0, 0]
    parts, solver, end = soft_props.crane_with_rope(crane_at)
    spot = [end[0], round(end[1] - HANDS, 3), 0]
    sparks = kit.embers("Zap Sparks", [zapper_at[0] - 0.3, 1.9, -0.3], "#cfe0ff", active=False, burst=70, glow=True)
    sparks["id"] = "zap_sparks"
    zap = {"id": "zap", "name": "Zap", "position": [zapper_at[0], 1.8, 0], "active": False,
           "components": [kit.sound("zap", 0.8, loop=False)]}
    body, grid = soft_props.bug_zapper(zapper_at, ["zap_sparks", "zap", "jolt"])
    lv.hazard(body)
    lv.add(*parts)
    lv.add(solver, grid, sparks, zap, gadget_props.camera_jolt("jolt", [zapper_at[0], 1.5, 0]))
    the_doll = lv.doll(spot)
    the_doll["overrides"]["Model"] = {"Animator": {"defaultState": "Hanging"}}
    lv.finish("zap_sparks", hint_height=1.4)
    lv.solution = (Solution("Hanging doll: swing the doll into the zapper.", lv.camera)
                   .drag_part(spot, [zapper_at[0] - 0.1, 2.0, 0], duration=1.2, hold=1.5))
    return lv
