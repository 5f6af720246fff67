"""Fire bomb: a bottle bomb with a burning rag among gas cans; the doll carried into it lights the fuel and the blast throws it apart."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Fire bomb", "#c9b8a6", "#f2e4d4", camera=kit.framed(-1.75, 1.85, 0, 2.7),
                   hazard="a bottle bomb with a burning rag in front of two gas cans on a pallet; the doll stands on a "
                          "crate beside it",
                   components="`fireByMolotov` with its `bomb` (whatever enters lights the fuel, the cans go up 0.2 s "
                              "later and the bottle blasts every part within 2.4 m 0.3 s after the entry), `LevelManager`",
                   won="carry the doll over the pallet: the fuel flares up and the blast breaks it")
    spot = [-1.25, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.25, 0, 0], [0.6, 0.8, 0.8]))
    bomb_parts, fireball = props.fire_bomb([0.85, 0, 0.1])
    lv.hazard(*bomb_parts)
    lv.add(fireball, kit.embers("Soot", [0.85, 1.0, 0], "#4a3a33", active=False, burst=50))
    lv.doll(spot)
    lv.finish("soot")
    lv.solution = Solution("Fire bomb: carry the doll over the bottle bomb.", lv.camera).drag_part(
        spot, [0.85, 2.2, 0], hold=1.5)
    return lv
