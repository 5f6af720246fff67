"""Electric chair: the doll sits strapped in the chair; the big switch beside it, pulled down,
sends the current through the doll until it bursts at the seams."""
import gadget_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Electric chair", "#9aa6b4", "#dfe5ec", camera=kit.framed(-1.95, 1.2, 0, 2.4),
                   hazard="a wooden electric chair with its helmet, wired to a big switch; the doll sits in the chair",
                   components="`ElectricChairController` in the switch's contacts (the handle, a \"spike\" on a hinge, "
                              "gives way to its thrown double with its \"SwitchThrow\" clip, a clunk and a camera "
                              "jolt; sparks, the doll's \"Current\" with arcs and a buzz, fade to red, break after "
                              "1.5 s), `forcePointNotForce` (only the switch is dragged), `rotateFidget` (the warning "
                              "lamp), `LevelManager`",
                   won="drag the switch's red handle down into its contacts")
    spot = [-0.9, 0.0, 0]
    props, effects, knob, thrown_knob = gadget_props.electric_chair(spot)
    lv.hazard(*props)
    burst = kit.embers("Burst", [spot[0], 1.0, 0], "#ffe680", active=False, burst=70, glow=True)
    lv.add(*effects, burst)
    gadget_props.drag_only_the_spike(gadget_props.sitting(lv.doll(spot)))
    lv.finish("burst")
    hand = next(o for o in lv.objects if o.get("id") == "hand")
    hand["position"] = [knob[0], knob[1] + 0.05, 0]
    lv.solution = Solution("Electric chair: pull the switch down.", lv.camera).drag(knob, thrown_knob, duration=0.8,
                                                                                    hold=1.0)
    return lv
