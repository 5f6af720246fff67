"""assets/models/spike_pit.glb: a pit floor of steel spikes.

Node: "SpikePit" (a dark floor plate with five rows of two steel spikes, 0.6 m tall, pivot
bottom centre).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402


def build():
    plate = style.material("PitFloor", "#4a5560", 0.85)
    rim = style.material("PitRim", "#39424b", 0.8)
    steel = style.material("Steel", "steel", 0.25, metallic=0.8)
    collar = style.material("SpikeCollar", "steel_dark", 0.4, metallic=0.6)
    parts = [style.box("Plate", (2.2, 1.4, 0.1), (0, 0, 0.05), plate, 0.04),
             style.box("RimFront", (2.2, 0.08, 0.14), (0, -0.68, 0.07), rim, 0.03),
             style.box("RimBack", (2.2, 0.08, 0.14), (0, 0.68, 0.07), rim, 0.03)]
    for i, x in enumerate([-0.8, -0.4, 0.0, 0.4, 0.8]):
        for j, y in enumerate([-0.4, 0.1]):
            # A tall, sharp cone on a bolted collar: reads as a spike from across the room.
            spike = [(0.0, 0), (0.0, 0.13), (0.05, 0.12), (0.3, 0.065), (0.5, 0.018), (0.56, 0.004), (0.565, 0)]
            parts.append(style.shape("Spike%d%d" % (i, j), lathe((x, y, 0.1), (0, 0, 1), spike, 14), steel))
            parts.append(style.cylinder("Collar%d%d" % (i, j), 0.15, 0.06, (x, y, 0.13), collar, round=0.015, vertices=14))
    style.join("SpikePit", parts, smooth_angle=50)


if __name__ == "__main__":
    style.main(build)
