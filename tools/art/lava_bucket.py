"""assets/models/lava_bucket.glb: a bucket of lava hung from a wooden hoist, and its pour.

Nodes: "Hoist" (a timber post 4.3 m tall 1.2 m to the left of its pivot, its arm reaching over
the pivot with a chain down to the bucket's hook at 3.55 m; pivot on the floor under the hook),
"LavaBucket" (a banded steel bucket brim-full of glowing lava on a wire handle; pivot at the
handle's top, where it hangs and tips), "LavaStream" (a glowing stream 3.2 m long pouring down
from its pivot at the top) and "LavaPuddle" (a spreading pool of lava 1.6 m across; pivot at its
middle on the floor).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

HOOK = 3.55
POST_X = -1.2


def build():
    timber = style.material("Timber", "wood", 0.8, texture="wood.png")
    iron = style.material("Iron", "iron", 0.45, metallic=0.6)
    hoist = [style.box("Post", (0.22, 0.22, 4.3), (POST_X, 0, 2.15), timber, 0.03),
               style.box("Foot", (0.7, 0.5, 0.12), (POST_X, 0, 0.06), timber, 0.03),
               style.box("Arm", (1.7, 0.18, 0.18), (POST_X + 0.7, 0, 4.1), timber, 0.03),
               style.box("Brace", (0.14, 0.12, 1.0), (POST_X + 0.35, 0, 3.7), timber, 0.02, rot=(0, 45, 0))]
    for i in range(5):
        z = 4.0 - 0.09 * i
        hoist.append(style.torus("Link%d" % i, 0.035, 0.012, (0, 0, z), iron, rot=(90 * (i % 2), 0, 90 * (i % 2)),
                                   segments=12, sides=6, scale=(1, 1, 1.6)))
    hoist.append(style.torus("Hook", 0.05, 0.014, (0, 0, HOOK + 0.04), iron, rot=(90, 0, 0), segments=14, sides=6))
    style.join("Hoist", hoist)

    steel = style.material("BucketSteel", "#9aa5ad", 0.4, metallic=0.6)
    band = style.material("BucketBand", "steel_dark", 0.45, metallic=0.6)
    lava = style.material("Lava", "lava", 0.3, emission="lava", emission_strength=2.5)
    crust = style.material("Crust", "#4a2a1c", 0.9)
    wall = [(0.0, 0.0), (0.0, 0.25), (0.02, 0.27), (0.62, 0.34), (0.64, 0.33), (0.63, 0.3), (0.06, 0.24), (0.06, 0.0)]
    bucket = [style.shape("Wall", lathe((0, 0, -0.8), (0, 0, 1), wall, 40), steel)]
    for h in (-0.7, -0.3):
        r = 0.27 + 0.07 * (h + 0.8) / 0.62
        bucket.append(style.torus("Band%d" % round(-h * 10), r + 0.012, 0.02, (0, 0, h), band, segments=40, sides=6))
    bucket.append(style.cylinder("Lava", 0.3, 0.06, (0, 0, -0.22), lava, round=0.0, vertices=40))
    for i in range(5):
        a = 2.1 * i
        bucket.append(style.pebble("Crust%d" % i, (0.1, 0.08, 0.03), (math.cos(a) * 0.17, math.sin(a) * 0.17, -0.19), crust,
                                   seed=40 + i, lumpy=0.3))
    arc = [(math.cos(math.pi * i / 16) * 0.35, 0, -0.17 + math.sin(math.pi * i / 16) * 0.17) for i in range(17)]
    bucket.append(style.shape("Handle", style.tube(arc, 0.014, 6), iron))
    for side in (-1, 1):
        bucket.append(style.cylinder("Lug%d" % side, 0.04, 0.03, (side * 0.34, 0, -0.17), band, axis="X", round=0.01))
    style.join("LavaBucket", bucket)

    glow = style.material("LavaGlow", "lava", 0.3, emission="lava", emission_strength=2.5)
    stream = []
    points = [(0.03 * math.sin(i * 0.9), 0, -3.2 * i / 16) for i in range(17)]
    stream.append(style.shape("Stream", style.tube(points, 0.09, 10), glow))
    for i in range(6):
        z = -0.4 - 0.5 * i
        stream.append(style.sphere("Blob%d" % i, 0.1, (0.03 * math.sin(i * 2.0), 0, z), glow, scale=(1, 1, 2.2),
                                   segments=12, rings=8))
    style.join("LavaStream", stream)

    puddle = [style.pebble("Pool", (1.6, 0.9, 0.08), (0, 0, 0), lava, seed=7, lumpy=0.12)]
    for i in range(6):
        a = 1.05 * i
        puddle.append(style.pebble("Skin%d" % i, (0.22, 0.14, 0.05), (math.cos(a) * 0.45, math.sin(a) * 0.22, 0.03), crust,
                                   seed=60 + i, lumpy=0.3))
    style.join("LavaPuddle", puddle)


if __name__ == "__main__":
    style.main(build)
