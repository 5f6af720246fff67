"""assets/models/lawn_mower.glb: a push lawn mower.

Nodes: "LawnMower" (a red mower 1 m long facing +X: a rounded deck on four wheels, its engine
with a pull-start, a grass bag behind and a handle bar rising backwards; pivot on the ground
under the deck's middle).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    red = style.material("MowerRed", "red", 0.45)
    dark = style.material("MowerDark", "black", 0.5)
    steel = style.material("MowerSteel", "steel", 0.35, metallic=0.7)
    tyre = style.material("MowerTyre", "rubber", 0.8)
    hub = style.material("MowerHub", "yellow", 0.5)
    bag = style.material("GrassBag", "#4f8a3a", 0.9)
    parts = [style.box("Deck", (0.9, 0.7, 0.18), (0, 0, 0.22), red, 0.07),
             style.box("Skirt", (0.94, 0.74, 0.06), (0, 0, 0.13), dark, 0.02),
             style.cylinder("Engine", 0.2, 0.22, (0.05, 0, 0.42), dark, round=0.04, vertices=24),
             style.cylinder("Cap", 0.14, 0.06, (0.05, 0, 0.56), red, round=0.02, vertices=24),
             style.sphere("PullStart", 0.05, (0.05, -0.22, 0.45), hub, segments=10, rings=6),
             style.box("Bag", (0.4, 0.5, 0.35), (-0.6, 0, 0.32), bag, 0.1)]
    for x in (-0.32, 0.32):
        for side in (-1, 1):
            parts.append(style.cylinder("Tyre%d%d" % (round(x * 10), side), 0.13, 0.08, (x, side * 0.38, 0.13), tyre,
                                        axis="Y", round=0.03, vertices=20))
            parts.append(style.cylinder("Hub%d%d" % (round(x * 10), side), 0.06, 0.09, (x, side * 0.38, 0.13), hub,
                                        axis="Y", round=0.02, vertices=14))
    for side in (-1, 1):
        parts.append(style.shape("Bar%d" % side, style.tube([(-0.35, side * 0.25, 0.3), (-0.75, side * 0.25, 0.75),
                                                            (-1.0, side * 0.25, 1.05)], 0.025, 8), steel))
    parts.append(style.cylinder("Grip", 0.035, 0.6, (-1.0, 0, 1.05), dark, axis="Y", round=0.01, vertices=12))
    style.join("LawnMower", parts)


if __name__ == "__main__":
    style.main(build)
