"""assets/models/lava_pool.glb: a pool of glowing lava in a rim of rounded stones.

Nodes: "LavaPool" (the stone rim and basin, pivot bottom centre) and "Lava" (the molten
surface with floating crust, pivot at the same bottom centre, so both go at one spot).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

WIDTH, DEPTH, HEIGHT = 1.85, 1.6, 0.6
SURFACE = 0.4


def build():
    stone = [style.material("Stone", "stone", 0.9), style.material("StoneDark", "stone_dark", 0.9),
             style.material("StoneLight", "stone_light", 0.9)]
    basin = style.material("Basin", "#5e5a55", 0.95)
    parts = [style.box("Basin", (WIDTH - 0.12, DEPTH - 0.12, SURFACE - 0.05), (0, 0, (SURFACE - 0.05) / 2), basin, 0.05)]
    # Stones laid round the rim, big ones at the front so the pool reads from the camera.
    n = 0
    for side, (length, across, y_or_x) in enumerate([(WIDTH, 0.26, -DEPTH / 2 + 0.13), (WIDTH, 0.26, DEPTH / 2 - 0.13),
                                                    (DEPTH - 0.5, 0.26, -WIDTH / 2 + 0.13),
                                                    (DEPTH - 0.5, 0.26, WIDTH / 2 - 0.13)]):
        count = 4 if side < 2 else 3
        for i in range(count):
            t = (i + 0.5) / count - 0.5
            w = length / count * 1.12
            h = HEIGHT * (0.95 + 0.15 * style.hash01(7, n)) / 0.68
            size = (w, across * (1.3 + 0.2 * style.hash01(8, n)), h) if side < 2 else (across * 1.3, w, h)
            at = (t * length, y_or_x, 0) if side < 2 else (y_or_x, t * length, 0)
            parts.append(style.pebble("Stone%d" % n, size, at, stone[n % 3], seed=n, lumpy=0.15, top=0.5))
            n += 1
    style.join("LavaPool", parts, smooth_angle=80)

    lava = style.material("Lava", "lava", 0.35, emission="lava", emission_strength=2.0)
    hot = style.material("LavaHot", "lava_hot", 0.3, emission="lava_hot", emission_strength=2.0)
    crust = style.material("Crust", "#5a2418", 0.8)
    # A gently rolling surface: a grid whose height follows two slow waves.
    cols, rows = 24, 18
    w, d = WIDTH - 0.3, DEPTH - 0.34
    verts = []
    for j in range(rows + 1):
        for i in range(cols + 1):
            x, y = (i / cols - 0.5) * w, (j / rows - 0.5) * d
            z = SURFACE + 0.025 * math.sin(x * 7.0 + y * 3.0) * math.cos(y * 6.0 - x * 2.0)
            verts.append((x, y, z))
    top = [(j * (cols + 1) + i, j * (cols + 1) + i + 1, (j + 1) * (cols + 1) + i + 1, (j + 1) * (cols + 1) + i)
           for j in range(rows) for i in range(cols)]
    surface = style.from_data("LavaSurface", verts, top, lava)
    # Solid under the surface, so the pool looks full from any side.
    body = style.box("LavaBody", (w, d, SURFACE - 0.02), (0, 0, (SURFACE - 0.02) / 2), lava, 0.0)
    pieces = [surface, body]
    for i, (x, y, r) in enumerate([(-0.45, -0.25, 0.13), (0.3, 0.2, 0.16), (0.55, -0.35, 0.09), (-0.2, 0.4, 0.1),
                                   (0.05, -0.05, 0.07)]):
        pieces.append(style.pebble("Crust%d" % i, (r * 2, r * 1.6, 0.06), (x, y, SURFACE - 0.015), crust, seed=40 + i,
                                   lumpy=0.4))
    for i, (x, y) in enumerate([(-0.15, -0.3), (0.45, 0.0), (-0.55, 0.15), (0.15, 0.35)]):
        pieces.append(style.sphere("Bubble%d" % i, 0.05, (x, y, SURFACE + 0.005), hot, scale=(1, 1, 0.6),
                                   segments=12, rings=6))
    style.join("Lava", pieces)


if __name__ == "__main__":
    style.main(build)
