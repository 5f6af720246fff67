"""assets/models/nuke.glb: a fat yellow nuclear bomb on its trolley, and the mushroom cloud it
leaves.

Nodes: "NukeBomb" (the bomb lying along x, its nose to the left: a bellied body 2.1 m long and
0.9 m across with black bands, the radiation sign on its front and four tail fins in a ring;
pivot at the middle of its axis), "NukeTrolley" (a red steel trolley with two saddles the bomb
rests in, on four wheels; pivot bottom centre, the bomb's axis 0.95 m above it) and
"MushroomCloud" (a billowing cap of smoke on a glowing stem, 2.6 m tall; pivot bottom centre,
for a tween that grows it from nothing) and "AtomOrb" (the size power-up: a glowing green core in
three tilted orbits, 0.65 m across; pivot at the core).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

AXIS_HEIGHT = 0.95


def prism(name, outline, y_front, depth, mat):
    """A thin slab of the outline (x, z points) standing in the plane y = `y_front`, `depth` thick behind it."""
    n = len(outline)
    verts = [(x, y_front, z) for x, z in outline] + [(x, y_front + depth, z) for x, z in outline]
    faces = [tuple(range(n)), tuple(range(2 * n - 1, n - 1, -1))]
    faces += [(i, (i + 1) % n, n + (i + 1) % n, n + i) for i in range(n)]
    return style.from_data(name, verts, faces, mat)


def bomb():
    yellow = style.material("NukeYellow", "#f5c518", 0.4, metallic=0.2)
    black = style.material("NukeBlack", "black", 0.45)
    steel = style.material("NukeFins", "steel_dark", 0.35, metallic=0.7)
    # The body: a round nose on the left, the belly, tapering to the tail on the right.
    body = [(-1.05, 0), (-1.04, 0.16), (-1.0, 0.28), (-0.9, 0.38), (-0.7, 0.44), (-0.4, 0.46), (0.0, 0.46),
            (0.35, 0.44), (0.6, 0.38), (0.8, 0.28), (0.95, 0.2), (1.02, 0)]
    parts = [style.shape("Body", lathe((0, 0, 0), (1, 0, 0), body, 32), yellow)]
    for x, r in ((-0.62, 0.452), (0.42, 0.44)):
        parts.append(style.torus("Band%d" % round(x * 100), r, 0.035, (x, 0, 0), black, rot=(0, 90, 0), segments=40,
                                 sides=8, scale=(1, 1, 1.6)))
    # The radiation sign on the front: three black blades round a dot, on a pale disc.
    front = -0.468
    disc = style.cylinder("SignDisc", 0.24, 0.02, (-0.1, front + 0.02, 0.0), style.material("NukeSign", "#fff4c0", 0.5),
                          axis="Y", round=0.005, vertices=32)
    parts.append(disc)
    for k in range(3):
        a0 = math.radians(90 + 120 * k - 30)
        a1 = math.radians(90 + 120 * k + 30)
        outline = []
        for i in range(7):
            a = a0 + (a1 - a0) * i / 6
            outline.append((-0.1 + 0.2 * math.cos(a), 0.2 * math.sin(a)))
        for i in range(7):
            a = a1 - (a1 - a0) * i / 6
            outline.append((-0.1 + 0.065 * math.cos(a), 0.065 * math.sin(a)))
        parts.append(prism("Blade%d" % k, outline, front - 0.002, 0.012, black))
    parts.append(style.cylinder("SignDot", 0.04, 0.012, (-0.1, front + 0.004, 0), black, axis="Y", round=0.004,
                                vertices=20))
    # Tail fins: four plates in a ring round the tail, and the ring that ties them.
    for k in range(4):
        a = math.radians(45 + 90 * k)
        fin = style.box("Fin%d" % k, (0.5, 0.04, 0.36), (0.86, 0, 0), steel, 0.015)
        fin.location = (0.86, -math.sin(a) * 0.3, math.cos(a) * 0.3)
        fin.rotation_euler = (a, 0, 0)
        parts.append(fin)
    parts.append(style.torus("FinRing", 0.46, 0.03, (1.02, 0, 0), steel, rot=(0, 90, 0), segments=40, sides=8,
                             scale=(1, 1, 3.0)))
    style.join("NukeBomb", parts, smooth_angle=50)


def trolley():
    red = style.material("TrolleyRed", "red", 0.45, metallic=0.3)
    rubber = style.material("TrolleyTyre", "rubber", 0.8)
    hub = style.material("TrolleyHub", "chrome", 0.3, metallic=0.8)
    parts = [style.box("Deck", (2.0, 0.8, 0.12), (0, 0, 0.3), red, 0.04)]
    for x in (-0.55, 0.45):
        # A saddle with a rubber pad the bomb's belly rests on.
        parts.append(style.box("Saddle%d" % round(x * 100), (0.24, 0.7, 0.28), (x, 0, 0.48), red, 0.04))
        parts.append(style.box("Pad%d" % round(x * 100), (0.26, 0.5, 0.05), (x, 0, 0.63),
                               style.material("TrolleyPad", "rubber", 0.9), 0.02))
    for x in (-0.75, 0.75):
        for y in (-0.42, 0.42):
            parts.append(style.cylinder("Tyre%d%d" % (round(x * 10), round(y * 10)), 0.14, 0.1, (x, y, 0.14), rubber,
                                        axis="Y", round=0.03, vertices=24))
            parts.append(style.cylinder("Hub%d%d" % (round(x * 10), round(y * 10)), 0.06, 0.11, (x, y, 0.14), hub,
                                        axis="Y", round=0.01, vertices=16))
    parts.append(style.box("Handle", (0.5, 0.06, 0.06), (-1.2, 0, 0.36), style.material("TrolleyHandle", "black", 0.5),
                           0.02))
    style.join("NukeTrolley", parts)


def cloud():
    smoke = style.material("CloudSmoke", "#d9cbb8", 0.95)
    smoke_dark = style.material("CloudSmokeDark", "#a89886", 0.95)
    fire = style.material("CloudFire", "#ff8a2a", 0.6, emission="#ff7a1a", emission_strength=2.0)
    glow = style.material("CloudGlow", "#ffd24a", 0.6, emission="#ffc23a", emission_strength=2.2)
    stem = [(0.0, 0), (0.0, 0.55), (0.15, 0.4), (0.6, 0.24), (1.2, 0.22), (1.6, 0.28), (1.75, 0)]
    parts = [style.shape("Stem", lathe((0, 0, 0), (0, 0, 1), stem, 24), fire)]
    parts.append(style.shape("StemCore", lathe((0, -0.05, 0), (0, 0, 1), [(a, b * 0.7) for a, b in stem], 16), glow))
    # The base ring of dust and the cap: puffs in rings, darker underneath.
    for i in range(10):
        a = 2 * math.pi * i / 10
        parts.append(style.pebble("Dust%d" % i, (0.5, 0.45, 0.32), (math.cos(a) * 0.65, math.sin(a) * 0.5, 0),
                                  smoke_dark, seed=10 + i, lumpy=0.3))
    for ring, (z, radius, count, size, mat) in enumerate([(1.75, 0.75, 9, 0.6, smoke_dark), (2.05, 0.6, 8, 0.7, smoke),
                                                          (2.3, 0.25, 4, 0.65, smoke)]):
        for i in range(count):
            a = 2 * math.pi * (i + 0.5 * ring) / count
            parts.append(style.pebble("Puff%d_%d" % (ring, i), (size, size * 0.9, size * 0.75),
                                      (math.cos(a) * radius, math.sin(a) * radius * 0.8, z - size * 0.3), mat,
                                      seed=40 + ring * 10 + i, lumpy=0.3, flat=False))
    parts.append(style.shape("CapUnderGlow", style.ellipsoid((0, 0, 1.72), (0.7, 0.55, 0.16), 24, 10), fire))
    style.join("MushroomCloud", parts, smooth_angle=70)


def atom():
    core = style.material("AtomCore", "#7dff5a", 0.4, emission="#6cff3a", emission_strength=2.5)
    ring = style.material("AtomRing", "#e9fff0", 0.3, emission="#b8ffc8", emission_strength=1.2)
    parts = [style.sphere("Core", 0.13, (0, 0, 0), core, segments=24, rings=14)]
    for k, tilt in enumerate((0, 60, -60)):
        parts.append(style.torus("Orbit%d" % k, 0.3, 0.02, (0, 0, 0), ring, rot=(90, tilt, 0), segments=40, sides=6,
                                 scale=(1, 0.45, 1)))
        a = math.radians(tilt)
        parts.append(style.sphere("Electron%d" % k, 0.045, (math.cos(a) * 0.3, 0, math.sin(a) * 0.3 * 0.45 + 0.0), core,
                                  segments=12, rings=8))
    style.join("AtomOrb", parts, smooth_angle=70)


def build():
    bomb()
    trolley()
    cloud()
    atom()
    return {"NukeBomb": (0, 0, AXIS_HEIGHT + 0.0), "MushroomCloud": (2.6, 0, 0), "AtomOrb": (-1.6, 0, 2.0)}


if __name__ == "__main__":
    style.main(build)
