"""Shooting star: the doll stands on a hill at night, tied by a string to a star hanging low over
it; pull it away until the string snaps, and the star shoots down onto it."""
import arena_props
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Shooting star", "#2f5548", "#24335e", camera=kit.framed(-2.3, 2.7, 0, 4.5),
                   hazard="a plump gold star with a comet tail hanging low over a grassy hill at night, under the moon; "
                          "a string runs from it to the doll's chest",
                   components="`ShootingStarController` on the star (the doll's tether, 1000 N, round its chest; it "
                              "fires only for a pull past the tether's own break force): the snap stops the star's "
                              "twinkle (a `Tween` pulsing its face), swells it to 1.3 and plays its flight's `Tween`, "
                              "which shoots it down trailing sparkles; its `BreakRagdollWithTimeForceAndChangeColor` volume "
                              "(burnt black, break after 0.15 s with a push) catches the doll with a sparkling boom and "
                              "the camera's jolt, `LevelManager`",
                   won="pull the doll away to the right by its hips until the string snaps, and keep it in the star's way")
    spot = [-0.7, 0.55, 0]
    chest = [spot[0], spot[1] + 1.25, 0]
    hill = kit.grounded(props.part("Hill", [-0.2, 0, 0.2], "shooting_star", "Hill",
                                   children=[props.solid("Hill Top", [0, 0.27, 0], [3.0, 0.55, 1.3])]), 1.6, 0.25)
    lv.add(hill)
    moon = props.part("Moon", [1.6, 4.0, 3.0], "shooting_star", "Moon")
    moon["components"][1]["castShadows"] = False
    lv.add(moon)
    lv.hazard(arena_props.shooting_star([-0.45, 3.6, 0], chest, [1.05, 1.05, 0]))
    lv.add(kit.embers("Cinders", [0.8, 1.2, 0], "#3a2a1a", active=False, burst=50, sprite="Disc"))
    lv.doll(spot)
    lv.finish("cinders")
    arena_props.side_hint(lv, spot)
    lv.solution = Solution("Shooting star: pull the doll away until its string snaps.", lv.camera).pull_until_snaps(
        [spot[0], spot[1] + 1.0, 0], [0.98, 0.2, 0], distance=1.5, seconds=2.0)
    return lv
