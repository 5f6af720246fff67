"""Spike pit: a pit of steel spikes below the doll's ledge; dropped on them, it breaks."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Spike pit", "#b7c7d6", "#dde6ee", camera=kit.framed(-1.7, 2.1, 0, 3.5),
                   hazard="a pit of steel spikes below the doll's ledge",
                   components="`BreakRagdollWithTimeForceAndChangeColor` (fade to blood red, break after 0.3 s, sparks), "
                              "`LevelManager`",
                   won="carry the doll over the spikes and let go")
    spot = [-1.2, 1.6, 0]
    pit = [0.9, 0, 0]
    lv.add(props.stand("Ledge", "Ledge", [-1.2, 0, 0], [1.2, 1.6, 1.4]))
    lv.hazard(props.spike_pit(pit))
    lv.add(kit.embers("Sparks", [0.9, 0.7, 0], "#fff3b0", active=False, burst=50, glow=True),
           kit.fading_hazard("Spike Points", [0.9, 0.7, 0], [2.0, 0.9, 1.2], [0.55, 0.05, 0.05, 1.0], extra_objects=["sparks"],
                             break_after=0.3, sound_clip="saw"))
    lv.doll(spot)
    lv.finish("sparks")
    lv.solution = Solution("Spike pit: drop the doll onto the spikes.", lv.camera).drag_part(spot, [0.9, 2.3, 0])
    return lv
