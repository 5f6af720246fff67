"""assets/models/pyre.glb: a bonfire-night pyre waiting for its guy, and a firework on a post.

Nodes: "Pyre" (a tall unlit stack of pallets and leaning logs, 1.7 m across and 1.45 m to the deck
on its top; pivot bottom centre), "GuyChair" (the old wooden chair on the deck that the guy sits
in, burnt away when the fire takes; same pivot), "PyreFlames" (tall glowing flame tongues licking
up through the stack and round the chair; same pivot), "WheelPost" (a wooden stake 1.6 m tall;
pivot bottom centre), "CatherineWheel" (the firework's spiral, 0.6 m across, lying flat with its
axle up; pivot at its middle: stand it up to face the camera and spin it about its axle) and
"Moon" (a glowing full moon 0.9 m across facing the front; pivot at its middle) "SkyLantern"
(a glowing paper lantern 0.35 m across and 0.46 m tall; pivot bottom centre) and "Fence" (a
picket fence 8.3 m long and about 1.1 m tall across the back of the yard; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

DECK = 1.45  # the height of the pyre's top deck


def pyre():
    pallet = style.material("Pallet", "#c79a62", 0.85, texture="wood.png")
    pallet_dark = style.material("PalletDark", "#9a7045", 0.85, texture="wood.png")
    bark = style.material("PyreBark", "log", 0.9, texture="wood.png")
    straw = style.material("Straw", "#e8c25a", 0.9)
    parts = []
    # Stacked pallets, each a little smaller and turned a little, up to the deck.
    z = 0.0
    for i in range(6):
        w = 1.3 - i * 0.08
        turn = (i % 2) * 8 - 4
        mat = pallet if i % 2 == 0 else pallet_dark
        for k in range(5):
            y = -w / 2 + 0.06 + k * (w - 0.12) / 4
            parts.append(style.box("Slat%d%d" % (i, k), (w, 0.12, 0.03), (0, y, z + 0.215), mat, 0.01, segments=1,
                                   rot=(0, 0, turn)))
        for k in (-1, 0, 1):
            parts.append(style.box("Block%d%d" % (i, k), (w * 0.95, 0.1, 0.2), (0, k * (w / 2 - 0.08), z + 0.1), mat,
                                   0.02, segments=2, rot=(0, 0, turn)))
        z += 0.24
    # Logs leaning in against the stack all round.
    for i in range(14):
        a = 2 * math.pi * (i + 0.5) / 14
        r = 0.85
        foot = (math.cos(a) * r, math.sin(a) * r * 0.8, 0.0)
        head = (math.cos(a) * 0.35, math.sin(a) * 0.28, DECK - 0.1 - 0.25 * style.hash01(i, 7))
        d = [head[k] - foot[k] for k in range(3)]
        length = math.sqrt(sum(c * c for c in d))
        mid = [(head[k] + foot[k]) / 2 for k in range(3)]
        tilt = math.degrees(math.acos(d[2] / length))
        heading = math.degrees(math.atan2(d[1], d[0]))
        parts.append(style.cylinder("Lean%d" % i, 0.07 + 0.02 * style.hash01(i, 3), length, mid, bark, round=0.02,
                                    vertices=12, rot=(0, tilt, heading)))
    # Tufts of straw poking out at the bottom.
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.2
        parts.append(style.pebble("Straw%d" % i, (0.35, 0.25, 0.2), (math.cos(a) * 0.78, math.sin(a) * 0.6, 0), straw,
                                  seed=30 + i, lumpy=0.5))
    parts.append(style.box("Deck", (1.0, 0.9, 0.06), (0, 0, DECK - 0.03), pallet_dark, 0.02))
    style.join("Pyre", parts, smooth_angle=50)


def chair():
    wood = style.material("ChairWood", "#8a5a34", 0.7, texture="wood.png")
    seat = style.material("ChairSeat", "#b23a3a", 0.8, texture="fabric.png")
    parts = [style.box("Seat", (0.55, 0.5, 0.08), (0, 0.0, DECK + 0.42), wood, 0.02),
             style.box("Cushion", (0.5, 0.45, 0.06), (0, 0.0, DECK + 0.48), seat, 0.03),
             style.box("Back", (0.55, 0.06, 0.55), (0, 0.24, DECK + 0.74), wood, 0.03),
             style.box("Rail", (0.55, 0.08, 0.08), (0, 0.24, DECK + 1.02), wood, 0.03)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(style.box("Leg%d%d" % (sx, sy), (0.06, 0.06, 0.42), (sx * 0.23, sy * 0.2, DECK + 0.19), wood, 0.015))
    style.join("GuyChair", parts, smooth_angle=40)


def flames():
    outer = style.material("PyreFlame", "#ff6a10", 0.5, emission="#ff6a10", emission_strength=2.5)
    inner = style.material("PyreFlameCore", "#ffd84a", 0.5, emission="#ffd84a", emission_strength=2.5)
    tongues = []
    # Round the stack and behind the chair, low in front, so the guy in the chair stays in sight.
    for i, (x, y, z0, h, r) in enumerate([(0, 0.42, 0.9, 1.5, 0.4), (-0.5, 0.0, 0.1, 1.9, 0.32), (0.52, 0.05, 0.1, 2.0, 0.33),
                                          (-0.25, -0.42, 0.0, 1.0, 0.26), (0.28, -0.42, 0.0, 1.1, 0.26),
                                          (-0.35, 0.32, 0.6, 1.5, 0.3), (0.38, 0.3, 0.6, 1.4, 0.3),
                                          (-0.68, 0.2, 0.0, 1.2, 0.24), (0.7, -0.15, 0.0, 1.3, 0.25)]):
        drop = [(0, 0)] + [(h * t, r * math.sin(math.pi * t ** 0.6) ** 0.9)
                           for t in (0.04, 0.1, 0.2, 0.32, 0.45, 0.6, 0.75, 0.88)] + [(h, 0)]
        tongues.append(style.shape("Flame%d" % i, lathe((x, y, z0), (0.05 * x, 0, 1), drop, 14), outer))
        core = [(a * 0.6, b * 0.55) for a, b in drop]
        tongues.append(style.shape("Core%d" % i, lathe((x, y - 0.03 - r * 0.4, z0), (0, 0, 1), core, 12), inner))
    style.join("PyreFlames", tongues, smooth_angle=80)


def firework():
    white = style.material("PostWhite", "wood_light", 0.8, texture="wood.png")
    red = style.material("PostRed", "wood_dark", 0.8, texture="wood.png")
    parts = []
    for i in range(8):
        parts.append(style.cylinder("Band%d" % i, 0.06, 0.2, (0, 0, 0.1 + i * 0.2), red if i % 2 else white, round=0.0,
                                    vertices=16))
    parts.append(style.sphere("Cap", 0.08, (0, 0, 1.62), red, segments=16, rings=8))
    style.join("WheelPost", parts, smooth_angle=50)

    paper = [style.material("WheelPink", "#ff5fa2", 0.5), style.material("WheelYellow", "yellow", 0.5),
             style.material("WheelBlue", "#3fb6ff", 0.5)]
    hub = style.material("WheelHub", "#f4f1ea", 0.5)
    wheel = [style.cylinder("Hub", 0.07, 0.08, (0, 0, 0), hub, round=0.02, vertices=16)]
    # Three paper tubes wound in a spiral out from the hub.
    for k in range(3):
        pts = []
        for i in range(40):
            t = i / 39
            a = 2 * math.pi * (k / 3 + 1.4 * t)
            r = 0.07 + 0.22 * t
            pts.append((math.cos(a) * r, math.sin(a) * r, 0))
        wheel.append(style.shape("Spiral%d" % k, style.tube(pts, 0.035, 8), paper[k]))
    style.join("CatherineWheel", wheel, smooth_angle=60)

    glow = style.material("MoonGlow", "#fff6d8", 0.8, emission="#fff2c8", emission_strength=1.2)
    crater = style.material("MoonCrater", "#e8dcb8", 0.8, emission="#e0d2a8", emission_strength=0.9)
    moon = [style.cylinder("Disc", 0.45, 0.04, (0, 0, 0), glow, axis="Y", round=0.015, vertices=40)]
    for i, (x, z, r) in enumerate([(-0.15, 0.1, 0.09), (0.14, -0.12, 0.07), (0.08, 0.2, 0.05), (-0.05, -0.22, 0.05)]):
        moon.append(style.cylinder("Crater%d" % i, r, 0.02, (x, -0.025, z), crater, axis="Y", round=0.006, vertices=20))
    style.join("Moon", moon, smooth_angle=45)


def lantern():
    paper = style.material("LanternPaper", "#ffb04a", 0.7, emission="#ff9a30", emission_strength=1.6)
    rim = style.material("LanternRim", "#7a4a26", 0.8)
    glow = style.material("LanternFlame", "#ffe27a", 0.5, emission="#ffe27a", emission_strength=3.0)
    body = [(0.0, 0), (0.0, 0.13), (0.1, 0.16), (0.25, 0.17), (0.38, 0.15), (0.45, 0.11), (0.46, 0)]
    parts = [style.shape("Paper", lathe((0, 0, 0), (0, 0, 1), body, 16, power=3.0), paper),
             style.torus("Rim", 0.13, 0.012, (0, 0, 0.0), rim, segments=16, sides=6),
             style.sphere("Flame", 0.04, (0, 0, 0.03), glow, scale=(1, 1, 1.6), segments=10, rings=6)]
    style.join("SkyLantern", parts, smooth_angle=60)


def fence():
    board = style.material("FenceBoard", "#6b5a4a", 0.9, texture="wood.png")
    rail = style.material("FenceRail", "#5a4a3c", 0.9, texture="wood.png")
    parts = []
    for i in range(33):
        x = -4.0 + i * 0.25
        h = 1.05 + 0.08 * style.hash01(i, 11)
        parts.append(style.box("Picket%d" % i, (0.18, 0.04, h), (x, 0, h / 2), board, 0.02, segments=1))
        parts.append(style.box("Point%d" % i, (0.127, 0.04, 0.127), (x, 0, h), board, 0.015, segments=1, rot=(0, 45, 0)))
    for z in (0.3, 0.8):
        parts.append(style.box("Rail%d" % round(z * 10), (8.3, 0.05, 0.09), (0, 0.045, z), rail, 0.02, segments=1))
    style.join("Fence", parts, smooth_angle=40)


def build():
    fence()
    lantern()
    pyre()
    chair()
    flames()
    firework()
    return {"Fence": (0, 3.0, 0), "SkyLantern": (-1.6, 0, 2.6), "PyreFlames": (2.2, 0, 0), "WheelPost": (-1.6, 0, 0), "CatherineWheel": (-1.6, 0, 2.0), "Moon": (1.4, 0, 3.2)}


if __name__ == "__main__":
    style.main(build)
