"""Camp fire: a powder keg hangs by a rope over a camp fire; the doll put in the fire puts it out, the keg drops on it and blows up."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Camp fire", "#a9c49a", "#e3efd9", camera=kit.framed(-1.9, 1.85, 0, 3.2),
                   hazard="a camp fire of split logs stood up in a cone, in a ring of pale stones, under a tripod from "
                          "which a powder keg hangs by a rope",
                   components="`campFire` (a doll in the fire puts it out: the fire and its rope go and the keg's body "
                              "is let fall), the keg's `bomb` (a hit on the doll blasts every part within 1.7 m), "
                              "`MovetoTargetGeneric` (a bird flying over the camp again and again), `LevelManager` (the "
                              "camp shatters with the win)",
                   won="carry the doll into the fire: the keg drops onto it")
    spot = [-1.4, 0.0, 0]
    fire, boom = props.camp_fire([0.55, 0, 0.05])
    lv.hazard(*fire)
    lv.add(boom, kit.embers("Ash", [0.55, 1.0, 0], "#6d6661", active=False, burst=50))
    lv.add(*props.flying_bird([-5.0, 3.2, 2.5], [5.5, 3.5, 2.5], 7.0, 1.0))
    lv.doll(spot)
    lv.finish("ash")
    props.breakable(lv, "campfirepit")
    lv.solution = Solution("Camp fire: carry the doll into the fire.", lv.camera).drag_part(
        spot, [0.55, 1.3, 0], hold=1.2)
    return lv
