"""Blender: a giant blender with its blades spinning; drop the doll into the jug."""
import kit
import machine_props
import props
from solution import Solution, carry


def build():
    lv = kit.Level("Blender", "#cfe6d8", "#f1f7f2", camera=kit.framed(-2.45, 1.75, 0, 3.2),
                   hazard="a giant blender, its blades spinning in the clear jug; the doll stands on a stool beside it",
                   components="`MixerController` in the jug's mouth: the doll falling in switches on the `magnetForce` at "
                              "the bottom for half a second (it pulls the doll down), turns dragging off, shakes the "
                              "blender (a `Tween`) and fades the doll to red; `BreakRagdollWithTimeForceAndChangeColor` "
                              "at the blades breaks it 1.2 s after its hips arrive, with a splash and sparks; a `TornadoScript` over "
                              "the blades tumbles the pieces, `LevelManager`",
                   won="lift the doll over the blender and let it fall into the jug")
    spot = [-1.9, 0.7, 0]
    lv.add(props.stand("Stool", "Stool", [-1.9, 0, 0], [0.6, 0.7, 0.6]))
    lv.hazard(machine_props.blender([0.55, 0, 0]))
    lv.doll(spot)
    lv.finish("smoothie")
    lv.solution = carry(Solution("Blender: drop the doll into the jug.", lv.camera), spot,
                        [[-1.6, 3.6, 0], [0.55, 3.5, 0]], hold=1.0)
    return lv
