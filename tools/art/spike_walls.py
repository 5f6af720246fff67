"""assets/models/spike_walls.glb: a dungeon's closing wall of spikes.

Nodes: "SpikeWall" (a wall of rough stone blocks 0.45 m thick, 2.6 m tall and 1.3 m deep, in an
iron frame, with a grid of steel spikes pointing +X; pivot bottom centre of the wall) and "Torch"
(an iron wall torch with its flame; pivot at its foot).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

THICK, HIGH, DEEP = 0.45, 2.6, 1.3


def build():
    stone = [style.material("WallStone", "stone", 0.9), style.material("WallStoneDark", "stone_dark", 0.9),
             style.material("WallStoneLight", "stone_light", 0.9)]
    iron = style.material("WallIron", "iron", 0.45, metallic=0.6)
    spike = style.material("Spike", "steel", 0.25, metallic=0.85)
    wall = []
    rows, cols = 6, 3
    for r in range(rows):
        for c in range(cols):
            h = HIGH / rows
            w = DEEP / cols
            off = (w / 2) * (r % 2)
            y = -DEEP / 2 + w / 2 + c * w + off - (w / 2 if r % 2 else 0)
            wall.append(style.box("Block%d_%d" % (r, c), (THICK, w - 0.02, h - 0.02), (0, y, h / 2 + r * h),
                                  stone[(r * 3 + c) % 3], 0.04))
    for z in (0.05, HIGH - 0.05):
        wall.append(style.box("Rail%d" % round(z * 10), (THICK + 0.06, DEEP + 0.04, 0.1), (0, 0, z), iron, 0.02))
    for r in range(5):
        for c in range(3):
            z = 0.35 + r * 0.48
            y = -0.4 + c * 0.4
            wall.append(style.cylinder("Spike%d_%d" % (r, c), 0.06, 0.4, (THICK / 2 + 0.2, y, z), spike, axis="X", round=0.0,
                                       vertices=12, radius2=0.004))
            wall.append(style.cylinder("Boss%d_%d" % (r, c), 0.08, 0.05, (THICK / 2 + 0.02, y, z), iron, axis="X", round=0.01,
                                       vertices=12))
    style.join("SpikeWall", wall)

    flame = style.material("TorchFlame", "orange", 0.3, emission="orange", emission_strength=3.0)
    torch = [style.cylinder("Handle", 0.035, 0.5, (0, 0, 0.25), iron, round=0.01, vertices=10),
             style.cylinder("Cup", 0.08, 0.12, (0, 0, 0.52), iron, round=0.02, vertices=14, radius2=0.1),
             style.sphere("Flame", 0.1, (0, 0, 0.68), flame, scale=(0.8, 0.8, 1.6), segments=12, rings=8)]
    style.join("Torch", torch)


if __name__ == "__main__":
    style.main(build)
