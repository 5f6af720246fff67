"""Wrestling: the doll stands in a wrestling ring, roped to a corner post, and the masked wrestler
flexes across the canvas; pull the doll out into the ring until the rope snaps, and he leaps and
lands on it."""
import arena_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Wrestling", "#6e5a7e", "#e9d9ef", camera=kit.framed(-3.05, 3.1, 0, 4.1),
                   hazard="a wrestling ring under a crowd's murmur, a broad masked wrestler flexing on the canvas; the doll "
                          "stands in the far corner, roped to the corner post by its chest",
                   components="`WrestlingController` on the corner post (the doll's tether, 1000 N, round its chest): the "
                              "snap plays \"PlayerWrestlingJump\" on the wrestler's state machine (he crouches, leaps high "
                              "and comes down flat on his belly) and takes the post's own body and box away; his "
                              "`BreakRagdollWithTimeForceAndChangeColor` volume (red, break after 0.15 s with a push) "
                              "breaks the doll he lands on, with a slam, the crowd's roar and the camera's jolt, "
                              "`LevelManager`",
                   won="pull the doll out into the middle of the ring by its hips until the rope snaps; the wrestler "
                       "lands on it")
    top = arena_props.RING_TOP
    spot = [1.55, top, 0]
    chest = [spot[0], spot[1] + 1.25, 0]
    things, rope = arena_props.wrestling_ring([0, 0, 0.3], -1.7, 0.2, [2.25, top, 0.05], chest)
    lv.hazard(*things)
    lv.add(rope)
    lv.add(kit.embers("Shreds", [0.2, 1.6, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("shreds")
    arena_props.side_hint(lv, spot, -1)
    lv.solution = Solution("Wrestling: pull the doll out into the ring until its rope snaps.", lv.camera).pull_until_snaps(
        [spot[0], spot[1] + 1.0, 0], [-0.98, 0.2, 0], distance=1.4, seconds=2.0)
    return lv
