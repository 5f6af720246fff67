"""Injection: a giant syringe hangs over a hospital bed; the doll brought under its needle is
injected, blushes, slumps and bursts."""
import gadget_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Injection", "#b8d8d0", "#e6f2ee", camera=kit.framed(-1.75, 1.65, 0, 3.1),
                   hazard="a giant syringe of green serum hanging needle down over a hospital bed",
                   components="`InjectionController` under the needle (the plunger's `Tween` goes down, the needle's "
                              "sound, the cheeks fade to red, dying animation, break after 1.2 s with a push), "
                              "`BreakRagdollWithTimeForceAndChangeColor` as the needle's switch for the splash and "
                              "camera shake, `RotateObj` (the clock's hand), `LevelManager`",
                   won="carry the doll by the hips onto the bed under the needle")
    spot = [-1.3, 0.0, 0]
    props, below = gadget_props.syringe_over_bed([0.5, 0, 0], 0.6, break_after=1.2, push=3.0,
                                                 effects=["splash", "jolt"])
    lv.hazard(*props)
    tip = [below[0], gadget_props.NEEDLE_TIP, 0]
    splash = kit.embers("Splash", tip, "#6dff5a", active=False, burst=60, sprite="Disc")
    splash["components"][0].update({"gravityModifier": 0.8, "startSpeed": 2.5, "startSize": 0.14, "endSize": 0.04})
    serum = kit.embers("Serum", [below[0], 1.0, 0], "#6dff5a", active=False, burst=70, sprite="Disc")
    lv.add(splash, serum, gadget_props.camera_jolt("jolt"), gadget_props.wall_clock([-1.1, 2.5, 3.7]))
    lv.doll(spot)
    lv.finish("serum")
    lv.solution = Solution("Injection: bring the doll under the needle.", lv.camera).drag_part(
        spot, [below[0], below[1], 0], duration=1.5, hold=2.0)
    return lv
