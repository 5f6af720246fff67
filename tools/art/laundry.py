"""assets/models/laundry.glb: a giant toy washing machine, loaded from the top, and the ceiling fan
over it.

Nodes: "Washer" (the cabinet, 2.0 m wide, 1.3 m deep and 2.1 m tall, with a hatch in its top, the
control panel with its knobs along the back of the top, and a big chrome-rimmed porthole on its
front, open so that the drum shows through; pivot bottom centre), "WasherDrum" (the drum seen
through the porthole: its perforated back and three paddles; pivot on its axle, 1.0 m above the
cabinet's pivot, turning about the camera's view axis), "WasherGlass" (the porthole's glass; same
pivot as the drum), "WasherLid" (the hatch's lid standing open, hinged along the back of the
hatch; pivot on the hinge, 2.1 m up and 0.45 m behind the cabinet's pivot; it closes by turning
90 degrees about x, its free edge coming forward), "CeilingFan" (a ceiling fan's rod and motor,
hanging 1.2 m down from its pivot at the ceiling mount) and "FanBlades" (its four blades, 2.2 m
across; pivot on the hub, 1.2 m below the mount, turning about the vertical).
"""
import math
import os
import sys

import bmesh
import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402

W, D, H = 2.0, 1.3, 2.1
AXLE = 1.0
PORT = 0.66
HATCH = (1.2, 0.7)  # the hatch's width and depth in the top
HINGE = (0.0, 0.45, H)


def panel_with_hole(name, width, height, radius, centre_z, y, mat, segments=48):
    """The cabinet's front: a flat panel with a round hole, thickened and bevelled."""
    bm = bmesh.new()
    inner, outer = [], []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        c, s = math.cos(a), math.sin(a)
        inner.append(bm.verts.new((radius * c, y, centre_z + radius * s)))
        # The matching point on the panel's edge, along the same direction.
        k = min((width / 2) / max(abs(c), 1e-6), (height / 2) / max(abs(s), 1e-6))
        outer.append(bm.verts.new((k * c, y, height / 2 + k * s)))
    for i in range(segments):
        j = (i + 1) % segments
        bm.faces.new((inner[i], inner[j], outer[j], outer[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.data.materials.append(mat)
    solid = obj.modifiers.new("Solidify", "SOLIDIFY")
    solid.thickness = 0.08
    style.bevel(obj, 0.02, 2, 50)
    return obj


def washer():
    body = style.material("WasherBody", "#f4f6f8", 0.35)
    trim = style.material("WasherTrim", "#7fb8e8", 0.4)
    chrome = style.material("PortRim", "chrome", 0.2, metallic=0.9)
    knob = style.material("Knobs", "#e2383f", 0.35)
    dark = style.material("WasherInside", "#3b4650", 0.6)
    screen = style.material("Display", "#7dff9a", 0.3, emission="#7dff9a", emission_strength=1.2)
    parts = [panel_with_hole("Front", W, H, PORT + 0.06, AXLE, -D / 2 + 0.04, body),
             style.box("Left", (0.12, D, H), (-W / 2 + 0.06, 0, H / 2), body, 0.05),
             style.box("Right", (0.12, D, H), (W / 2 - 0.06, 0, H / 2), body, 0.05),
             style.box("Back", (W, 0.12, H), (0, D / 2 - 0.06, H / 2), body, 0.05),
             style.box("Bottom", (W, D, 0.12), (0, 0, 0.06), body, 0.04),
             style.box("Plinth", (W - 0.1, 0.06, 0.16), (0, -D / 2 - 0.0, 0.1), trim, 0.03)]
    # The top around the hatch, and the dark inside the hatch.
    hw, hd = HATCH
    parts.append(style.box("TopLeft", ((W - hw) / 2, D, 0.1), (-(W + hw) / 4, 0, H - 0.05), body, 0.04))
    parts.append(style.box("TopRight", ((W - hw) / 2, D, 0.1), ((W + hw) / 4, 0, H - 0.05), body, 0.04))
    parts.append(style.box("TopFront", (hw, (D - hd) / 2, 0.1), (0, -(D + hd) / 4, H - 0.05), body, 0.04))
    parts.append(style.box("TopBack", (hw, (D - hd) / 2, 0.1), (0, (D + hd) / 4, H - 0.05), body, 0.04))
    parts.append(style.box("Drum Shell", (W - 0.3, D - 0.3, 0.04), (0, 0, 0.2), dark, 0.01))
    parts.append(style.torus("Rim", PORT + 0.06, 0.07, (0, -D / 2 - 0.02, AXLE), chrome, rot=(90, 0, 0), segments=48,
                             sides=12))
    parts.append(style.torus("RimTrim", PORT + 0.16, 0.03, (0, -D / 2 + 0.0, AXLE), trim, rot=(90, 0, 0), segments=48,
                             sides=8))
    # The control strip low on the front: a display and three knobs.
    parts.append(style.box("Display", (0.36, 0.03, 0.12), (-0.55, -D / 2 - 0.0, 1.85), screen, 0.02))
    for i, x in enumerate((0.25, 0.5, 0.75)):
        parts.append(style.cylinder("Knob%d" % i, 0.07, 0.06, (x, -D / 2 - 0.02, 1.85), knob, axis="Y", round=0.02,
                                    vertices=20))
    style.join("Washer", parts, smooth_angle=45)

    steel = style.material("DrumSteel", "#b9c3cc", 0.3, metallic=0.7)
    paddle = style.material("Paddles", "#8fa0ad", 0.35, metallic=0.6)
    hole = style.material("DrumHoles", "#5b6770", 0.5)
    drum = [style.cylinder("DrumBack", PORT + 0.05, 0.04, (0, D / 2 - 0.16, AXLE), steel, axis="Y", round=0.01,
                           vertices=40)]
    for ring, count in ((0.2, 6), (0.42, 12)):
        for i in range(count):
            a = 2 * math.pi * i / count
            drum.append(style.sphere("Hole%d_%d" % (count, i), 0.03, (ring * math.cos(a), D / 2 - 0.185,
                                                                     AXLE + ring * math.sin(a)), hole, scale=(1, 0.3, 1),
                                     segments=8, rings=5))
    for i in range(3):
        a = 2 * math.pi * i / 3 + math.pi / 2
        r = PORT - 0.06
        drum.append(style.box("Paddle%d" % i, (0.14, 0.9, 0.1), (r * math.cos(a), 0.1, AXLE + r * math.sin(a)), paddle,
                              0.04, rot=(0, -math.degrees(a) + 90, 0)))
    style.join("WasherDrum", drum, pivot=(0, 0, AXLE))
    glass = style.material("PortGlass", "#cfefff", 0.05)
    style.join("WasherGlass", [style.cylinder("Glass", PORT + 0.02, 0.03, (0, -D / 2 - 0.03, AXLE), glass, axis="Y",
                                              round=0.01, vertices=48)], pivot=(0, 0, AXLE))

    lid = style.material("Lid", "#7fb8e8", 0.35)
    handle = style.material("LidHandle", "#f4f6f8", 0.4)
    # Standing open: up from the hinge at the back of the hatch.
    hx, hy, hz = HINGE
    style.join("WasherLid", [style.box("LidPanel", (hw + 0.06, 0.08, hd + 0.06), (0, hy + 0.04, hz + hd / 2 + 0.03), lid,
                                       0.04),
                             style.box("Handle", (0.3, 0.06, 0.06), (0, hy - 0.01, hz + hd - 0.02), handle, 0.02)],
               pivot=HINGE)


def ceiling_fan():
    brass = style.material("FanBrass", "#d4a23a", 0.3, metallic=0.8)
    motor = style.material("FanMotor", "#f4f1ea", 0.4)
    wood = style.material("FanBlades", "#b98a57", 0.6, texture="wood.png")
    parts = [style.cylinder("Mount", 0.14, 0.08, (0, 0, -0.04), brass, round=0.02, vertices=20),
             style.cylinder("Rod", 0.03, 0.95, (0, 0, -0.55), brass, round=0.01, vertices=12),
             style.cylinder("Motor", 0.2, 0.2, (0, 0, -1.1), motor, round=0.06, vertices=28),
             style.sphere("Cap", 0.09, (0, 0, -1.24), brass, segments=16, rings=8)]
    style.join("CeilingFan", parts)
    blades = []
    for i in range(4):
        a = 90 * i
        r = math.radians(a)
        blades.append(style.box("Blade%d" % i, (0.8, 0.26, 0.03), (0.6 * math.cos(r), 0.6 * math.sin(r), -1.2), wood, 0.012,
                                rot=(8, 0, a)))
        blades.append(style.box("Iron%d" % i, (0.3, 0.05, 0.02), (0.2 * math.cos(r), 0.2 * math.sin(r), -1.17), brass,
                                0.008, rot=(0, 0, a)))
    style.join("FanBlades", blades, pivot=(0, 0, -1.2))


def build():
    washer()
    ceiling_fan()
    return {"CeilingFan": (2.5, 0, 3.0), "FanBlades": (2.5, 0, 3.0)}


if __name__ == "__main__":
    style.main(build)
