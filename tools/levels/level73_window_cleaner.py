"""Window cleaner: the doll stands in a window cleaner's cradle hanging on a tower block, on a safety
line; pull it out of the cradle until the line snaps, and it drops to the pavement below."""
import arena_props
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Window cleaner", "#9a958f", "#cfe6f7", camera=kit.framed(-2.7, 2.9, 0, 5.7),
                   hazard="a window cleaner's yellow cradle hanging on the face of a tower block, the cleaner scrubbing a "
                          "window in it; the doll stands beside him on a safety line, the pavement three metres below",
                   components="`WindowCleaner` on the safety line's hook (the doll's tether, 1000 N, round its chest): "
                              "the snap kills the `Tween` that creeps the cradle along the wall, its parent, so the "
                              "cradle stops; impact breaking: the pavement is \"ground\" and the doll's parts give way "
                              "to a hit above 20 N·s in this level (`headCollisionBreak.impactThresholdOnground`), which "
                              "the fall from the cradle gives, `LevelManager`",
                   won="pull the doll out of the cradle to the right by its hips until the line snaps, then let go over "
                       "the pavement")
    lv.objects[2]["tag"] = "ground"  # the pavement at the foot of the tower
    floor_at = [0.2, 3.0, 0.0]
    spot = [0.55, floor_at[1] + 0.1, 0]
    chest = [spot[0], spot[1] + 1.25, 0]
    lv.add(props.part("Tower Block", [0, 0, 0.45], "window_cleaner", "Facade"))
    cradle, line = arena_props.window_cleaner(floor_at, chest)
    lv.add(cradle, line)
    lv.add(kit.embers("Dust", [1.6, 0.3, 0], "#d8cfbd", active=False, burst=50))
    kit.giving_way(lv.doll(spot), "impactThresholdOnground", 20.0)
    lv.finish("dust")
    lv.solution = Solution("Window cleaner: pull the doll out of the cradle until its line snaps, and let it fall.",
                           lv.camera).pull_until_snaps([spot[0], spot[1] + 1.0, 0], [0.9, 0.44, 0], distance=1.5,
                                                       seconds=2.0)
    return lv
