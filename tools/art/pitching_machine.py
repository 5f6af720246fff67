"""assets/models/pitching_machine.glb: a two-wheel pitching machine, its baseball and the target net.

Nodes: "PitchingMachine" (a tripod with a blue housing, a hopper of balls on top and a chute
pointing right, its mouth 0.6 m right of the pivot and 1.1 m up; pivot bottom centre),
"PitchWheel" (a grey tyre on an orange hub, 0.36 m across, its axle along the camera's view; pivot
on the axle: the machine's two go 0.42 m right of its pivot, 0.24 m above and below the mouth, and
turn towards each other), "Baseball" (a white ball 0.24 m across with red stitches; pivot at its
centre) and "TargetNet" (a backstop net 1.2 m wide and 3.2 m high on a frame, a red and white target 2.6 m
up; pivot bottom centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

MOUTH = (0.6, 1.1)
WHEEL_X = 0.42
WHEEL_GAP = 0.24


def ball_parts(at, radius, leather, stitch):
    x, y, z = at
    parts = [style.sphere("Leather", radius, at, leather, segments=28, rings=16)]
    for side in (-1, 1):
        pts = []
        for i in range(33):
            a = 2 * math.pi * i / 32
            # The seam of a baseball: a loop that swings between the two poles.
            px = math.cos(a) * 0.62 * side
            pz = math.sin(a) * 0.62
            py = math.sqrt(max(0.0, 1 - px * px - pz * pz)) * (-1)
            v = (px, py, pz)
            n = math.sqrt(sum(c * c for c in v))
            pts.append((x + v[0] / n * radius * 1.01, y + v[1] / n * radius * 1.01 - 0.0, z + v[2] / n * radius * 1.01))
        parts.append(style.shape("Stitch%d" % side, style.tube(pts, radius * 0.05, 5), stitch))
    return parts


def build():
    body = style.material("MachineBody", "blue", 0.4)
    trim = style.material("MachineTrim", "orange", 0.45)
    leg = style.material("MachineLegs", "steel_dark", 0.45, metallic=0.6)
    rubber = style.material("MachineFeet", "rubber", 0.9)
    chute = style.material("Chute", "steel", 0.3, metallic=0.7)
    basket = style.material("Hopper", "#f4f1ea", 0.5)
    leather = style.material("Leather", "white", 0.55)
    stitch = style.material("Stitches", "red", 0.5)
    mx, mz = MOUTH
    parts = [style.box("Housing", (0.46, 0.44, 0.86), (0.05, 0, mz), body, 0.1),
             style.box("Plate", (0.12, 0.5, 0.78), (WHEEL_X - 0.02, 0.06, mz), trim, 0.04),
             style.cylinder("Chute", 0.14, 0.34, (mx - 0.2, 0, mz), chute, axis="X", round=0.03, vertices=24),
             style.cylinder("ChuteLip", 0.16, 0.05, (mx - 0.03, 0, mz), trim, axis="X", round=0.02, vertices=24),
             style.cylinder("Yoke", 0.09, 0.3, (0.05, 0, mz - 0.55), leg, round=0.02, vertices=16),
             style.shape("HopperCone", lathe((0.0, 0, mz + 0.4), (0, 0, 1), [(0.0, 0), (0.0, 0.12), (0.35, 0.3),
                                                                            (0.4, 0.31), (0.4, 0)], 28), basket)]
    for i in range(3):
        a = 2 * math.pi * i / 3 + 0.5
        foot = (0.05 + 0.55 * math.cos(a), 0.45 * math.sin(a), 0.03)
        top = (0.05, 0, mz - 0.66)
        parts.append(style.shape("Leg%d" % i, style.tube([foot, top], 0.04, 10), leg))
        parts.append(style.sphere("Foot%d" % i, 0.06, foot, rubber, scale=(1, 1, 0.6), segments=12, rings=8))
    for i, (bx, by) in enumerate([(-0.1, -0.06), (0.1, -0.03), (0.0, 0.1)]):
        parts += ball_parts((bx, by, mz + 0.76), 0.11, leather, stitch)
    style.join("PitchingMachine", parts)

    tyre = style.material("WheelTyre", "#5a5f66", 0.85)
    hub = style.material("WheelHub", "orange", 0.4)
    wheel = [style.shape("Tyre", lathe((0, 0, 0), (0, -1, 0), [(-0.06, 0), (-0.06, 0.12), (-0.05, 0.17), (-0.03, 0.18),
                                                             (0.03, 0.18), (0.05, 0.17), (0.06, 0.12), (0.06, 0)], 28),
                         tyre),
             style.cylinder("Hub", 0.1, 0.03, (0, -0.06, 0), hub, axis="Y", round=0.01, vertices=20)]
    for i in range(3):
        a = 2 * math.pi * i / 3
        wheel.append(style.box("Spoke%d" % i, (0.2, 0.01, 0.035), (0.05 * math.cos(a), -0.078, 0.05 * math.sin(a)),
                               style.material("Spokes", "white", 0.5), 0.01, rot=(0, -math.degrees(a), 0)))
    style.join("PitchWheel", wheel, smooth_angle=50)

    style.join("Baseball", ball_parts((0, 0, 0), 0.12, leather, stitch))

    frame = style.material("NetFrame", "red", 0.45)
    net = style.material("Net", "#2f5d3a", 0.9, texture="tiles.png")
    white = style.material("TargetWhite", "white", 0.6)
    red = style.material("TargetRed", "red", 0.5)
    target = [style.box("Net", (1.1, 0.04, 2.8), (0, 0.05, 1.7), net, 0.01)]
    for sx in (-1, 1):
        target.append(style.cylinder("Post%d" % sx, 0.05, 3.2, (sx * 0.6, 0, 1.6), frame, round=0.02, vertices=16))
        target.append(style.box("FootBar%d" % sx, (0.12, 0.6, 0.06), (sx * 0.6, 0, 0.03), frame, 0.02))
    target.append(style.cylinder("TopBar", 0.05, 1.25, (0, 0, 3.18), frame, axis="X", round=0.02, vertices=16))
    for i, (r, m) in enumerate([(0.4, white), (0.31, red), (0.21, white), (0.1, red)]):
        target.append(style.cylinder("Ring%d" % i, r, 0.02, (0, 0.02 - i * 0.012, 2.6), m, axis="Y", round=0.005,
                                     vertices=40))
    style.join("TargetNet", target)
    return {"PitchWheel": (WHEEL_X + 0.9, -0.3, MOUTH[1]), "Baseball": (1.4, 0, 0.4), "TargetNet": (2.2, 0, 0)}


if __name__ == "__main__":
    style.main(build)
