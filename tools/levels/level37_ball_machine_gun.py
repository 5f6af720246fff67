"""Ball machine gun: a gun of hard rubber balls aimed at the doll; one tap fires a burst of four."""
import kit
import launcher_props
import props
from solution import Solution


def build():
    lv = kit.Level("Ball machine gun", "#f0c9a0", "#fbe9d6", camera=kit.framed(-2.1, 2.2, 0, 2.6),
                   hazard="a ball machine gun on a tripod, its barrels aimed at the doll on its crate",
                   components="`BallMachineGun` (a tap presses the button, spins the barrels and fires three balls "
                              "0.2 s and 0.5 s apart, the fourth on its `Tween`); the balls are \"breaker\"s whose hit "
                              "(above 1 N·s here) breaks the part it meets, `Animator` (the barrels shiver idling, "
                              "still after the burst), `LevelManager`",
                   won="tap the gun")
    spot = [-1.55, 0.5, 0]
    lv.add(props.stand("Crate", "Crate", [-1.55, 0, 0], [0.6, 0.8, 0.8]))
    lv.objects[-1]["position"] = [-1.55, -0.3, 0]  # sunk a little: the doll's chest meets the barrels' line
    hazard, effects = launcher_props.ball_machine_gun([1.2, 0, 0], target=[-1.45, 1.75, 0])
    lv.hazard(*hazard)
    lv.add(*effects)
    lv.add(kit.embers("Dust", [-1.5, 1.5, 0], "#f7efe0", active=False, burst=60))
    # A ball's hit is what breaks this doll: every part gives way to it.
    kit.giving_way(lv.doll(spot), "breakerImpact", 1.0)
    lv.finish("dust")
    for o in lv.objects:
        if o.get("id") == "hand":
            o["position"] = [1.7, 1.62, 0]  # the hint points at the gun's button
    lv.solution = Solution("Ball machine gun: tap the gun.", lv.camera).tap([1.5, 1.2, 0]).wait_for(
        "the burst reaches the doll", 2.0)
    return lv
