"""Bomb field: round bombs with lit fuses lie on a patch of dug-up earth; drop the doll on them."""
import kit
import props
from solution import Solution

# How hard a bomb throws the parts it breaks (an acceleration over one physics step): limbs fly
# high and come down inside the picture.
FORCE = 330.0


def build():
    lv = kit.Level("Bomb field", "#b7cf9a", "#f1ead8", camera=kit.framed(-2.2, 2.7, 0, 3.0),
                   hazard="round bombs with lit fuses on a mound of dug-up earth, a warning sign; the doll stands on a "
                          "crate beside them",
                   components="a `bomb` on every bomb under one `bombsCollection`: the doll's touch blows that bomb (its "
                              "own blast: flash, fire, debris, smoke, shake) and breaks the parts within 1 m of it, "
                              "thrown up and away; the other bombs stay armed, `LevelManager`",
                   won="carry the doll over the bombs and let it fall on them")
    spot = [-1.75, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.75, 0, 0], [0.6, 0.8, 0.8]))
    field, blasts = props.bomb_field([0.75, 0, 0.15], [(-1.1, -0.15, 10), (-0.3, 0.3, -15), (0.35, -0.25, 20),
                                                       (1.15, 0.1, -5), (0.55, 0.75, 30)], FORCE)
    lv.hazard(field, props.warning_sign([2.35, 0, 0.95]))
    lv.add(*blasts)
    lv.add(kit.embers("Dust", [0.75, 0.5, 0.1], "#cdb89a", active=False, burst=50))
    lv.doll(spot)
    lv.finish("dust")
    lv.solution = Solution("Bomb field: drop the doll on the bombs.", lv.camera).drag_part(spot, [0.4, 2.6, 0], hold=1.6)
    return lv
