"""assets/models/swamp.glb: the swamp of the rescue level.

Nodes: "Swamp" (a murky green bog 3.9 m wide in a muddy bank, with reeds, cattails, lily pads and a
rotten stump; its surface 0.12 m above the floor; pivot on the floor at its middle), "SwampMud"
(the bog's bubbling surface alone, a disc that a clip can heave; same pivot) and "ReedMat" (a
floating raft of bundled reeds with two lily pads, 1.4 m wide; pivot at its middle, on the water).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402


def reed(name, x, y, h, stem, head, i):
    lean = 0.06 * (style.hash01(i, 7) - 0.5)
    top = (x + lean, y, h)
    parts = [style.shape(name, style.tube([(x, y, 0.05), (x + lean * 0.5, y, h * 0.6), top], 0.018, 6), stem)]
    if head is not None:
        parts.append(style.cylinder(name + "Head", 0.035, 0.2, (top[0], y, h - 0.1), head, round=0.015, vertices=10))
    return parts


def build():
    mud = style.material("BankMud", "#6b4f35", 0.9)
    bog = style.material("Bog", "#4b5a1e", 0.2)
    stem = style.material("ReedStem", "#6f9a3a", 0.7)
    head = style.material("Cattail", "#5a3a22", 0.8)
    pad = style.material("LilyPad", "#3f9a44", 0.5)
    bark = style.material("Stump", "#5a4330", 0.85)
    bank = [style.shape("Bank", style.lathe((0, 0, 0), (0, 0, 1), [(0.0, 1.95), (0.08, 1.95), (0.16, 1.75), (0.2, 1.6),
                                                                    (0.12, 1.45), (0.1, 0)], segments=40, squash=(0.55, 1.0)), mud)]
    parts = list(bank)
    for i in range(9):
        a = math.pi * (0.15 + 0.7 * i / 8) + math.pi
        x, y = 1.75 * math.cos(a), 0.98 * math.sin(a) * -1
        parts += reed("Reed%d" % i, x + 0.1 * style.hash01(i, 2), y + 0.6, 0.7 + 0.5 * style.hash01(i, 3), stem,
                      head if i % 2 == 0 else None, i)
    for i, (x, y) in enumerate(((-1.45, 0.15), (1.5, 0.3), (1.6, -0.1))):
        parts += reed("FrontReed%d" % i, x, y, 0.55 + 0.2 * style.hash01(i, 5), stem, head if i != 1 else None, i + 20)
    parts.append(style.cylinder("Stump", 0.2, 0.45, (1.35, 0.5, 0.3), bark, round=0.05, vertices=14, radius2=0.16))
    for i, (x, y) in enumerate(((-0.9, -0.45), (0.75, -0.5), (-0.2, 0.55))):
        parts.append(style.cylinder("Pad%d" % i, 0.16, 0.02, (x, y, 0.235), pad, round=0.005, vertices=18))
    style.join("Swamp", parts)

    surface = [style.shape("Surface", style.lathe((0, 0, 0), (0, 0, 1), [(0.18, 1.62), (0.21, 1.4), (0.215, 0)], segments=40,
                                                  squash=(0.55, 1.0)), bog)]
    for i in range(7):
        a = 2 * math.pi * style.hash01(i, 11)
        r = 1.2 * style.hash01(i, 12)
        surface.append(style.sphere("Bubble%d" % i, 0.04 + 0.03 * style.hash01(i, 13), (r * math.cos(a), 0.5 * r * math.sin(a), 0.22),
                                    bog, scale=(1, 1, 0.6), segments=10, rings=6))
    style.join("SwampMud", surface)

    straw = style.material("RaftReed", "#c9b26a", 0.8)
    tie = style.material("RaftTie", "#7a5232", 0.8)
    flower = style.material("LilyFlower", "#ff9ec7", 0.5)
    raft = []
    for i in range(6):
        y = -0.3 + 0.12 * i
        raft.append(style.cylinder("Bundle%d" % i, 0.06, 1.4 - 0.08 * abs(i - 2.5), (0, y, 0.03), straw, axis="X", round=0.03,
                                   vertices=12))
    for x in (-0.5, 0.5):
        raft.append(style.box("Tie%d" % round(x * 10), (0.06, 0.74, 0.14), (x, -0.0, 0.03), tie, 0.03))
    raft.append(style.cylinder("RaftPad", 0.2, 0.02, (0.3, -0.12, 0.1), pad, round=0.005, vertices=18))
    raft.append(style.sphere("Flower", 0.07, (0.3, -0.12, 0.14), flower, scale=(1, 1, 0.6), segments=12, rings=8))
    style.join("ReedMat", raft)


if __name__ == "__main__":
    style.main(build)
