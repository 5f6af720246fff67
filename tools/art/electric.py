"""assets/models/electric.glb: the live things: a giant power socket with a frayed plug, a lattice
pylon with its glass insulators and sagging cables, the zig-zag arcs that crackle on them, a desk
fan and a bird that flies past.

Nodes: "PowerSocket" (a cream socket block 1.0 x 1.2 x 0.5 m on a grey foot, two holes in its
face and a half-pulled plug whose cable trails on the floor; pivot bottom centre), "SocketArc"
(a blue-white arc between the socket's holes, pivot at the face's middle, 0.62 m up and 0.26 m
towards the camera from the socket's pivot), "SparkBolts" (six short zig-zag bolts about a point,
0.9 m across, pivot at that point), "Pylon" (a steel lattice tower 3.5 m tall with a cross arm at
2.9 m, glass insulators hanging from its ends; pivot bottom centre), "PylonArc" (a long arc along the cross arm from insulator to insulator, pivot the
pylon's), "PowerLines" (the cables sagging away from the insulators to both sides, 7 m
across, pivot the pylon's), "DeskFan" (a fan on its stand, pivot bottom centre, facing +x), "FanBlades" (its
three blades, turning about x at (0.1, 0.55, 0) from the fan's pivot) and "Bird" (a little blue
bird with spread wings 0.5 m across, facing +x, pivot at its body).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

SOCKET_FACE = (0.0, -0.26, 0.62)
ARM_HEIGHT = 2.9


def zigzag(start, end, kinks, amplitude, seed, side=(0, -1, 0)):
    """Points of a jagged line from `start` to `end`, bent alternately by about `amplitude`."""
    s, e = [float(v) for v in start], [float(v) for v in end]
    d = [e[i] - s[i] for i in range(3)]
    length = math.sqrt(sum(v * v for v in d)) or 1.0
    # A direction across the line, in the plane that faces the camera.
    across = [d[1] * side[2] - d[2] * side[1], d[2] * side[0] - d[0] * side[2], d[0] * side[1] - d[1] * side[0]]
    n = math.sqrt(sum(v * v for v in across)) or 1.0
    across = [v / n for v in across]
    points = [tuple(s)]
    for k in range(1, kinks):
        t = k / kinks
        off = amplitude * (1 if k % 2 else -1) * (0.5 + style.hash01(seed, k))
        points.append(tuple(s[i] + d[i] * t + across[i] * off for i in range(3)))
    points.append(tuple(e))
    return points


def arc_materials():
    return (style.material("Arc", "#9fd4ff", 0.4, emission="#9fd4ff", emission_strength=4.0),
            style.material("ArcCore", "#ffffff", 0.4, emission="#ffffff", emission_strength=4.0))


def socket():
    cream = style.material("SocketPlate", "#f4efe2", 0.45)
    rim = style.material("SocketRim", "#d9d2c2", 0.5)
    hole = style.material("SocketHole", "#26282c", 0.7)
    foot = style.material("SocketFoot", "#8a9099", 0.6)
    prong = style.material("PlugProng", "chrome", 0.25, metallic=0.9)
    plug = style.material("PlugBody", "#2f72b8", 0.4)
    copper = style.material("Copper", "#d9823b", 0.35, metallic=0.8)
    cable = style.material("Cable", "#2b2d31", 0.6)
    parts = [style.box("Foot", (1.15, 0.6, 0.1), (0, 0, 0.05), foot, 0.04),
             style.box("Block", (1.0, 0.5, 1.1), (0, 0, 0.65), cream, 0.14),
             style.box("Face", (0.8, 0.03, 0.8), (0, -0.25, 0.62), rim, 0.1)]
    for x in (-0.17, 0.17):
        parts.append(style.cylinder("Hole%d" % round(x * 100), 0.07, 0.04, (x, -0.265, 0.62), hole, axis="Y", round=0.01))
    parts.append(style.cylinder("Screw", 0.035, 0.02, (0, -0.27, 0.92), rim, axis="Y", round=0.005))
    # The plug, pulled half out and hanging from the right hole, its cable frayed to copper.
    parts.append(style.box("Plug", (0.26, 0.22, 0.3), (0.42, -0.52, 0.42), plug, 0.06, rot=(0, 25, 0)))
    for dx in (-0.05, 0.05):
        parts.append(style.cylinder("Prong%d" % round(dx * 100), 0.015, 0.22, (0.3 + dx, -0.42, 0.58), prong,
                                    rot=(60, 0, 25)))
    lead = [(0.5, -0.55, 0.3), (0.6, -0.6, 0.12), (0.72, -0.55, 0.04), (0.88, -0.4, 0.04), (0.98, -0.2, 0.04)]
    parts.append(style.shape("Lead", style.tube(lead, 0.035, 8), cable))
    for k in range(4):
        a = math.radians(-40 + 27 * k)
        parts.append(style.shape("Strand%d" % k, style.tube([(0.98, -0.2, 0.04), (0.98 + 0.14 * math.cos(a), -0.2,
                                                             0.04 + 0.14 * math.sin(a) + 0.05)], 0.01, 5), copper))
    style.join("PowerSocket", parts)

    arc, core = arc_materials()
    bolt = zigzag((-0.15, 0, 0), (0.15, 0, 0), 6, 0.05, 3)
    style.join("SocketArc", [style.shape("ArcGlow", style.tube(bolt, 0.018, 5), arc),
                             style.shape("ArcHot", style.tube(bolt, 0.008, 5), core)], pivot=(0, 0, 0))

    bolts = []
    for k in range(6):
        a = 2 * math.pi * (k + 0.3 * style.hash01(11, k)) / 6
        end = (math.cos(a) * 0.45, 0, math.sin(a) * 0.45)
        start = (math.cos(a) * 0.08, 0, math.sin(a) * 0.08)
        line = zigzag(start, end, 4, 0.05, 20 + k)
        bolts.append(style.shape("Bolt%d" % k, style.tube(line, 0.02, 5), arc))
        bolts.append(style.shape("BoltHot%d" % k, style.tube(line, 0.009, 5), core))
    style.join("SparkBolts", bolts)


def pylon():
    steel = style.material("Lattice", "#8e99a6", 0.4, metallic=0.7)
    glass = style.material("Insulator", "#6fc3d6", 0.15)
    cable = style.material("PowerCable", "#2b2d31", 0.5)
    warn = style.material("DangerSign", "#f5b81c", 0.5)
    mark = style.material("DangerMark", "#26282c", 0.5)
    parts, lines = [], []
    base, top = 0.62, 0.2
    legs = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    height = 3.2

    def corner(sx, sy, z):
        w = base + (top - base) * z / height
        return (sx * w, sy * w * 0.7, z)

    for i, (sx, sy) in enumerate(legs):
        parts.append(style.shape("Leg%d" % i, style.tube([corner(sx, sy, 0), corner(sx, sy, height)], 0.045, 6), steel))
    levels = [0.0, 0.8, 1.55, 2.25, 2.9]
    for j, (z0, z1) in enumerate(zip(levels, levels[1:])):
        for i in range(4):
            a, b = legs[i], legs[(i + 1) % 4]
            parts.append(style.shape("Brace%d%d" % (j, i), style.tube([corner(*a, z0), corner(*b, z1)], 0.025, 5), steel))
            parts.append(style.shape("Strut%d%d" % (j, i), style.tube([corner(*a, z1), corner(*b, z1)], 0.025, 5), steel))
    parts.append(style.shape("Spire", style.tube([(0, 0, height), (0, 0, 3.5)], 0.04, 6), steel))
    # The cross arm and its insulators, cables sagging away to both sides.
    parts.append(style.box("Arm", (2.4, 0.12, 0.12), (0, 0, ARM_HEIGHT), steel, 0.03))
    for k in range(2):
        parts.append(style.shape("ArmTie%d" % k, style.tube([((-1) ** k * 1.15, 0, ARM_HEIGHT), (0, 0, 3.35)], 0.022, 5),
                                 steel))
    for x in (-1.1, 1.1):
        for d in range(4):
            parts.append(style.cylinder("Disc%d%d" % (round(x), d), 0.08, 0.04, (x, 0, ARM_HEIGHT - 0.12 - d * 0.07), glass,
                                        round=0.015, vertices=16))
        sag = [(x, 0, ARM_HEIGHT - 0.42)] + [(x + math.copysign(t, x), 0, ARM_HEIGHT - 0.42 - 0.5 * math.sin(
            math.pi * t / 4.0)) for t in (0.5, 1.0, 1.5, 2.0, 2.5)]
        lines.append(style.shape("Cable%d" % round(x), style.tube(sag, 0.025, 6), cable))
    parts.append(style.box("Sign", (0.36, 0.03, 0.3), (0, -0.5, 1.2), warn, 0.03, rot=(0, 45, 0)))
    bolt = zigzag((0, -0.52, 1.29), (-0.04, -0.52, 1.13), 3, 0.04, 5)
    parts.append(style.shape("SignBolt", style.tube(bolt, 0.018, 4), mark))
    style.join("Pylon", parts)
    style.join("PowerLines", lines)

    arc, core = arc_materials()
    line = zigzag((-1.1, -0.1, ARM_HEIGHT - 0.36), (1.1, -0.1, ARM_HEIGHT - 0.36), 12, 0.08, 40)
    style.join("PylonArc", [style.shape("LongArc", style.tube(line, 0.03, 5), arc),
                            style.shape("LongArcHot", style.tube(line, 0.012, 5), core)])


def fan():
    body = style.material("FanBody", "#2aa198", 0.4)
    cage = style.material("FanCage", "chrome", 0.3, metallic=0.8)
    blade = style.material("FanBlade", "#f4f1ea", 0.5)
    parts = [style.cylinder("FanBase", 0.22, 0.06, (0, 0, 0.03), body, round=0.02),
             style.cylinder("FanNeck", 0.035, 0.45, (0, 0, 0.28), cage),
             style.shape("Motor", lathe((-0.18, 0, 0.55), (1, 0, 0), [(0, 0), (0.01, 0.08), (0.12, 0.1), (0.22, 0.07),
                                                                         (0.25, 0)], 16), body)]
    for k in range(3):
        parts.append(style.torus("Cage%d" % k, 0.1 + 0.1 * k, 0.008, (0.12, 0, 0.55), cage, rot=(0, 90, 0), segments=28,
                                 sides=4))
    for k in range(8):
        a = 2 * math.pi * k / 8
        parts.append(style.shape("Wire%d" % k, style.tube([(0.14, 0, 0.55), (0.1, 0.3 * math.cos(a), 0.55 + 0.3 * math.sin(a))],
                                                          0.006, 4), cage))
    style.join("DeskFan", parts)
    blades = [style.sphere("Spinner", 0.05, (0.1, 0, 0.55), body, scale=(0.6, 1, 1))]
    for k in range(3):
        a = 360.0 * k / 3
        blades.append(style.box("Blade%d" % k, (0.02, 0.14, 0.26), (0.1, 0.14 * math.cos(math.radians(a + 90)),
                                                                     0.55 + 0.14 * math.sin(math.radians(a + 90))),
                                blade, 0.01, rot=(a, 12, 0)))
    style.join("FanBlades", blades, pivot=(0.1, 0, 0.55))


def bird():
    blue = style.material("Feathers", "#2f72b8", 0.6)
    belly = style.material("BirdBelly", "#f4f1ea", 0.6)
    beak = style.material("Beak", "#f5b81c", 0.5)
    eye = style.material("BirdEye", "black", 0.3)
    parts = [style.sphere("BirdBody", 0.1, (0, 0, 0), blue, scale=(1.4, 0.9, 0.9)),
             style.sphere("BirdBelly", 0.075, (0.02, -0.03, -0.03), belly, scale=(1.3, 0.8, 0.8)),
             style.sphere("BirdHead", 0.07, (0.13, 0, 0.06), blue),
             style.shape("BirdBeak", lathe((0.19, 0, 0.06), (1, 0, 0), [(0, 0.025), (0.07, 0)], 10), beak),
             style.sphere("BirdEye", 0.014, (0.17, -0.055, 0.08), eye)]
    for s in (-1, 1):
        parts.append(style.box("Wing%d" % s, (0.14, 0.24, 0.02), (-0.02, s * 0.16, 0.04), blue, 0.01, rot=(s * -15, 0, 0)))
    parts.append(style.box("Tail", (0.12, 0.1, 0.015), (-0.17, 0, 0.02), blue, 0.005, rot=(0, -15, 0)))
    style.join("Bird", parts)


def build():
    socket()
    pylon()
    fan()
    bird()
    return {"PowerSocket": (-2.2, 0, 0), "SocketArc": (-2.2, -0.3, 0.62), "SparkBolts": (-1.2, -0.3, 1.6),
            "DeskFan": (1.8, 0, 0), "FanBlades": (1.8, 0, 0), "Bird": (1.6, 0, 1.8)}


if __name__ == "__main__":
    style.main(build)
