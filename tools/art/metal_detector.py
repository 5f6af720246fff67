"""assets/models/metal_detector.glb: a security gate over a conveyor belt, and a suitcase that rides it.

Nodes: "DetectorGate" (four posts round the belt, 0.8 m apart along it and 1.24 m across it,
under a header with its screen and lights; what passes through shows between the front posts;
pivot bottom centre), "Belt" (the conveyor, 5.0 m long and 1.0 m across, its top 0.2 m up; its
first material is the rubber belt, whose texture runs along x at eight ribs a metre; pivot bottom
centre, under the gate's pivot) and "Suitcase" (a red case on its side, 0.55 m long; pivot bottom
centre).
"""
import os
import sys

import bmesh

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

LENGTH, WIDTH, TOP = 5.0, 1.0, 0.2
GATE_X, GATE_Y = 0.4, 0.62
GATE_TOP = 2.2


def belt_surface(name, mat):
    """The belt's top: a strip whose texture repeats every metre along x (the way it scrolls)."""
    bm = bmesh.new()
    uv = bm.loops.layers.uv.new("UVMap")
    x0, x1, y0, y1 = -LENGTH / 2 + 0.08, LENGTH / 2 - 0.08, -WIDTH / 2 + 0.06, WIDTH / 2 - 0.06
    steps = 20
    rows = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        rows.append((bm.verts.new((x, y0, TOP)), bm.verts.new((x, y1, TOP)), x))
    for (a0, a1, xa), (b0, b1, xb) in zip(rows, rows[1:]):
        f = bm.faces.new((a0, b0, b1, a1))
        for loop, (u, v) in zip(f.loops, ((xa - x0, 0.0), (xb - x0, 0.0), (xb - x0, 1.0), (xa - x0, 1.0))):
            loop[uv].uv = (u, v)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    for f in bm.faces:
        if f.normal.z < 0:
            f.normal_flip()
    return style._object(name, bm, mat)


def build():
    belt = style.material("Belt", "#ffffff", 0.8, texture="belt.png")
    frame = style.material("BeltFrame", "#6d7680", 0.45, metallic=0.5)
    roller = style.material("Rollers", "#c9d0d8", 0.3, metallic=0.8)
    foot = style.material("BeltFeet", "#3d4450", 0.6)
    parts = [belt_surface("BeltTop", belt),
             style.box("Bed", (LENGTH - 0.1, WIDTH - 0.1, TOP - 0.04), (0, 0, (TOP - 0.04) / 2 + 0.01), foot, 0.02)]
    for side in (-1, 1):
        parts.append(style.box("Rail%d" % side, (LENGTH, 0.08, 0.12), (0, side * (WIDTH / 2 - 0.02), TOP), frame, 0.03))
    for x in (-LENGTH / 2 + 0.06, LENGTH / 2 - 0.06):
        parts.append(style.cylinder("Roller", 0.09, WIDTH - 0.04, (x, 0, TOP - 0.09), roller, axis="Y", round=0.02,
                                    vertices=20))
    style.join("Belt", parts)

    shell = style.material("Gate", "#e9eef3", 0.35)
    trim = style.material("GateTrim", "blue", 0.4)
    glow = style.material("GateLights", "#7fd8ff", 0.3, emission="#5cc8ff", emission_strength=1.2)
    screen = style.material("Screen", "#1d2630", 0.3)
    ok = style.material("ScreenOk", "green", 0.3, emission="green", emission_strength=1.5)
    gate = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            gate.append(style.box("Post", (0.13, 0.13, GATE_TOP), (sx * GATE_X, sy * GATE_Y, GATE_TOP / 2), shell, 0.05))
            gate.append(style.box("PostFoot", (0.22, 0.22, 0.06), (sx * GATE_X, sy * GATE_Y, 0.03), trim, 0.02))
        gate.append(style.box("Strip", (0.04, 0.02, GATE_TOP - 0.5), (sx * GATE_X, -GATE_Y - 0.065, GATE_TOP / 2),
                              glow, 0.008))
    gate.append(style.box("Header", (2 * GATE_X + 0.3, 2 * GATE_Y + 0.3, 0.36), (0, 0, GATE_TOP + 0.12), shell, 0.08))
    gate.append(style.box("HeaderBand", (2 * GATE_X + 0.32, 2 * GATE_Y + 0.32, 0.08), (0, 0, GATE_TOP + 0.02), trim,
                          0.03))
    gate.append(style.box("Screen", (0.6, 0.03, 0.2), (0, -GATE_Y - 0.15, GATE_TOP + 0.15), screen, 0.02))
    for i in range(4):
        gate.append(style.box("Led%d" % i, (0.1, 0.02, 0.07), (-0.2 + i * 0.13, -GATE_Y - 0.165, GATE_TOP + 0.15), ok,
                              0.01))
    style.join("DetectorGate", gate)

    red = style.material("Case", "red", 0.45)
    dark = style.material("CaseTrim", "#7a1f24", 0.5)
    metal = style.material("CaseClasps", "steel", 0.3, metallic=0.8)
    case = [style.box("Case", (0.55, 0.26, 0.38), (0, 0, 0.19), red, 0.06),
            style.box("Band", (0.57, 0.28, 0.05), (0, 0, 0.2), dark, 0.02),
            style.box("Handle", (0.2, 0.05, 0.05), (0, 0, 0.42), dark, 0.02),
            style.box("HandleL", (0.04, 0.04, 0.06), (-0.09, 0, 0.39), dark, 0.01),
            style.box("HandleR", (0.04, 0.04, 0.06), (0.09, 0, 0.39), dark, 0.01)]
    for x in (-0.15, 0.15):
        case.append(style.box("Clasp", (0.05, 0.02, 0.06), (x, -0.135, 0.3), metal, 0.01))
    style.join("Suitcase", case)
    return {"Suitcase": (-1.8, 0, TOP)}


if __name__ == "__main__":
    style.main(build)
