"""assets/models/bonfire.glb: a campfire of crossed logs in a ring of stones.

Nodes: "Bonfire" (the logs and stones, about 1.5 m across, pivot bottom centre) and
"BonfireFlames" (glowing flame tongues standing in the logs, pivot bottom centre, for a
flicker tween or to hide when the fire is out).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402


def build():
    bark = style.material("Bark", "log", 0.9, texture="wood.png")
    cut = style.material("LogEnd", "wood_light", 0.8)
    stone = [style.material("Stone", "stone", 0.9), style.material("StoneDark", "stone_dark", 0.9)]
    char = style.material("Embers", "#3a2a22", 0.9)
    parts = [style.cylinder("Ash", 0.5, 0.03, (0, 0, 0.015), char, round=0.01, vertices=24)]
    for i, (turn, lift) in enumerate([(20, 0.12), (-25, 0.12), (70, 0.3), (115, 0.3)]):
        a = math.radians(turn)
        log = style.cylinder("Log%d" % i, 0.11, 1.3, (0, 0, lift), bark, round=0.03, vertices=16,
                             rot=(90, 0, turn))
        parts.append(log)
        for end in (-1, 1):
            at = (-math.sin(a) * 0.65 * end, math.cos(a) * 0.65 * end, lift)
            parts.append(style.cylinder("LogEnd%d%d" % (i, end), 0.095, 0.012, at, cut, round=0.0, vertices=16,
                                        rot=(90, 0, turn)))
    for i in range(10):
        a = 2 * math.pi * i / 10
        parts.append(style.pebble("Stone%d" % i, (0.26, 0.22, 0.2), (math.cos(a) * 0.72, math.sin(a) * 0.62, 0),
                                  stone[i % 2], seed=60 + i, lumpy=0.25))
    style.join("Bonfire", parts, smooth_angle=60)

    outer = style.material("Flame", "#ff7a1a", 0.5, emission="#ff7a1a", emission_strength=2.5)
    inner = style.material("FlameCore", "#ffd84a", 0.5, emission="#ffd84a", emission_strength=2.5)
    tongues = []
    for i, (x, y, h, r) in enumerate([(0, 0, 1.4, 0.3), (-0.22, 0.05, 1.0, 0.2), (0.24, -0.03, 1.05, 0.21),
                                      (0.05, 0.2, 0.85, 0.17), (-0.05, -0.2, 0.8, 0.16)]):
        # A teardrop: round at the bottom, licking to a point.
        drop = [(0, 0)] + [(h * t, r * math.sin(math.pi * t ** 0.6) ** 0.9)
                           for t in (0.04, 0.1, 0.2, 0.32, 0.45, 0.6, 0.75, 0.88)] + [(h, 0)]
        tongues.append(style.shape("Flame%d" % i, lathe((x, y, 0.15), (0.04 * x, 0, 1), drop, 12), outer))
        core = [(a * 0.55, b * 0.55) for a, b in drop]
        tongues.append(style.shape("Core%d" % i, lathe((x, y - 0.02 - r * 0.4, 0.15), (0, 0, 1), core, 10), inner))
    style.join("BonfireFlames", tongues, smooth_angle=80)


if __name__ == "__main__":
    style.main(build)
