"""Toaster: a giant toaster on the kitchen floor; drop the doll in its slot and it is cooked and popped."""
import kit
import machine_props
import props
from solution import Solution


def build():
    lv = kit.Level("Toaster", "#e9d7bd", "#fbeee0", camera=kit.framed(-2.45, 1.95, 0, 3.0),
                   hazard="a giant red toaster with one wide slot; the doll stands on a crate beside it",
                   components="`ToasterInContact` in the slot starts the `toaster`: the \"cookStart\" trigger (the lever "
                              "goes down, the elements glow, smoke), the cook 0.7 s after the entry (the blast that breaks "
                              "every part and throws it out, sparks, a shake) and, when the cook clip calls "
                              "`CompleteCookAnimation`, \"jumpStart\" (the lever springs up, the toast flies), `LevelManager`",
                   won="lift the doll over the toaster and lower it into the slot (or drop it in)")
    spot = [-1.9, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.9, 0, 0], [0.6, 0.8, 0.8]))
    lv.hazard(machine_props.toaster([0.55, 0, 0]))
    lv.add(kit.embers("Crumbs", [0.55, 1.3, 0], "#e0a860", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("crumbs")
    lv.solution = Solution("Toaster: drop the doll into the slot.", lv.camera).drag_part(spot, [0.55, 1.95, 0], hold=2.0)
    return lv
