"""assets/models/claw.glb: a giant claw machine, open at the front, and its claw.

Nodes: "ClawCabinet" (the machine: a pink base 1.8 x 0.95 x 1.2 m with its prize chute and coin
door, four corner posts, a back panel and the marquee on top, 3.2 m tall in all; pivot bottom
centre), "PrizePit" (plush balls heaped on the base's top; same pivot), "MarqueeLights" (the
strip of bulbs along the marquee's front, in a striped texture that scrolls to make them chase;
same pivot), "Claw" (the claw's hub; pivot at the hub's top, where the cable meets it),
"ClawCable" (one metre of cable going up from its pivot at the hub: scale it in y to the
gantry) and "ClawFinger" (one finger hanging from its hinge at the pivot, curling inwards
towards -x when turned about z: three go round the hub, turned 0, 120 and 240 degrees about y).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

BASE = 0.95  # the height of the base's top, where the prizes lie
TOP = 2.75  # the bottom of the marquee
W, D = 1.8, 1.2


def cabinet():
    pink = style.material("CabinetPink", "#ff6fae", 0.35)
    purple = style.material("CabinetPurple", "#7d4fd0", 0.35)
    chrome = style.material("CabinetChrome", "chrome", 0.2, metallic=0.85)
    dark = style.material("ChuteDark", "#2b2140", 0.6)
    yellow = style.material("CabinetYellow", "yellow", 0.35)
    panel = style.material("BackPanel", "#d9c8ff", 0.6)
    parts = [style.box("Base", (W, D, BASE), (0, 0, BASE / 2), pink, 0.06),
             style.box("Kick", (W + 0.04, D + 0.04, 0.12), (0, 0, 0.06), purple, 0.03),
             style.box("Lip", (W + 0.06, D + 0.06, 0.08), (0, 0, BASE - 0.02), purple, 0.03),
             style.box("Chute", (0.5, 0.04, 0.36), (0.5, -D / 2 - 0.01, 0.45), dark, 0.04),
             style.box("ChuteFlap", (0.44, 0.03, 0.06), (0.5, -D / 2 - 0.03, 0.62), chrome, 0.015),
             style.box("CoinDoor", (0.3, 0.04, 0.3), (-0.5, -D / 2 - 0.01, 0.5), chrome, 0.03),
             style.box("CoinSlot", (0.04, 0.03, 0.12), (-0.5, -D / 2 - 0.03, 0.5), dark, 0.01),
             style.box("Panel", (W - 0.1, 0.06, TOP - BASE), (0, D / 2 - 0.05, (TOP + BASE) / 2), panel, 0.02),
             style.box("Marquee", (W + 0.1, D + 0.1, 0.45), (0, 0, TOP + 0.225), purple, 0.08),
             style.box("MarqueeFace", (W - 0.1, 0.04, 0.26), (0, -D / 2 - 0.05, TOP + 0.24), yellow, 0.04)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(style.cylinder("Post%d%d" % (sx, sy), 0.05, TOP - BASE, (sx * (W / 2 - 0.05), sy * (D / 2 - 0.05),
                                                                               (TOP + BASE) / 2), chrome, round=0.01,
                                        vertices=16))
    # Stars on the marquee's face.
    for i, x in enumerate((-0.6, -0.3, 0.0, 0.3, 0.6)):
        pts = []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            r = 0.09 if k % 2 == 0 else 0.04
            pts.append((x + math.cos(a) * r, TOP + 0.24 + math.sin(a) * r))
        verts = [(px, -D / 2 - 0.075, pz) for px, pz in pts] + [(px, -D / 2 - 0.095, pz) for px, pz in pts]
        faces = [tuple(range(9, -1, -1)), tuple(range(10, 20))] + [(k, (k + 1) % 10, 10 + (k + 1) % 10, 10 + k)
                                                                    for k in range(10)]
        parts.append(style.from_data("Star%d" % i, verts, faces, pink if i % 2 else purple))
    # The gantry rail the claw hangs from, under the marquee.
    parts.append(style.box("Rail", (W - 0.1, 0.08, 0.06), (0, 0, TOP - 0.04), chrome, 0.02))
    parts.append(style.box("Trolley", (0.24, 0.2, 0.1), (0, 0, TOP - 0.1), chrome, 0.03))
    style.join("ClawCabinet", parts, smooth_angle=45)

    plush = [style.material("PlushPink", "#ff8fc0", 0.9, texture="fabric.png"),
             style.material("PlushBlue", "#6fc8ff", 0.9, texture="fabric.png"),
             style.material("PlushYellow", "#ffd84a", 0.9, texture="fabric.png"),
             style.material("PlushGreen", "#7fe08a", 0.9, texture="fabric.png"),
             style.material("PlushPurple", "#b28cff", 0.9, texture="fabric.png")]
    balls = []
    n = 0
    for row in range(3):
        for col in range(7):
            x = -0.72 + col * 0.24 + (0.12 if row % 2 else 0)
            if abs(x) > 0.76:
                continue
            y = -0.4 + row * 0.36
            r = 0.13 + 0.04 * style.hash01(row, col)
            z = BASE + r * 0.8 + 0.05 * style.hash01(col, row, 5)
            balls.append(style.sphere("Plush%d" % n, r, (x, y, z), plush[(row * 3 + col) % 5], segments=16, rings=10))
            n += 1
    style.join("PrizePit", balls, smooth_angle=80)

    bulbs = style.material("MarqueeBulbs", "#fff3b0", 0.4, texture="stripes.png", emission="#ffcf5a", emission_strength=0.8)
    style.join("MarqueeLights", [style.box("Strip", (W + 0.02, 0.04, 0.11), (0, -D / 2 - 0.07, TOP + 0.06), bulbs, 0.02)],
               smooth_angle=40)


def claw():
    chrome = style.material("ClawChrome", "chrome", 0.2, metallic=0.85)
    red = style.material("ClawRed", "red", 0.35)
    cable = style.material("ClawCable", "#3a3d42", 0.6)
    hub = [style.cylinder("Hub", 0.16, 0.2, (0, 0, -0.1), red, round=0.04, vertices=24),
           style.cylinder("Cap", 0.1, 0.06, (0, 0, -0.01), chrome, round=0.02, vertices=20),
           style.sphere("Nose", 0.07, (0, 0, -0.2), chrome, segments=16, rings=8)]
    style.join("Claw", hub, smooth_angle=50)
    style.join("ClawCable", [style.cylinder("Cable", 0.025, 1.0, (0, 0, 0.5), cable, round=0.0, vertices=10)],
               smooth_angle=60)
    # A finger: a bent bar from the hinge out and down, its tip curling in.
    pts = [(0.0, 0, 0.0), (0.12, 0, -0.08), (0.2, 0, -0.25), (0.2, 0, -0.42), (0.14, 0, -0.55), (0.06, 0, -0.6)]
    finger = [style.shape("Finger", style.tube(pts, 0.035, 10), chrome),
              style.sphere("Knuckle", 0.05, (0, 0, 0), red, segments=12, rings=8),
              style.sphere("Tip", 0.045, (0.06, 0, -0.6), red, segments=12, rings=8)]
    style.join("ClawFinger", finger, smooth_angle=50)


def build():
    cabinet()
    claw()
    return {"Claw": (0, 0, 1.9), "ClawCable": (0, 0, 1.9), "ClawFinger": (0.16, 0, 1.72)}


if __name__ == "__main__":
    style.main(build)
