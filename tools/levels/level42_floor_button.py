"""Floor button: a trap floor with a big red button; drop the doll on the button and the spikes shoot up."""
import kit
import machine_props
import props
from solution import Solution


def build():
    lv = kit.Level("Floor button", "#d9dde6", "#eef0f6", camera=kit.framed(-2.45, 1.95, 0, 2.9),
                   hazard="a steel trap floor full of holes with a big red button in its middle; the doll stands on a "
                          "platform beside it",
                   components="`buttonPress` on the button: the doll landing on it sinks it 0.2 m in half a second and "
                              "starts the `buttonEvents` it names, which switch on the spikes: they shoot up through the "
                              "holes (a `Tween`) and `BreakRagdollWithTimeForceAndChangeColor` on their points breaks the "
                              "doll 0.1 s later, fading to blood red, with dust and sparks, `LevelManager`",
                   won="lift the doll over the trap floor and drop it on the red button")
    spot = [-1.95, 0.9, 0]
    lv.add(props.stand("Platform", "Platform", [-1.95, 0, 0], [1.0, 0.9, 1.3]))
    lv.hazard(machine_props.floor_button([0.5, 0, 0]))
    lv.doll(spot)
    lv.finish("spike_dust")
    lv.solution = Solution("Floor button: drop the doll on the red button.", lv.camera).drag_part(
        spot, [0.5, 1.8, 0], hold=1.5)
    return lv
