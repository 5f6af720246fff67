"""Pool table: the doll stands on a giant pool table between the cue ball and the rack, tied by a
cord to the lamp over it; pull it away until the cord snaps, and the cue ball shoots into it."""
import arena_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Pool table", "#8a5a44", "#f0dcc0", camera=kit.framed(-3.15, 3.0, 0, 3.9),
                   hazard="a giant pool table, the cue aimed at the white cue ball and three balls racked at the far end; "
                          "the doll stands on the cloth between them, a cord from the green lamp over it to its chest",
                   components="`PoolBallController` on the lamp (the doll's tether, 1000 N, round its chest): the snap "
                              "holds the cue where it lies (frozen) and plays the cue ball's `Tween`, which shoots it along "
                              "the table; its `BreakRagdollWithTimeForceAndChangeColor` volume (red, break after 0.1 s with "
                              "a push) catches the doll with a clack of balls and the camera's jolt, and as it stops at the "
                              "rack the tween calls `HitBalls`, which lets the balls loose, `LevelManager`",
                   won="pull the doll away to the right by its hips until the cord snaps; the cue ball does the rest")
    top = arena_props.POOL_TOP
    spot = [0.1, top, 0]
    chest = [spot[0], spot[1] + 1.25, 0]
    things, lamp, cord = arena_props.pool_table([0, 0, 0], -1.0, 2.0, 1.6, [spot[0] + 0.1, 3.85, 0], chest)
    lv.hazard(*things)
    lv.add(lamp, cord)
    lv.add(kit.embers("Chips", [1.2, 1.6, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("chips")
    arena_props.side_hint(lv, spot)
    lv.solution = Solution("Pool table: pull the doll away until its cord snaps.", lv.camera).pull_until_snaps(
        [spot[0], spot[1] + 1.0, 0], [0.98, 0.2, 0], distance=1.3, seconds=2.0)
    return lv
