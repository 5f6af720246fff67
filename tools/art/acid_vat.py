"""assets/models/acid_vat.glb: a riveted steel vat of bubbling green acid.

Nodes: "AcidVat" (the open vat, 1.7 m across and 1.1 m tall, banded and riveted, with a warning
plate on its front; pivot bottom centre) and "Acid" (the glowing surface with bubbles, 1.08 m up;
pivot at the same bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

RADIUS, HEIGHT, SURFACE = 0.85, 1.1, 1.08


def build():
    metal = style.material("VatSteel", "#7c8a8f", 0.45, metallic=0.5)
    band = style.material("Bands", "#56636a", 0.5, metallic=0.5)
    rivet = style.material("Rivets", "steel", 0.3, metallic=0.8)
    plate = style.material("Warning", "#ffffff", 0.5, texture="stripes.png")
    # An open tub: the outer wall, a thick rounded lip, and the inner wall down to a floor.
    wall = [(0.0, 0.0), (0.0, RADIUS - 0.06), (0.03, RADIUS), (HEIGHT - 0.04, RADIUS), (HEIGHT, RADIUS - 0.02),
            (HEIGHT + 0.01, RADIUS - 0.07), (HEIGHT - 0.03, RADIUS - 0.09), (0.1, RADIUS - 0.09), (0.1, 0.0)]
    parts = [style.shape("Wall", lathe((0, 0, 0), (0, 0, 1), wall, 48), metal)]
    for h in (0.2, 0.85):
        parts.append(style.torus("Band%d" % round(h * 100), RADIUS + 0.01, 0.035, (0, 0, h), band, segments=48,
                                 sides=8))
        for i in range(16):
            a = 2 * math.pi * (i + 0.5) / 16
            parts.append(style.sphere("Rivet%d_%d" % (round(h * 100), i), 0.022,
                                      (math.cos(a) * (RADIUS + 0.045), math.sin(a) * (RADIUS + 0.045), h), rivet,
                                      segments=8, rings=5))
    parts.append(style.box("Plate", (0.5, 0.03, 0.24), (0, -RADIUS - 0.01, 0.52), plate, 0.02))
    style.join("AcidVat", parts, smooth_angle=50)

    acid = style.material("Acid", "acid", 0.2, emission="acid", emission_strength=1.5)
    froth = style.material("Froth", "#d4ffb0", 0.3, emission="#d4ffb0", emission_strength=1.0)
    pool = [style.cylinder("Surface", RADIUS - 0.09, SURFACE - 0.12, (0, 0, (SURFACE + 0.12) / 2), acid, round=0.0,
                           vertices=48)]
    for i in range(11):
        a = 2.4 * i
        r = 0.62 * math.sqrt((i + 0.5) / 11)
        size = 0.05 + 0.05 * style.hash01(90, i)
        pool.append(style.sphere("Bubble%d" % i, size, (math.cos(a) * r, math.sin(a) * r, SURFACE), froth,
                                 scale=(1, 1, 0.7), segments=12, rings=7))
    style.join("Acid", pool)


if __name__ == "__main__":
    style.main(build)
