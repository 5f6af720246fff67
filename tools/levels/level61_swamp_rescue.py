"""Swamp rescue: the doll hangs by a rope from a tree over a bog, a raft of reeds floating under it;
pull it down until the rope snaps, and the raft gives way and the bog swallows it."""
import kit
import outdoor_props
import props
from solution import Solution


def build():
    lv = kit.Level("Swamp rescue", "#a7bf7a", "#e2ecd2", camera=kit.framed(-2.4, 2.5, 0, 5.4),
                   hazard="a murky green bog in a muddy bank with reeds and cattails, a raft of reeds floating on it; "
                          "the doll hangs over it on a rope from a tree's bough",
                   components="`ResqueSwampController` on the rope's knot (the doll's tether, 1000 N, round its chest; "
                              "its trigger volume is the raft): the snap switches the bog's "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume on (slime green, break after 0.5 s with a "
                              "push) and tags the doll's parts \"ragdoll\"; the first part on the raft makes it solid, "
                              "0.1 s on it goes under, with a gulp and a splash of mud, `LevelManager`",
                   won="pull the doll down into the bog by its hips until the rope snaps")
    spot = [0.0, 1.15, 0]
    chest = [0.0, spot[1] + 1.25, 0]
    top = [0.0, 3.68, 0]
    lv.hazard(kit.grounded(props.part("Tree", [0, 0, 0.6], "beehive", "Tree"), 0.6, 0.3))
    bog, hold, gulp = outdoor_props.swamp_rescue([0.2, 0, 0.45], chest, top)
    lv.hazard(bog)
    lv.add(*hold)
    lv.add(gulp)
    lv.add(kit.embers("Slime", [0.2, 0.6, 0], "#6f8f2a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("slime")
    lv.solution = Solution("Swamp rescue: pull the doll down into the bog until its rope snaps.",
                           lv.camera).pull_until_snaps([spot[0], spot[1] + 1.0, 0], [0.2, -0.98, 0], distance=1.8,
                                                       seconds=2.0)
    return lv
