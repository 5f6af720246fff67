"""Piranha tank: two dolls wait on their ledges either side of an aquarium of piranhas; the level
is won only when both have been fed to the fish."""
import kit
import props
import soft_props
from solution import Solution


def build():
    lv = kit.Level("Piranha tank", "#7fa7ad", "#dbe8ea", camera=kit.framed(-2.25, 2.25, 0, 3.5),
                   hazard="an aquarium of piranhas between two dolls on their ledges",
                   components="two dolls (`RagdollRef` 1 and 2, both counted) dragged by one `forcePoint` with "
                              "`istheretwoBody`; a `BreakRagdollWithTimeForceAndChangeColor` for each doll in the "
                              "water (the other doll's parts ignored through `IgnorCollisions`; red froth, the "
                              "frenzy's sound, a camera jolt and a knock of the tank, fade to red, break after "
                              "0.9 s), `Liquid` (the water sloshes when the tank is knocked), `Tween` (the fish), "
                              "`TwoRagdollController` (wins once both dolls have a broken part), `LevelManager`",
                   won="drop one doll into the tank, then the other: the level is won when the second one breaks")
    left, right = [-1.6, 1.6, 0], [1.6, 1.6, 0]
    tank, (inner_at, inner_size) = soft_props.piranha_tank([0, 0, 0])
    lv.hazard(tank)
    lv.add(props.stand("Ledge Left", "Ledge", [left[0], 0, 0], [1.2, 1.6, 1.4]),
           props.stand("Ledge Right", "Ledge", [right[0], 0, 0], [1.2, 1.6, 1.4]))
    for key, doll_id, other in (("1", "doll", "doll2"), ("2", "doll2", "doll")):
        effects, ids = soft_props.frenzy_effects(key, inner_at)
        lv.add(*effects)
        lv.add(soft_props.piranha_frenzy("Piranhas " + key, doll_id, other, inner_at, inner_size, ids))
    soft_props.two_dolls(lv, left, right)
    lv.finish("froth_1")
    lv.solution = (Solution("Piranha tank: drop both dolls into the tank.", lv.camera)
                   .drag_part(left, [-0.15, 3.1, 0], duration=1.3, hold=1.4)
                   .wait_for("the first doll is eaten", 1.5)
                   .drag_part(right, [0.15, 3.1, 0], duration=1.3, hold=1.4))
    return lv
