"""assets/models/bomb_field.glb: round cartoon bombs, the patch of dug-up earth they lie in and a
warning sign.

Nodes: "Bomb" (a glossy black ball 0.56 m across with a brass cap and a curled fuse; pivot at the
ball's centre, as the bomb is a ball the level places by its middle), "BombField" (a low mound of
dark earth 3.4 x 1.6 m ringed with grass tufts and pebbles, pivot bottom centre) and
"WarningSign" (a yellow triangle with a black exclamation mark on a wooden post, 1.2 m tall,
pivot bottom centre of the post).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

BOMB_RADIUS = 0.28


def bomb():
    shell = style.material("BombShell", "#2a2d33", 0.25, metallic=0.3)
    brass = style.material("BombCap", "#d9a441", 0.35, metallic=0.8)
    fuse = style.material("Fuse", "#e8dcc0", 0.9)
    spark = style.material("FuseSpark", "#ffd84a", 0.5, emission="#ffb02a", emission_strength=3.0)
    shine = style.material("BombShine", "#ffffff", 0.2, emission="#ffffff", emission_strength=0.6)
    r = BOMB_RADIUS
    parts = [style.sphere("Shell", r, (0, 0, 0), shell, segments=32, rings=18)]
    # The cap sits a little off the top, leaning to the right, where the fuse comes out.
    lean = math.radians(25)
    cap_at = (math.sin(lean) * r * 0.95, 0, math.cos(lean) * r * 0.95)
    parts.append(style.cylinder("Cap", 0.085, 0.09, cap_at, brass, round=0.02, vertices=20, rot=(0, 25, 0)))
    parts.append(style.torus("CapRim", 0.085, 0.014, (cap_at[0] + math.sin(lean) * 0.045, 0,
                                                       cap_at[2] + math.cos(lean) * 0.045),
                             brass, rot=(0, 25, 0), segments=24, sides=6))
    top = (cap_at[0] + math.sin(lean) * 0.05, 0, cap_at[2] + math.cos(lean) * 0.05)
    curl = [(top[0] + 0.16 * (1 - math.cos(1.6 * t)) * 0.9 + 0.02 * t, -0.03 * math.sin(3 * t),
             top[2] + 0.18 * math.sin(1.4 * t)) for t in [i / 10 for i in range(11)]]
    parts.append(style.shape("Fuse", style.tube(curl, 0.018, 6), fuse))
    parts.append(style.sphere("Spark", 0.04, curl[-1], spark, segments=10, rings=6))
    # A highlight painted on the upper left of the ball: it reads as glossy at phone size.
    parts.append(style.sphere("Shine", 0.06, (-r * 0.5, -r * 0.62, r * 0.5), shine, scale=(1, 0.35, 0.7),
                              segments=12, rings=8, rot=(0, -35, 0)))
    style.join("Bomb", parts, smooth_angle=60)


def field():
    earth = style.material("Earth", "#6b4a32", 0.95)
    earth_dark = style.material("EarthDark", "#553a27", 0.95)
    grass = style.material("Grass", "#5fa04a", 0.8)
    stone = style.material("Pebble", "stone_light", 0.9)
    mound = [(-0.0, 0.0), (0.0, 1.0), (0.05, 0.99), (0.09, 0.9), (0.11, 0.6), (0.12, 0.0)]
    parts = [style.shape("Mound", lathe((0, 0, 0), (0, 0, 1), [(z, r) for z, r in mound], 40, squash=(0.8, 1.7)),
                         earth)]
    # Darker clods scattered over the top.
    for i in range(9):
        x = -1.35 + 2.7 * i / 8
        y = (style.hash01(3, i) - 0.5) * 0.9
        parts.append(style.pebble("Clod%d" % i, (0.22, 0.16, 0.08), (x, y, 0.1), earth_dark, seed=30 + i, lumpy=0.4))
    # Grass tufts round the rim: bundles of leaning blades.
    for i in range(22):
        a = 2 * math.pi * (i + style.hash01(5, i) * 0.5) / 22
        cx, cy = math.cos(a) * 1.72, math.sin(a) * 0.82
        for j in range(4):
            b = a + (j - 1.5) * 0.25
            lean = (math.cos(b) * 0.06, math.sin(b) * 0.06)
            blade = [(cx + 0.03 * j - 0.045, cy, 0.0), (cx + 0.03 * j - 0.045 + lean[0] * 0.5, cy + lean[1] * 0.5, 0.1),
                     (cx + 0.03 * j - 0.045 + lean[0], cy + lean[1], 0.17 + 0.05 * style.hash01(i, j))]
            parts.append(style.shape("Blade%d_%d" % (i, j), style.tube(blade, 0.022, 4), grass))
    for i in range(7):
        a = 2 * math.pi * (i + 0.3) / 7
        parts.append(style.pebble("Pebble%d" % i, (0.14, 0.12, 0.08), (math.cos(a) * 1.9, math.sin(a) * 0.95, 0),
                                  stone, seed=70 + i))
    style.join("BombField", parts, smooth_angle=60)


def sign():
    wood = style.material("SignPost", "wood", 0.8, texture="wood.png")
    yellow = style.material("SignYellow", "yellow", 0.45)
    black = style.material("SignBlack", "black", 0.5)
    parts = [style.box("Post", (0.09, 0.09, 1.2), (0, 0.02, 0.6), wood, 0.02)]
    # A rounded triangle plate facing the camera.
    s, h, z0 = 0.62, 0.54, 0.62
    tri = [(-s / 2, -0.03, z0), (s / 2, -0.03, z0), (0, -0.03, z0 + h),
           (-s / 2, -0.06, z0), (s / 2, -0.06, z0), (0, -0.06, z0 + h)]
    plate = style.from_data("Plate", tri, [(0, 1, 2), (5, 4, 3), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)], yellow)
    style.bevel(plate, 0.04, 3, 30)
    parts.append(plate)
    parts.append(style.box("Bar", (0.07, 0.02, 0.2), (0, -0.07, z0 + 0.27), black, 0.02))
    parts.append(style.sphere("Dot", 0.04, (0, -0.07, z0 + 0.1), black, scale=(1, 0.4, 1), segments=12, rings=8))
    style.join("WarningSign", parts)


def build():
    bomb()
    field()
    sign()
    return {"Bomb": (0, 0, 0.9), "WarningSign": (1.2, 0, 0)}


if __name__ == "__main__":
    style.main(build)
