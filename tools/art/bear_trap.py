"""assets/models/bear_trap.glb: the bear trap and the log frame its victim hangs from.

Nodes: "TrapBase" (the trap's steel base: a round pan on a cross of spring bars, a chain to a
stake; 1.1 m across, lying on the ground; pivot on the ground at its middle), "TrapJawFront" and
"TrapJawBack" (its two toothed half-rings, lying open flat in front of and behind the pan; each
pivot on its hinge, the line through the pan's middle from left to right, so that a turn of 90
degrees about X stands it up to meet the other) and "TrapFrame" (a frame of two crossed log legs
each side and a log across the top, 3.4 m high and 3 m wide, with a pulley under its middle;
pivot on the ground at its middle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

RADIUS = 0.5


def jaw(name, side, steel, tooth):
    """A half-ring of radius RADIUS lying flat on the side `side` (-1 front, +1 back) of the hinge,
    its teeth pointing up (to meet the other jaw's when both stand)."""
    arc = [(RADIUS * math.cos(math.pi * i / 12), side * RADIUS * math.sin(math.pi * i / 12), 0.03) for i in range(13)]
    parts = [style.shape(name, style.tube(arc, 0.035, 8), steel)]
    for i in range(1, 12):
        a = math.pi * i / 12
        x, y = RADIUS * math.cos(a), side * RADIUS * math.sin(a)
        parts.append(style.cylinder("%sTooth%d" % (name, i), 0.035, 0.1, (x * 0.93, y * 0.93, 0.075), tooth, round=0.0,
                                    vertices=4, radius2=0.0, rot=(0, 0, 45)))
    return parts


def build():
    steel = style.material("TrapSteel", "#7c858f", 0.35, metallic=0.8)
    dark = style.material("TrapDark", "#3d434b", 0.5, metallic=0.5)
    tooth = style.material("TrapTooth", "chrome", 0.2, metallic=0.9)
    rust = style.material("TrapRust", "#a4532c", 0.7, metallic=0.3)
    base = [style.cylinder("Pan", 0.2, 0.03, (0, 0, 0.04), rust, round=0.01, vertices=24),
            style.box("BarX", (1.4, 0.08, 0.04), (0, 0, 0.02), dark, 0.015),
            style.box("BarY", (0.08, 0.3, 0.04), (0, 0, 0.02), dark, 0.015)]
    for x in (-0.62, 0.62):
        base.append(style.torus("Spring%d" % round(x * 10), 0.09, 0.025, (x, 0, 0.05), steel, rot=(90, 0, 0), segments=18,
                                sides=6))
        base.append(style.cylinder("Hinge%d" % round(x * 10), 0.04, 0.12, (x * 0.82, 0, 0.04), dark, axis="X", round=0.01,
                                   vertices=12))
    links = [(0.72 + 0.1 * i, 0.05 + 0.05 * i, 0.02) for i in range(5)]
    for i, p in enumerate(links):
        base.append(style.torus("Link%d" % i, 0.04, 0.012, p, dark, rot=(90 * (i % 2), 0, 20), segments=12, sides=5))
    base.append(style.cylinder("Stake", 0.03, 0.2, (1.25, 0.3, 0.08), dark, round=0.01, vertices=10))
    style.join("TrapBase", base)
    style.join("TrapJawFront", jaw("Front", -1, steel, tooth))
    style.join("TrapJawBack", jaw("Back", 1, steel, tooth))

    log = style.material("FrameLog", "#8a5a34", 0.85, texture="wood.png")
    rope = style.material("FrameRope", "#c9a66b", 0.9)
    iron = style.material("PulleyIron", "iron", 0.5, metallic=0.6)
    frame = []
    for side in (-1, 1):
        for lean in (-1, 1):
            foot = (side * 1.3, lean * 0.45, 0.0)
            top = (side * 1.3, 0.0, 3.2)
            frame.append(style.shape("Leg%d%d" % (side, lean), style.tube([foot, top], 0.09, 10), log))
        frame.append(style.torus("Lash%d" % side, 0.12, 0.025, (side * 1.3, 0, 3.05), rope, segments=16, sides=6))
    frame.append(style.cylinder("TopLog", 0.12, 2.95, (0, 0, 3.25), log, axis="X", round=0.04, vertices=16))
    frame.append(style.box("Block", (0.16, 0.12, 0.2), (0, 0, 3.03), iron, 0.03))
    frame.append(style.cylinder("Sheave", 0.08, 0.05, (0, 0, 2.95), iron, axis="Y", round=0.01, vertices=16))
    style.join("TrapFrame", frame)
    return {"TrapFrame": (0, 1.5, 0)}


if __name__ == "__main__":
    style.main(build)
