"""assets/models/basketball.glb: a basketball hoop on its stand, a ball and the court.

Nodes: "Hoop" (a padded post on a weighted base, an arm out to a white backboard with a red
square, an orange rim 3.0 m up in front of it with a white net; the rim's centre 1.0 m right of
and 0.35 m before the post; pivot bottom centre of the base), "Basketball" (an orange ball 0.24 m
across with black seams; pivot at its centre) and "Court" (a patch of varnished boards 6 m by
3 m with the painted key and a three-point arc; pivot at its top centre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

RIM = (1.0, -0.35, 3.0)
RIM_RADIUS = 0.3


def build():
    steel = style.material("HoopSteel", "#3a4350", 0.45, metallic=0.5)
    pad = style.material("HoopPad", "blue", 0.7)
    board = style.material("Backboard", "white", 0.3)
    red = style.material("BoardSquare", "red", 0.5)
    orange = style.material("Rim", "#ff6a1a", 0.35, metallic=0.3)
    net = style.material("Net", "white", 0.9)
    rx, ry, rz = RIM
    hoop = [style.box("Base", (0.9, 0.9, 0.3), (0, 0.2, 0.15), steel, 0.08),
            style.cylinder("Post", 0.09, 3.3, (0, 0.2, 1.8), steel, round=0.02, vertices=16),
            style.cylinder("PostPad", 0.14, 1.6, (0, 0.2, 1.1), pad, round=0.05, vertices=18),
            style.box("Arm", (0.75, 0.1, 0.1), (0.38, 0.2, 3.2), steel, 0.03),
            style.box("ArmBrace", (0.75, 0.08, 0.08), (0.38, 0.2, 2.85), steel, 0.03, rot=(0, -25, 0)),
            style.box("Backboard", (1.5, 0.06, 1.0), (rx, 0.08, rz + 0.35), board, 0.05),
            style.box("BoardRim", (1.56, 0.05, 1.06), (rx, 0.11, rz + 0.35), steel, 0.04)]
    for (w, h, dz) in ((0.5, 0.05, 0.0), (0.5, 0.05, 0.38)):
        hoop.append(style.box("SquareH%d" % round(dz * 100), (w, 0.02, h), (rx, 0.04, rz + 0.05 + dz), red, 0.01))
    for dx in (-0.225, 0.225):
        hoop.append(style.box("SquareV%d" % round(dx * 1000), (0.05, 0.02, 0.43), (rx + dx, 0.04, rz + 0.24), red, 0.01))
    hoop.append(style.torus("Rim", RIM_RADIUS, 0.025, (rx, ry, rz), orange, segments=32, sides=8))
    hoop.append(style.box("RimBracket", (0.12, 0.12, 0.05), (rx, 0.0, rz), orange, 0.02))
    # The net: cords from the rim down to a narrower ring, and two rings across.
    n = 12
    for i in range(n):
        a = 2 * math.pi * i / n
        b = a + math.pi / n
        top = (rx + RIM_RADIUS * math.cos(a), ry + RIM_RADIUS * math.sin(a), rz - 0.02)
        mid = (rx + 0.24 * math.cos(b), ry + 0.24 * math.sin(b), rz - 0.22)
        low = (rx + 0.19 * math.cos(a), ry + 0.19 * math.sin(a), rz - 0.42)
        hoop.append(style.shape("Cord%d" % i, style.tube([top, mid, low], 0.01, 4), net))
    for k, (r, z) in enumerate(((0.24, rz - 0.22), (0.19, rz - 0.42))):
        hoop.append(style.torus("NetRing%d" % k, r, 0.01, (rx, ry, z), net, segments=24, sides=4))
    style.join("Hoop", hoop)

    leather = style.material("BallLeather", "#f07a22", 0.6)
    seam = style.material("BallSeam", "#1e1a18", 0.6)
    ball = [style.sphere("Ball", 0.12, (0, 0, 0), leather, segments=24, rings=14)]
    for k, rot in enumerate(((0, 0, 0), (90, 0, 0), (0, 90, 0))):
        ball.append(style.torus("Seam%d" % k, 0.121, 0.006, (0, 0, 0), seam, rot=rot, segments=32, sides=4))
    style.join("Basketball", ball)

    boards = style.material("CourtBoards", "#e3ab6a", 0.35, texture="wood.png")
    paint = style.material("CourtPaint", "white", 0.5)
    key = style.material("CourtKey", "#d9534f", 0.5)
    court = [style.box("Boards", (6.0, 3.0, 0.04), (0, 0, -0.02), boards, 0.01),
             style.box("Key", (1.8, 1.4, 0.006), (0, 0.2, 0.003), key, 0.0)]
    for x in (-0.9, 0.9):
        court.append(style.box("KeyLine%d" % (x > 0), (0.05, 1.4, 0.01), (x, 0.2, 0.005), paint, 0.0))
    arc = [(2.6 * math.cos(math.pi * (0.1 + 0.8 * i / 24)), 1.5 - 1.45 * math.sin(math.pi * (0.1 + 0.8 * i / 24)), 0.006)
           for i in range(25)]
    court.append(style.shape("Arc", style.tube(arc, 0.025, 4), paint))
    style.join("Court", court)
    return {"Basketball": (2.5, 0, 0.5), "Court": (0, 0, -0.5)}


if __name__ == "__main__":
    style.main(build)
