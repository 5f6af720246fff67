"""assets/models/shooting_star.glb: a plump star that hangs low over a hill at night, and its hill.

Nodes: "Star" (a fat five-pointed gold star 1.3 m across, bevelled round, with a sleepy face;
in the plane of the screen, pivot at its middle), "StarTail" (its comet tail, a fan of three
glowing streaks up to 2.2 m long trailing up and to the left of the star; pivot at the star's middle),
"Hill" (a grassy hillock 3.4 m wide and 0.6 m high with a few pale stones; pivot at its middle on
the floor) and "Moon" (a crescent moon 1.4 m tall; pivot at its middle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def star_points(outer, inner, z):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((math.cos(a) * r, z, math.sin(a) * r))
    return pts


def star():
    gold = style.material("StarGold", "#ffd23a", 0.35, emission="#ffb21a", emission_strength=0.6)
    face = style.material("StarFace", "#4a2a14", 0.5)
    cheek = style.material("StarCheek", "#ff8a6a", 0.6)
    # A fat prism: the front and back faces of the star, and a bump in the middle of each.
    depth = 0.16
    front, back = star_points(0.68, 0.32, -depth), star_points(0.68, 0.32, depth)
    verts = front + back + [(0, -depth - 0.14, 0), (0, depth + 0.14, 0)]
    faces = []
    for i in range(10):
        j = (i + 1) % 10
        faces.append((i, j, 10 + j, 10 + i))
        faces.append((20, j, i))
        faces.append((21, 10 + i, 10 + j))
    body = style.from_data("StarBody", verts, faces, gold)
    style.bevel(body, 0.09, 4, angle=30)
    style.subdivide(body, 1)
    parts = [body]
    for side in (-1, 1):
        parts.append(style.box("Eye%d" % side, (0.12, 0.04, 0.035), (side * 0.13, -0.29, 0.07), face, 0.015,
                               rot=(0, side * 12, 0)))
        parts.append(style.sphere("Cheek%d" % side, 0.06, (side * 0.22, -0.26, -0.06), cheek, scale=(1.0, 0.4, 0.7),
                                  segments=12, rings=6))
    parts.append(style.torus("Smile", 0.07, 0.018, (0, -0.28, -0.06), face, rot=(90, 0, 0), segments=16, sides=6,
                             scale=(1.0, 0.55, 1.0)))
    style.join("Star", parts)

    tail = style.material("StarTailGlow", "#fff3b0", 0.5, emission="#ffe27a", emission_strength=1.2)
    streaks = []
    for k, (spread, length, width) in enumerate(((0.0, 2.2, 0.36), (0.3, 1.5, 0.2), (-0.3, 1.6, 0.2))):
        a = math.radians(135) + spread
        axis = (math.cos(a), 0, math.sin(a))
        start = (axis[0] * 0.3, 0.1 + 0.04 * k, axis[2] * 0.3)
        streaks.append(style.shape("Streak%d" % k, style.lathe(start, axis, [(0, 0), (0.05, width * 0.8), (0.3, width),
                                                                           (length, 0)], 16), tail))
    style.join("StarTail", streaks)


def hill():
    grass = style.material("HillGrass", "#4f8f5a", 0.9)
    stone = style.material("HillStone", "stone_light", 0.8)
    parts = [style.pebble("Mound", (3.4, 1.6, 0.6), (0, 0, 0), grass, seed=5, lumpy=0.08)]
    for i, (x, y) in enumerate(((-1.2, -0.55), (1.15, -0.5), (0.7, -0.7))):
        parts.append(style.pebble("Stone%d" % i, (0.3, 0.25, 0.18), (x, y, 0.02), stone, seed=11 + i, lumpy=0.2))
    style.join("Hill", parts)

    moon = style.material("MoonGlow", "#fff6d0", 0.6, emission="#fff0b0", emission_strength=0.5)
    verts, faces = [], []
    n = 20
    for i in range(n + 1):
        t = -math.pi / 2 + math.pi * i / n
        outer = (math.cos(t) * 0.7, 0, math.sin(t) * 0.7)
        inner = (math.cos(t) * 0.7 * 0.55 + 0.12 * math.cos(t) ** 2 - 0.02, 0, math.sin(t) * 0.66)
        for y in (-0.06, 0.06):
            verts.append((outer[0], y, outer[2]))
            verts.append((inner[0], y, inner[2]))
    for i in range(n):
        a, b = 4 * i, 4 * (i + 1)
        faces += [(a, b, b + 1, a + 1), (a + 2, a + 3, b + 3, b + 2), (a, a + 2, b + 2, b), (a + 1, b + 1, b + 3, a + 3)]
    faces += [(0, 1, 3, 2), (4 * n, 4 * n + 2, 4 * n + 3, 4 * n + 1)]
    m = style.from_data("Crescent", verts, faces, moon)
    style.bevel(m, 0.03, 2)
    style.join("Moon", [m])


def build():
    star()
    hill()
    return {"StarTail": (1.2, 0, 0), "Hill": (0, 0, -1.6), "Moon": (2.0, 0, 0.5)}


if __name__ == "__main__":
    style.main(build)
