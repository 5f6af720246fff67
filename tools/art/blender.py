"""assets/models/blender.glb: a giant kitchen blender with a clear jug and its blades.

Nodes: "BlenderBase" (the motor housing, 1.3 m wide and 0.6 m tall, with a speed dial and three
buttons on its front; pivot bottom centre), "BlenderJug" (the open jug of clear plastic on the base,
1.3 m across at its mouth and 1.55 m tall, with a handle on the right and measuring marks; pivot at
the base's pivot) and "BlenderBlade" (the hub and four bent steel blades; pivot at the hub, 0.78 m
above the base's pivot; they spin about the vertical).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

BASE_H = 0.6
JUG_H = 1.55
HUB = 0.78


def clear(name, colour, alpha):
    m = style.material(name, colour, 0.05)
    m.blend_method = "BLEND"
    m.node_tree.nodes["Principled BSDF"].inputs["Alpha"].default_value = alpha
    return m


def build():
    housing = style.material("Housing", "teal", 0.35)
    trim = style.material("HousingTrim", "#1f6f69", 0.4)
    chrome = style.material("BlenderChrome", "chrome", 0.15, metallic=0.9)
    knob = style.material("BlenderKnob", "white", 0.4)
    light = style.material("PowerLight", "#ff4040", 0.3, emission="#ff2020", emission_strength=1.5)
    base = [style.shape("Housing", lathe((0, 0, 0), (0, 0, 1), [(0.0, 0), (0.0, 0.55), (0.04, 0.62), (BASE_H - 0.1, 0.58),
                                                               (BASE_H, 0.5), (BASE_H, 0)], 40, power=3.0), housing),
            style.cylinder("Collar", 0.5, 0.08, (0, 0, BASE_H + 0.03), chrome, round=0.02, vertices=40),
            style.cylinder("Dial", 0.12, 0.06, (0, -0.6, 0.3), knob, axis="Y", round=0.02, vertices=24),
            style.box("DialMark", (0.03, 0.02, 0.1), (0, -0.64, 0.34), trim, 0.01),
            style.sphere("Light", 0.035, (0.0, -0.6, 0.48), light, segments=12, rings=8)]
    for i, x in enumerate((-0.36, -0.22, 0.22, 0.36)):
        base.append(style.box("Button%d" % i, (0.1, 0.06, 0.07), (x, -0.57, 0.3), knob if i % 2 else trim, 0.02))
    style.join("BlenderBase", base)

    plastic = clear("Jug", "#cfeaf5", 0.28)
    marks = style.material("Marks", "#ffffff", 0.5)
    grip = style.material("Handle", "#1f6f69", 0.4)
    bottom, top = BASE_H + 0.05, BASE_H + JUG_H
    wall = [(bottom, 0.0), (bottom, 0.46), (bottom + 0.05, 0.5), (top - 0.02, 0.66), (top, 0.65), (top, 0.6),
            (bottom + 0.12, 0.44), (bottom + 0.12, 0.0)]
    jug = [style.shape("Wall", lathe((0, 0, 0), (0, 0, 1), wall, 40, power=2.6), plastic)]
    for k in range(4):
        z = bottom + 0.35 + k * 0.25
        r = 0.5 + (0.66 - 0.5) * (z - bottom) / JUG_H + 0.005
        jug.append(style.box("Mark%d" % k, (0.12 if k % 2 else 0.2, 0.01, 0.025), (-0.2, -r, z), marks, 0.004))
    handle = [(0.6, 0, top - 0.15), (0.86, 0, top - 0.25), (0.88, 0, bottom + 0.55), (0.56, 0, bottom + 0.35)]
    jug.append(style.shape("Handle", style.tube(handle, 0.07, 10), grip))
    style.join("BlenderJug", jug, smooth_angle=60)

    steel = style.material("BlenderBlade", "steel", 0.2, metallic=0.9)
    hub = style.material("BlenderHub", "iron", 0.4, metallic=0.6)
    blades = [style.cylinder("Hub", 0.07, 0.12, (0, 0, HUB), hub, round=0.02, vertices=16),
              style.cylinder("Shaft", 0.03, 0.12, (0, 0, HUB - 0.08), hub, round=0.0, vertices=12)]
    for i in range(4):
        a = 90 * i + 20
        tilt = 25 if i % 2 else -25
        b = style.box("Blade%d" % i, (0.34, 0.08, 0.02), (0, 0, 0), steel, 0.01)
        b.location = (math.cos(math.radians(a)) * 0.2, math.sin(math.radians(a)) * 0.2, HUB + (0.02 if i % 2 else -0.02))
        b.rotation_euler = (math.radians(tilt) * 0, math.radians(tilt), math.radians(a))
        blades.append(b)
    style.join("BlenderBlade", blades, pivot=(0, 0, HUB))
    return {"BlenderJug": (1.6, 0, 0), "BlenderBlade": (-1.6, 0, 0)}


if __name__ == "__main__":
    style.main(build)
