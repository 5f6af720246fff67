"""assets/models/coal_mine.glb: a coal mine's gallery, its loose coal and the prop under it.

Nodes: "MineGallery" (the gallery's timber set: two stout posts and a header beam 3.3 m up, a rough
rock roof over it with seams of coal, a miner's lamp on the left post; pivot bottom centre, the
posts 2.6 m apart round it), "PitProp" (the pit prop, a round log 3.2 m tall wedged under the roof,
a rope coiled round it at chest height; pivot bottom centre), "CoalRock"
and "CoalRockB" (two glossy black lumps of coal about 0.4 m across; pivot at their middle) and
"MineLamp" (the lamp's glowing glass, separate so that it can flicker; pivot where it hangs).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def build():
    timber = style.material("MineTimber", "#8a6238", 0.85, texture="wood.png")
    rock = style.material("MineRock", "#6c6258", 0.9)
    coal = style.material("Coal", "#1d1d21", 0.25, metallic=0.35)
    rope = style.material("PropRope", "#c9a66b", 0.9)
    iron = style.material("LampIron", "iron", 0.4, metallic=0.7)
    glass = style.material("LampGlow", "#ffd27a", 0.2, emission="#ffb347", emission_strength=3.0)

    gallery = []
    for side in (-1, 1):
        gallery.append(style.cylinder("Post%d" % side, 0.17, 3.3, (side * 1.3, 0.1, 1.65), timber, round=0.04, vertices=14))
    gallery.append(style.box("Header", (3.2, 0.34, 0.3), (0, 0.1, 3.42), timber, round=0.05))
    for i in range(9):
        x = -1.45 + 3.0 * i / 8
        gallery.append(style.pebble("Roof%d" % i, (0.8, 0.9, 0.55 + 0.3 * style.hash01(11, i)), (x, 0.35, 3.55), rock, seed=i,
                                    lumpy=0.3))
    for i in range(5):
        x = -1.5 + 3.0 * i / 4
        gallery.append(style.pebble("Seam%d" % i, (0.35, 0.2, 0.16), (x + 0.2, -0.05, 3.75 + 0.1 * style.hash01(13, i)), coal,
                                    seed=20 + i, lumpy=0.3))
    gallery.append(style.box("LampBracket", (0.05, 0.22, 0.05), (-1.3, -0.18, 2.55), iron, round=0.01))
    gallery.append(style.cylinder("LampCap", 0.09, 0.06, (-1.3, -0.3, 2.5), iron, round=0.015, vertices=14))
    gallery.append(style.cylinder("LampBase", 0.08, 0.05, (-1.3, -0.3, 2.22), iron, round=0.015, vertices=14))
    style.join("MineGallery", gallery)

    style.join("MineLamp", [style.cylinder("Glass", 0.07, 0.24, (-1.3, -0.3, 2.36), glass, round=0.02, vertices=14)],
               pivot=(-1.3, -0.3, 2.5))

    prop = [style.cylinder("Log", 0.13, 3.15, (0, 0, 1.575), timber, round=0.04, vertices=14),
            style.box("Wedge", (0.36, 0.3, 0.08), (0, 0, 3.11), timber, round=0.02)]
    for i in range(4):
        prop.append(style.torus("Coil%d" % i, 0.14, 0.022, (0, 0, 1.2 + 0.05 * i), rope, segments=20, sides=6))
    style.join("PitProp", prop)

    style.join("CoalRock", [style.pebble("Lump", (0.46, 0.4, 0.36), (0, 0, -0.18), coal, seed=41, lumpy=0.45, flat=False)])
    style.join("CoalRockB", [style.pebble("Lump", (0.38, 0.34, 0.32), (0, 0, -0.16), coal, seed=57, lumpy=0.5, flat=False)])
    return {"PitProp": (2.4, 0, 0), "CoalRock": (-2.4, 0, 1.0), "CoalRockB": (-2.4, 0, 2.0)}


if __name__ == "__main__":
    style.main(build)
