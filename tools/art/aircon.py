"""assets/models/aircon.glb: a wall air conditioner and its chunky remote.

Nodes: "AirConditioner" (a white split unit 1.7 x 0.56 x 0.4 m with its grille, louvre and pipe;
pivot at the middle of its back, which goes against the wall), "ACDisplay" (the glowing panel
that comes on with the cold: a snowflake and "16", on the unit's front right; same pivot),
"Remote" (a toy-sized remote 0.38 x 0.8 x 0.12 m standing on its end; pivot bottom centre) and
"RemoteButton" (its big round green power button; pivot at its centre on the
remote's face, 0.56 m up); and for the bedroom wall "WallClock" (a round clock 0.7 m across, its
face to the front; pivot at its middle on the wall) with its "ClockHand" (the sweeping red hand;
same pivot, it turns about the camera's view axis), and "Plant" (a leafy pot plant 0.45 m across
and about 1 m tall; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

W, H, D = 1.7, 0.56, 0.4  # the unit's width, height and depth
BUTTON_Z = 0.56


def unit():
    shell = style.material("ACShell", "#f4f6f8", 0.35)
    trim = style.material("ACTrim", "#c9d3dc", 0.4)
    grille = style.material("ACGrille", "#5c6874", 0.6)
    stripe = style.material("ACStripe", "#36a4e0", 0.3)
    pipe = style.material("ACPipe", "#e8e2d4", 0.5)
    # The body bulges a little to the front: a rounded box with a softer front block on it.
    parts = [style.box("Body", (W, D * 0.7, H), (0, -D * 0.35, 0), shell, 0.08),
             style.box("Front", (W - 0.06, D * 0.4, H - 0.1), (0, -D * 0.72, 0.02), shell, 0.1),
             style.box("Grille", (W - 0.2, 0.06, 0.1), (0, -D * 0.86, -H / 2 + 0.1), grille, 0.03),
             style.box("Stripe", (W - 0.3, 0.02, 0.035), (-0.05, -D * 0.925, 0.12), stripe, 0.01)]
    # The louvre, tipped open under the grille.
    parts.append(style.box("Louvre", (W - 0.24, 0.16, 0.025), (0, -D * 0.9, -H / 2 + 0.02), trim, 0.01, rot=(-25, 0, 0)))
    # Vent slots across the top.
    for i in range(9):
        x = -0.64 + i * 0.16
        parts.append(style.box("Vent%d" % i, (0.1, 0.22, 0.02), (x, -D * 0.45, H / 2 - 0.005), grille, 0.008))
    # The pipe out of its left end and down the wall.
    path = [(-W / 2 + 0.1, -0.1, -0.05), (-W / 2 - 0.12, -0.1, -0.05), (-W / 2 - 0.2, -0.1, -0.15),
            (-W / 2 - 0.2, -0.1, -0.9)]
    parts.append(style.shape("Pipe", style.tube(path, 0.045, 10), pipe))
    style.join("AirConditioner", parts, smooth_angle=45)

    glow = style.material("ACGlow", "#9fe8ff", 0.3, emission="#6fdcff", emission_strength=3.0)
    panel = style.material("ACPanel", "#1d2b3a", 0.4)
    front = -D * 0.93 - 0.012
    disp = [style.box("Panel", (0.36, 0.02, 0.2), (0.58, front + 0.005, -0.05), panel, 0.02)]
    # A snowflake: three crossed bars.
    for a in (0, 60, 120):
        disp.append(style.box("Flake%d" % a, (0.11, 0.012, 0.018), (0.47, front - 0.004, -0.05), glow, 0.004, rot=(0, a, 0)))
    # "16" in bars of a seven-segment display.
    seg = 0.012
    one = [((0.6, 0.03), (seg, 0.06)), ((0.6, -0.04), (seg, 0.06))]
    six = [((0.66, 0.06), (0.05, seg)), ((0.635, 0.03), (seg, 0.06)), ((0.635, -0.04), (seg, 0.06)),
           ((0.66, -0.005), (0.05, seg)), ((0.66, -0.07), (0.05, seg)), ((0.685, -0.04), (seg, 0.06))]
    for i, ((x, z), (w, h)) in enumerate(one + six):
        disp.append(style.box("Digit%d" % i, (w, 0.012, h), (x + 0.02, front - 0.004, z - 0.05), glow, 0.004))
    style.join("ACDisplay", disp, smooth_angle=40)


def remote():
    body = style.material("RemoteBody", "#3a4350", 0.45)
    face = style.material("RemoteFace", "#59636f", 0.5)
    keys = [style.material("KeyBlue", "#4aa8ff", 0.4), style.material("KeyYellow", "yellow", 0.4),
            style.material("KeyWhite", "#e8edf2", 0.4)]
    tip = style.material("RemoteTip", "#b0202a", 0.2, emission="#ff3040", emission_strength=0.6)
    parts = [style.box("Case", (0.38, 0.12, 0.8), (0, 0, 0.4), body, 0.06),
             style.box("Face", (0.3, 0.02, 0.66), (0, -0.06, 0.38), face, 0.04),
             style.box("Tip", (0.26, 0.08, 0.06), (0, 0, 0.79), tip, 0.025)]
    for row in range(3):
        for col in range(3):
            x, z = -0.09 + col * 0.09, 0.36 - row * 0.1
            parts.append(style.cylinder("Key%d%d" % (row, col), 0.032, 0.03, (x, -0.07, z), keys[(row + col) % 3],
                                        axis="Y", round=0.01, vertices=16))
    # Two small keys either side of the button.
    for side in (-1, 1):
        parts.append(style.box("Arrow%d" % side, (0.05, 0.02, 0.05), (side * 0.13, -0.07, 0.56), keys[2], 0.02,
                               rot=(0, 45, 0)))
    style.join("Remote", parts, smooth_angle=40)

    button = style.material("PowerButton", "#36c24a", 0.3)
    ring = style.material("PowerRing", "#f4f1ea", 0.4)
    b = [style.cylinder("Button", 0.065, 0.05, (0, -0.085, BUTTON_Z), button, axis="Y", round=0.02, vertices=24),
         style.torus("Ring", 0.075, 0.012, (0, -0.071, BUTTON_Z), ring, rot=(90, 0, 0), segments=24, sides=8)]
    style.join("RemoteButton", b, pivot=(0, -0.06, BUTTON_Z), smooth_angle=50)


def clock():
    rim = style.material("ClockRim", "#f28a1d", 0.4)
    face = style.material("ClockFace", "#fffaf0", 0.6)
    mark = style.material("ClockMark", "#26282c", 0.5)
    parts = [style.torus("Rim", 0.3, 0.045, (0, -0.04, 0), rim, rot=(90, 0, 0), segments=32, sides=10),
             style.cylinder("Face", 0.3, 0.04, (0, -0.02, 0), face, axis="Y", round=0.01, vertices=32)]
    for i in range(12):
        a = 2 * math.pi * i / 12
        long = 0.07 if i % 3 == 0 else 0.04
        parts.append(style.box("Mark%d" % i, (0.025, 0.01, long), (math.sin(a) * 0.23, -0.045, math.cos(a) * 0.23), mark,
                               0.004, rot=(0, math.degrees(a), 0)))
    parts.append(style.box("HourHand", (0.03, 0.012, 0.13), (0, -0.05, 0.055), mark, 0.01, rot=(0, 60, 0)))
    style.join("WallClock", parts, smooth_angle=45)
    hand = [style.box("Hand", (0.022, 0.012, 0.24), (0, -0.065, 0.09), style.material("ClockHand", "red", 0.4), 0.008),
            style.cylinder("Hub", 0.03, 0.02, (0, -0.065, 0), mark, axis="Y", round=0.005, vertices=16)]
    style.join("ClockHand", hand, smooth_angle=45)


def plant():
    pot = style.material("PlantPot", "terracotta", 0.7)
    soil = style.material("PlantSoil", "#5a3a22", 0.9)
    leaf = [style.material("Leaf", "green", 0.6), style.material("LeafDark", "#2f8a3c", 0.6)]
    profile = [(0.0, 0), (0.0, 0.16), (0.34, 0.21), (0.36, 0.23), (0.4, 0.23), (0.4, 0)]
    parts = [style.shape("Pot", style.lathe((0, 0, 0), (0, 0, 1), profile, 24), pot),
             style.cylinder("Soil", 0.2, 0.02, (0, 0, 0.39), soil, round=0.0, vertices=24)]
    for i in range(9):
        a = 2 * math.pi * i / 9 + 0.3
        tilt = 25 + 20 * style.hash01(i, 2)
        length = 0.45 + 0.25 * style.hash01(i, 4)
        d = (math.cos(a) * math.sin(math.radians(tilt)), math.sin(a) * math.sin(math.radians(tilt)),
             math.cos(math.radians(tilt)))
        centre = (d[0] * length * 0.6, d[1] * length * 0.6, 0.4 + d[2] * length * 0.6)
        parts.append(style.shape("Leaf%d" % i, style.ellipsoid(centre, (0.07, 0.025, length * 0.5), axis=d),
                                 leaf[i % 2]))
    style.join("Plant", parts, smooth_angle=70)


def build():
    plant()
    unit()
    remote()
    clock()
    return {"Plant": (-1.6, 0, -1.0), "Remote": (1.3, 0, -0.6), "RemoteButton": (1.3, 0, -0.6), "WallClock": (-1.4, 0, 0.6),
            "ClockHand": (-1.4, 0, 0.6)}


if __name__ == "__main__":
    style.main(build)
