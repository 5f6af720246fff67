"""assets/models/camp_fire.glb: a camp fire of split logs stood up in a cone, in a wide ring of
pale stones, under a cooking tripod from which a powder keg hangs by a rope.

Nodes: "CampFire" (the stone ring 1.7 m across and the cone of logs, pivot bottom centre),
"CampFlames" (one tall flame rising from the cone's tip with two smaller ones, glowing; pivot the
fire's), "Tripod" (three branches lashed together 3.0 m up over the fire, pivot the fire's),
"KegRope" (the rope from the lashing down to the keg's lid at 2.45 m, pivot the fire's) and
"PowderKeg" (a black keg 0.5 m tall with red bands, a skull-white cross and a fuse; pivot at its
centre, as it is a body that falls).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

APEX = (0.0, 0.15, 3.0)
KEG_TOP = 2.45


def fire():
    split = style.material("SplitLog", "#a0683c", 0.85, texture="wood.png")
    heart = style.material("LogHeart", "#e8c48e", 0.8)
    stone = [style.material("RingStone", "stone_light", 0.9), style.material("RingStoneWarm", "#c9b9a2", 0.9)]
    ash = style.material("Ash", "#4a3a33", 0.95)
    glow = style.material("Coals", "#ff5a1a", 0.6, emission="#ff5a1a", emission_strength=1.5)
    parts = [style.cylinder("AshBed", 0.62, 0.04, (0, 0, 0.02), ash, round=0.01, vertices=28),
             style.cylinder("CoalBed", 0.36, 0.05, (0, 0, 0.04), glow, round=0.015, vertices=20)]
    # A cone of six split logs leaning in to a point over the coals.
    for i in range(6):
        a = 2 * math.pi * (i + 0.5) / 6
        foot = (math.cos(a) * 0.48, math.sin(a) * 0.42, 0.05)
        top = (math.cos(a) * 0.06, math.sin(a) * 0.05, 0.95)
        d = [top[k] - foot[k] for k in range(3)]
        length = math.sqrt(sum(v * v for v in d))
        tilt = math.degrees(math.acos(d[2] / length))
        turn = math.degrees(math.atan2(d[1], d[0]))
        centre = tuple((foot[k] + top[k]) / 2 for k in range(3))
        log = style.cylinder("Split%d" % i, 0.085, length, centre, split, round=0.025, vertices=6,
                             rot=(0, tilt, turn))
        parts.append(log)
        parts.append(style.sphere("Heart%d" % i, 0.05, foot, heart, scale=(1, 1, 0.4), segments=10, rings=6))
    # A wide ring of pale, flat stones.
    for i in range(14):
        a = 2 * math.pi * i / 14
        size = (0.3 + 0.06 * style.hash01(7, i), 0.24, 0.17 + 0.05 * style.hash01(9, i))
        parts.append(style.pebble("Stone%d" % i, size, (math.cos(a) * 0.85, math.sin(a) * 0.7, 0), stone[i % 2],
                                  seed=200 + i, lumpy=0.2, rot=(0, 0, math.degrees(a))))
    style.join("CampFire", parts, smooth_angle=45)

    outer = style.material("CampFlame", "#ff6a1a", 0.5, emission="#ff6a1a", emission_strength=2.5)
    inner = style.material("CampFlameCore", "#ffe25a", 0.5, emission="#ffe25a", emission_strength=2.5)
    tongues = []
    for i, (x, y, h, r, lean) in enumerate([(0.0, 0.0, 1.55, 0.32, 0.0), (-0.25, 0.05, 0.95, 0.2, -0.2),
                                           (0.26, -0.02, 1.0, 0.2, 0.2)]):
        drop = [(0, 0)] + [(h * t, r * math.sin(math.pi * t ** 0.55) ** 0.8)
                           for t in (0.04, 0.1, 0.2, 0.32, 0.45, 0.6, 0.75, 0.88)] + [(h, 0)]
        tongues.append(style.shape("Tongue%d" % i, lathe((x, y, 0.1), (lean, 0, 1), drop, 14), outer))
        core = [(a * 0.6, b * 0.55) for a, b in drop]
        tongues.append(style.shape("TongueCore%d" % i, lathe((x, y - r * 0.45, 0.1), (lean, 0, 1), core, 10), inner))
    style.join("CampFlames", tongues, smooth_angle=80)


def tripod():
    branch = style.material("Branch", "#7a5232", 0.9, texture="wood.png")
    cord = style.material("Lashing", "#d9b07a", 0.9)
    legs = []
    for i, foot in enumerate([(-1.05, -0.35, 0), (1.05, -0.35, 0), (0.0, 0.95, 0)]):
        top = (APEX[0] + (foot[0]) * 0.1, APEX[1] + (foot[1] - APEX[1]) * 0.1, APEX[2] + 0.15)
        legs.append(style.shape("Leg%d" % i, style.tube([foot, ((foot[0] + top[0]) / 2 + 0.03, (foot[1] + top[1]) / 2,
                                                         (foot[2] + top[2]) / 2), top], 0.05, 8), branch))
    legs.append(style.torus("Lash", 0.09, 0.03, APEX, cord, segments=16, sides=6, scale=(1, 1, 1.6)))
    style.join("Tripod", legs)
    rope = style.material("Rope", "#d9b07a", 0.9)
    style.join("KegRope", [style.shape("Rope", style.tube([APEX, (APEX[0], APEX[1] - 0.05, (APEX[2] + KEG_TOP) / 2),
                                                           (0, 0, KEG_TOP + 0.02)], 0.025, 6), rope),
                           style.torus("Hook", 0.06, 0.015, (0, 0, KEG_TOP + 0.04), rope, rot=(90, 0, 0), segments=12,
                                       sides=5)])


def keg():
    staves = style.material("KegStaves", "#33302e", 0.6, texture="wood.png")
    band = style.material("KegBand", "#e2383f", 0.45, metallic=0.3)
    mark = style.material("KegMark", "#f4f1ea", 0.6)
    fuse = style.material("KegFuse", "#efe2c4", 0.9)
    belly = [(-0.25, 0), (-0.25, 0.2), (-0.24, 0.215), (-0.12, 0.24), (0.0, 0.25), (0.12, 0.24), (0.24, 0.215),
             (0.25, 0.2), (0.25, 0)]
    parts = [style.shape("Keg", lathe((0, 0, 0), (0, 0, 1), belly, 24), staves)]
    for z in (-0.16, 0.16):
        parts.append(style.torus("KegBand%d" % round(z * 100), 0.235, 0.02, (0, 0, z), band, segments=28, sides=6,
                                 scale=(1, 1, 1.6)))
    parts.append(style.box("CrossA", (0.2, 0.02, 0.05), (0, -0.245, 0), mark, 0.012, rot=(0, 45, 0)))
    parts.append(style.box("CrossB", (0.2, 0.02, 0.05), (0, -0.245, 0), mark, 0.012, rot=(0, -45, 0)))
    parts.append(style.shape("KegFuse", style.tube([(0.08, 0, 0.24), (0.1, 0, 0.3), (0.16, 0, 0.33)], 0.012, 6), fuse))
    style.join("PowderKeg", parts, smooth_angle=50)


def build():
    fire()
    tripod()
    keg()
    return {"PowderKeg": (0, 0, KEG_TOP - 0.25)}


if __name__ == "__main__":
    style.main(build)
