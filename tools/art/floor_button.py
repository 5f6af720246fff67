"""assets/models/floor_button.glb: a trap floor with a big red button and the spikes under it.

Nodes: "TrapFloor" (a steel plate 2.6 x 1.4 m and 0.15 m thick, pierced by a grid of dark holes,
with a yellow and black border; pivot bottom centre), "FloorButton" (the big red push button on its
chrome ring, 0.7 m across and 0.16 m tall; pivot bottom centre, on the plate's top at its middle)
and "FloorSpikes" (the bed of steel spikes that shoot up through the holes, 0.7 m tall; pivot bottom
centre: placed 0.7 m below the plate's top they are hidden, on the floor they stand 0.55 m out of it).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

W, D, T = 2.6, 1.4, 0.15
SPIKE = 0.7


def holes():
    """Where the spikes come through: a grid over the plate, none under the button."""
    out = []
    for i in range(9):
        for j in range(4):
            x, y = -1.12 + i * 0.28, -0.45 + j * 0.3
            if x * x + y * y < 0.42 ** 2:
                continue
            out.append((x, y))
    return out


def build():
    steel = style.material("PlateSteel", "#8e99a3", 0.45, metallic=0.6)
    stripes = style.material("HazardBorder", "#ffffff", 0.5, texture="stripes.png")
    dark = style.material("Holes", "#1d1f22", 0.9)
    plate = [style.box("Border", (W, D, T), (0, 0, T / 2), stripes, 0.04),
             style.box("Plate", (W - 0.24, D - 0.24, 0.02), (0, 0, T + 0.005), steel, 0.01)]
    for k, (x, y) in enumerate(holes()):
        plate.append(style.cylinder("Hole%d" % k, 0.07, 0.02, (x, y, T + 0.012), dark, round=0.0, vertices=16))
    style.join("TrapFloor", plate)

    red = style.material("ButtonRed", "red", 0.25)
    chrome = style.material("ButtonRing", "chrome", 0.15, metallic=0.9)
    button = [style.cylinder("Ring", 0.35, 0.06, (0, 0, T + 0.03), chrome, round=0.02, vertices=40),
              style.shape("Cap", style.lathe((0, 0, T + 0.05), (0, 0, 1), [(0.0, 0), (0.0, 0.28), (0.05, 0.28), (0.09, 0.24),
                                                                              (0.11, 0.15), (0.115, 0)], 36), red)]
    style.join("FloorButton", button, pivot=(0, 0, T))

    spike_steel = style.material("Spikes", "chrome", 0.2, metallic=0.9)
    spikes = [style.box("SpikeBase", (W - 0.3, D - 0.3, 0.05), (0, 0, 0.025), steel, 0.01)]
    for k, (x, y) in enumerate(holes()):
        spikes.append(style.cylinder("Spike%d" % k, 0.06, SPIKE, (x, y, SPIKE / 2), spike_steel, round=0.0, vertices=12,
                                     radius2=0.004))
    style.join("FloorSpikes", spikes)
    return {"FloorSpikes": (0, 0, 0.3)}


if __name__ == "__main__":
    style.main(build)
