"""assets/models/decor.glb: small toys that dress a level and move by themselves.

Nodes: "Pinwheel" (a striped stick 1.1 m tall to stick in the ground; pivot bottom centre),
"PinwheelHead" (its four-petal wheel, 0.6 m across, facing the camera; pivot on its axle at the
stick's top, 1.1 m up, turning about the camera's view axis), "SpinningTop" (a wooden top 0.36 m
tall, spinning on its point about the vertical; pivot at the point), "BeachBall" (a striped ball
0.5 m across; pivot at its centre) and "Cloud" (a puffy cloud 1.6 m wide for the sky; pivot at
its middle).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import lathe  # noqa: E402

STICK = 1.1


def pinwheel():
    stick = style.material("Stick", "#f4f1ea", 0.5)
    stripe = style.material("StickStripe", "#e2383f", 0.5)
    parts = [style.cylinder("Stick", 0.025, STICK, (0, 0.03, STICK / 2), stick, round=0.01, vertices=12)]
    for i in range(5):
        parts.append(style.cylinder("Band%d" % i, 0.028, 0.06, (0, 0.03, 0.15 + 0.2 * i), stripe, round=0.01,
                                    vertices=12))
    style.join("Pinwheel", parts)
    colours = ["#e2383f", "#f5b81c", "#2f72b8", "#4caf50"]
    petals = []
    for i, c in enumerate(colours):
        a = math.radians(90 * i)
        m = style.material("Petal%d" % i, c, 0.5)
        # A curled petal: a triangle from the hub out to the tip, one corner folded to the hub.
        tip = (0.3 * math.cos(a), 0.3 * math.sin(a))
        side = (0.3 * math.cos(a + 0.9) * 0.7, 0.3 * math.sin(a + 0.9) * 0.7)
        verts = [(0, -0.02, 0), (tip[0], 0, tip[1]), (side[0], -0.08, side[1]),
                 (0, 0.0, 0), (tip[0], 0.015, tip[1]), (side[0], -0.065, side[1])]
        faces = [(0, 1, 2), (3, 5, 4), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)]
        petals.append(style.from_data("Petal%d" % i, verts, faces, m, at=(0, -0.02, STICK)))
    petals.append(style.sphere("Hub", 0.04, (0, -0.06, STICK), style.material("Hub", "#f4f1ea", 0.4), segments=12,
                               rings=8))
    style.join("PinwheelHead", petals, pivot=(0, 0, STICK), smooth_angle=20)


def top():
    wood = style.material("TopWood", "#d9b07a", 0.6, texture="wood.png")
    band = style.material("TopBand", "#7d63c2", 0.45)
    profile = [(0.0, 0.0), (0.03, 0.03), (0.16, 0.17), (0.2, 0.18), (0.23, 0.16), (0.26, 0.06), (0.27, 0.03),
               (0.36, 0.025), (0.36, 0.0)]
    parts = [style.shape("Body", lathe((0, 0, 0), (0, 0, 1), profile, 28), wood),
             style.torus("Band", 0.178, 0.02, (0, 0, 0.2), band, segments=28, sides=8)]
    style.join("SpinningTop", parts, smooth_angle=40)


def ball():
    colours = ["#e2383f", "#f4f1ea", "#2f72b8", "#f4f1ea", "#f5b81c", "#f4f1ea"]
    parts = []
    r = 0.25
    for i, c in enumerate(colours):
        m = style.material("Ball%d" % i, c, 0.35)
        verts, faces = [], []
        a0, a1 = 2 * math.pi * i / 6, 2 * math.pi * (i + 1) / 6
        rings, seg = 12, 4
        for j in range(rings + 1):
            th = math.pi * j / rings
            for k in range(seg + 1):
                ph = a0 + (a1 - a0) * k / seg
                verts.append((r * math.sin(th) * math.cos(ph), r * math.sin(th) * math.sin(ph), r * math.cos(th)))
        for j in range(rings):
            for k in range(seg):
                p = j * (seg + 1) + k
                faces.append((p, p + 1, p + seg + 2, p + seg + 1))
        parts.append(style.from_data("Gore%d" % i, verts, faces, m))
    parts.append(style.sphere("Cap", 0.05, (0, 0, r - 0.01), style.material("BallCap", "#f4f1ea", 0.4), scale=(1, 1, 0.3),
                              segments=12, rings=6))
    style.join("BeachBall", parts, smooth_angle=60)


def cloud():
    white = style.material("Cloud", "#ffffff", 0.9, emission="#ffffff", emission_strength=0.25)
    parts = []
    for i, (x, z, s) in enumerate([(-0.55, -0.05, 0.32), (-0.2, 0.1, 0.42), (0.2, 0.12, 0.4), (0.55, -0.02, 0.3),
                                   (0.0, -0.1, 0.36)]):
        parts.append(style.sphere("Puff%d" % i, s, (x, 0, z), white, scale=(1, 0.6, 0.85), segments=20, rings=12))
    style.join("Cloud", parts, smooth_angle=80)


def build():
    pinwheel()
    top()
    ball()
    cloud()
    return {"SpinningTop": (0.7, 0, 0), "BeachBall": (-0.7, 0, 0.3), "Cloud": (0, 0.5, 1.6)}


if __name__ == "__main__":
    style.main(build)
