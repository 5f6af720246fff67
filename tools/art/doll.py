"""assets/models/doll.glb: the cloth rag doll, one skinned mesh "Doll" on the rig's bones.

The doll is sewn from soft lathed pieces (torso, limbs, head) with stitched seams at every joint,
button eyes, a stitched smile and yarn hair. Each piece follows its own bone alone and tucks into
its neighbour under a seam, as a sewn doll's pieces do: a bend creases at the seam, and a part
that comes off leaves cleanly instead of stretching cloth across the gap. The bones stand where
tools/make_character.py puts them (hips 1.00 m up, 1.75 m tall, facing the camera); every bone
points straight up, so the exported joints carry no rest rotation, as the game's bones do not.
Materials come in the game's doll material order: hazards recolour parts by index.
"""
import math
import os
import sys

import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style  # noqa: E402
from style import ellipsoid, frame, lathe, tube  # noqa: E402

# Name and colour of each material, in the order the game addresses them.
PARTS = [
    ("Trousers", "#3f5f9e"), ("Belt", "#4a2f1a"), ("ShirtLower", "#c23232"), ("Shirt", "#d63a3a"),
    ("Collar", "#f2e6d0"), ("Buttons", "#f5c542"), ("Pocket", "#a92a2a"), ("Neck", "#eec19a"),
    ("HeadSkin", "#f1c7a0"), ("Hair", "#8a4b22"), ("EyeLeft", "#1c1c1c"), ("EyeRight", "#1c1c1c"),
    ("Mouth", "#6a2a2a"), ("Ears", "#e9b48c"), ("Cheeks", "#f29a9a"), ("SleeveLeft", "#d63a3a"),
    ("SleeveRight", "#d63a3a"), ("ForearmLeft", "#f1c7a0"), ("ForearmRight", "#f1c7a0"), ("HandLeft", "#f1c7a0"),
    ("HandRight", "#f1c7a0"), ("ThighLeft", "#3f5f9e"), ("ThighRight", "#3f5f9e"), ("ShinLeft", "#395690"),
    ("ShinRight", "#395690"), ("ShoeLeft", "#7a4a26"), ("ShoeRight", "#7a4a26"), ("SeamsShoulders", "#f4ead2"),
    ("SeamsElbows", "#f4ead2"), ("SeamsHips", "#f4ead2"), ("SeamsKnees", "#f4ead2"), ("SeamsNeck", "#f4ead2"),
]
GLOSSY = {"EyeLeft": 0.25, "EyeRight": 0.25, "Buttons": 0.35, "ShoeLeft": 0.55, "ShoeRight": 0.55}
INDEX = {name: i for i, (name, _) in enumerate(PARTS)}

# Bone heads in Blender space (x, y, z): the game's (x, y, z) is Blender's (x, z, y).
BONES = {
    "Hips": (None, (0, 0, 1.00)),
    "Spine": ("Hips", (0, 0, 1.10)), "Spine1": ("Spine", (0, 0, 1.25)), "Head": ("Spine1", (0, 0, 1.49)),
}
for side, sx in (("Left", 1), ("Right", -1)):
    BONES[side + "UpLeg"] = ("Hips", (0.10 * sx, 0, 0.94))
    BONES[side + "Leg"] = (side + "UpLeg", (0.10 * sx, 0, 0.52))
    BONES[side + "Foot"] = (side + "Leg", (0.10 * sx, 0, 0.10))
    BONES[side + "Arm"] = ("Spine1", (0.21 * sx, 0, 1.43))
    BONES[side + "ForeArm"] = (side + "Arm", (0.21 * sx, 0, 1.15))
    BONES[side + "Hand"] = (side + "ForeArm", (0.21 * sx, 0, 0.89))
# The name each bone takes in the file, and the file's node: another character can dress the
# same sewn body in its own rig's names.
NODE = "Doll"


def joint_name(name):
    return "mixamorig:" + name


ORDER = ["Hips", "LeftUpLeg", "LeftLeg", "LeftFoot", "RightUpLeg", "RightLeg", "RightFoot", "Spine", "Spine1",
         "LeftArm", "LeftForeArm", "LeftHand", "Head", "RightArm", "RightForeArm", "RightHand"]


class Doll:
    def __init__(self):
        self.verts, self.faces, self.mats, self.groups = [], [], [], []

    def add(self, verts, faces, part, bone):
        base = len(self.verts)
        self.verts += [tuple(v) for v in verts]
        self.groups += [bone] * len(verts)
        self.faces += [tuple(base + i for i in f) for f in faces]
        self.mats += [INDEX[part] if isinstance(part, str) else part(f, verts) for f in faces]


def seam(doll, centre, radius, part, bone, axis=(0, 0, 1), stitches=10, squash=(1.0, 1.0)):
    """A sewn joint: a thread round the limb and short stitches across it."""
    u, v, w = frame(axis)
    c = Vector(centre)

    def at(a, lift=0.0, along=0.0):
        return c + (u * math.cos(a) * squash[0] + v * math.sin(a) * squash[1]) * (radius + lift) + w * along

    ring = [at(2 * math.pi * i / 18) for i in range(19)]
    doll.add(*tube(ring, 0.0045, 4), part, bone)
    for i in range(stitches):
        a = 2 * math.pi * (i + 0.5) / stitches
        doll.add(*tube([at(a, 0.002, -0.018), at(a, 0.004, 0.0), at(a, 0.002, 0.018)], 0.0042, 4), part, bone)


HEAD_C, HEAD_R = Vector((0, 0, 1.632)), (0.148, 0.136, 0.14)


def on_face(x, z, lift=0.0):
    """The point of the head's front at (x, z) and the outward normal there."""
    dx, dz = x / HEAD_R[0], (z - HEAD_C.z) / HEAD_R[2]
    y = -HEAD_R[1] * math.sqrt(max(0.0, 1 - dx * dx - dz * dz))
    p = Vector((x, y, z))
    n = Vector((x / HEAD_R[0] ** 2, y / HEAD_R[1] ** 2, (z - HEAD_C.z) / HEAD_R[2] ** 2)).normalized()
    return p + n * lift, n


def shell(rings, segments=32):
    """A closed soft body through (height, half width, half depth) rings; a half width of 0
    closes an end."""
    verts, faces, ids = [], [], []
    for z, rx, ry in rings:
        if rx == 0:
            ids.append([len(verts)])
            verts.append(Vector((0, 0, z)))
            continue
        ring = []
        for j in range(segments):
            a = 2 * math.pi * j / segments
            c, s = math.cos(a), math.sin(a)
            ring.append(len(verts))
            verts.append(Vector((math.copysign(abs(c) ** 0.8, c) * rx, math.copysign(abs(s) ** 0.8, s) * ry, z)))
        ids.append(ring)
    for a, b in zip(ids, ids[1:]):
        if len(a) == 1:
            faces += [(a[0], b[(j + 1) % segments], b[j]) for j in range(segments)]
        elif len(b) == 1:
            faces += [(a[j], a[(j + 1) % segments], b[0]) for j in range(segments)]
        else:
            faces += [(a[j], a[(j + 1) % segments], b[(j + 1) % segments], b[j]) for j in range(segments)]
    return verts, faces


def torso(doll):
    # A soft pillow of a body sewn from three pieces, one per bone, each tucked under the next:
    # the trousers (hips) under the belt, the shirt's lower part under the shirt's hem.
    hips = [(0.852, 0.0, 0.0), (0.858, 0.07, 0.045), (0.875, 0.125, 0.078), (0.905, 0.155, 0.094),
            (0.95, 0.165, 0.099), (1.00, 0.163, 0.098), (1.05, 0.158, 0.095), (1.068, 0.157, 0.095),
            (1.072, 0.166, 0.103), (1.108, 0.166, 0.103), (1.112, 0.15, 0.09), (1.118, 0.0, 0.0)]

    def trousers(face, vs):
        return INDEX["Trousers"] if sum(vs[i].z for i in face) / len(face) < 1.07 else INDEX["Belt"]

    doll.add(*shell(hips), trousers, "Hips")
    lower = [(1.08, 0.0, 0.0), (1.084, 0.15, 0.09), (1.16, 0.155, 0.094), (1.24, 0.158, 0.095),
             (1.26, 0.12, 0.07), (1.265, 0.0, 0.0)]
    doll.add(*shell(lower), "ShirtLower", "Spine")
    shirt = [(1.2, 0.0, 0.0), (1.203, 0.162, 0.099), (1.222, 0.165, 0.1), (1.30, 0.170, 0.1), (1.38, 0.172, 0.099), (1.425, 0.165, 0.095), (1.455, 0.145, 0.084),
             (1.478, 0.112, 0.066), (1.493, 0.07, 0.045), (1.50, 0.0, 0.0)]
    doll.add(*shell(shirt), "Shirt", "Spine1")
    # A brass buckle, three buttons down the shirt, a pocket on the chest, a collar at the neck.
    doll.add(*lathe((0, -0.101, 1.09), (0, -1, 0), [(0, 0), (0, 0.03), (0.006, 0.03), (0.008, 0.022), (0.008, 0)],
                    4, power=8, squash=(1.2, 0.9), turn=math.pi / 4), "Buttons", "Hips")
    for z, bone in ((1.17, "Spine"), (1.28, "Spine1"), (1.37, "Spine1")):
        doll.add(*lathe((0, -0.097, z), (0, -1, 0), [(0, 0), (0, 0.016), (0.006, 0.017), (0.009, 0.012), (0.008, 0)],
                        12), "Buttons", bone)
    doll.add(*lathe((0.085, -0.096, 1.35), (0, -1, 0), [(0, 0), (0, 0.034), (0.007, 0.034), (0.009, 0.028), (0.009, 0)],
                    16, power=5), "Pocket", "Spine1")
    doll.add(*tube([(0.058, -0.107, 1.372), (0.085, -0.108, 1.374), (0.112, -0.107, 1.372)], 0.004, 4),
             "SeamsShoulders", "Spine1")
    collar = [(0.0, 0.0), (0.0, 0.062), (0.012, 0.07), (0.026, 0.064), (0.03, 0.05), (0.03, 0.0)]
    doll.add(*lathe((0, 0, 1.462), (0, 0, 1), collar, 24, squash=(1.0, 0.85)), "Collar", "Spine1")
    for sx in (1, -1):
        flap = [(0.045 * sx, -0.052, 1.49), (0.0, -0.078, 1.478), (0.065 * sx, -0.07, 1.43)]
        verts = [Vector(p) for p in flap] + [Vector(p) + Vector((0, 0.012, 0)) for p in flap]
        faces = [(0, 1, 2), (5, 4, 3), (0, 3, 4, 1), (1, 4, 5, 2), (2, 5, 3, 0)]
        doll.add(verts, faces, "Collar", "Spine1")


def head(doll):
    doll.add(*lathe((0, 0, 1.44), (0, 0, 1), [(0, 0), (0.005, 0.047), (0.10, 0.046), (0.13, 0.04), (0.135, 0)], 16),
             "Neck", "Head")
    seam(doll, (0, 0, 1.505), 0.05, "SeamsNeck", "Head", stitches=8)
    doll.add(*ellipsoid(HEAD_C, HEAD_R, 24, 14), "HeadSkin", "Head")
    # Yarn hair: a cap over the crown and back, tufts along the hairline, a curl on top.
    cap_r = (HEAD_R[0] + 0.012, HEAD_R[1] + 0.014, HEAD_R[2] + 0.012)
    cap = [(1.0, 0)] + [(math.cos(math.radians(a)), math.sin(math.radians(a))) for a in range(12, 100, 11)]
    verts, faces = lathe((0, 0, 0), (0, 0.42, 1), cap, 24)
    verts = [HEAD_C + Vector((p.x * cap_r[0], p.y * cap_r[1], p.z * cap_r[2])) + Vector((0, 0.006, 0.006))
             for p in verts]
    doll.add(verts, faces, "Hair", "Head")
    for i in range(9):
        a = math.radians(-60 + 15 * i)
        x = math.sin(a) * 0.118
        z = 1.72 - 0.055 * abs(math.sin(a)) ** 1.6
        p, n = on_face(x, z, 0.006)
        doll.add(*ellipsoid(p, (0.033, 0.024, 0.024), 8, 5, axis=n), "Hair", "Head")
    doll.add(*tube([(0, -0.02, 1.775), (0.015, -0.045, 1.798), (0.04, -0.04, 1.808), (0.05, -0.015, 1.798)], 0.012, 6),
             "Hair", "Head")
    for part, x in (("EyeLeft", 0.058), ("EyeRight", -0.058)):
        p, n = on_face(x, 1.652, -0.004)
        doll.add(*lathe(p, n, [(0, 0), (0, 0.03), (0.008, 0.034), (0.013, 0.03), (0.012, 0.021), (0.009, 0.018),
                                (0.009, 0)], 18), part, "Head")
        # Four thread holes read as a sewn-on button.
        for hx, hz in ((0.007, 0.007), (-0.007, 0.007), (0.007, -0.007), (-0.007, -0.007)):
            q, m = on_face(x + hx, 1.652 + hz, 0.0)
            doll.add(*lathe(q + m * 0.006, m, [(0, 0), (0, 0.004), (0.003, 0.003), (0.003, 0)], 5), part, "Head")
    smile = []
    for i in range(9):
        a = math.radians(210 + i * 120 / 8)
        p, _ = on_face(math.cos(a) * 0.05, 1.607 + math.sin(a) * 0.032, 0.003)
        smile.append(p)
    doll.add(*tube(smile, 0.0065, 6), "Mouth", "Head")
    # Two short stitches pin the corners of the smile.
    for i in (0, 8):
        p, n = smile[i], on_face(smile[i].x, smile[i].z)[1]
        doll.add(*tube([p + Vector((0, 0, 0.008)), p + n * 0.003, p - Vector((0, 0, 0.008))], 0.004, 4), "Mouth", "Head")
    for sx in (1, -1):
        doll.add(*ellipsoid((0.146 * sx, 0.005, 1.63), (0.024, 0.036, 0.045), 12, 8), "Ears", "Head")
        p, n = on_face(0.09 * sx, 1.598, -0.003)
        doll.add(*ellipsoid(p, (0.024, 0.018, 0.008), 12, 6, axis=n), "Cheeks", "Head")


def arm(doll, s, sx):
    x = 0.21 * sx
    sleeve = [(1.50, 0), (1.493, 0.034), (1.474, 0.055), (1.445, 0.064), (1.40, 0.064), (1.30, 0.061), (1.215, 0.062),
              (1.19, 0.069), (1.168, 0.069), (1.162, 0.054), (1.16, 0)]
    doll.add(*lathe((x, 0, 0), (0, 0, 1), sleeve, 16), "Sleeve" + s, s + "Arm")
    fore = [(1.20, 0), (1.19, 0.04), (1.17, 0.05), (1.06, 0.048), (0.96, 0.043), (0.91, 0.041), (0.895, 0.033),
            (0.888, 0)]
    doll.add(*lathe((x, 0, 0), (0, 0, 1), fore, 16), "Forearm" + s, s + "ForeArm")
    doll.add(*ellipsoid((x, -0.004, 0.835), (0.038, 0.055, 0.068), 16, 10), "Hand" + s, s + "Hand")
    doll.add(*ellipsoid((x - 0.012 * sx, -0.05, 0.858), (0.022, 0.02, 0.034), 10, 6, axis=(-0.3 * sx, -0.5, 1)),
             "Hand" + s, s + "Hand")
    seam(doll, (x, 0, 1.415), 0.067, "SeamsShoulders", s + "Arm", axis=(-0.35 * sx, 0, 1), stitches=9)
    seam(doll, (x, 0, 1.152), 0.051, "SeamsElbows", s + "ForeArm", stitches=8)


def leg(doll, s, sx):
    x = 0.10 * sx
    thigh = [(0.99, 0), (0.985, 0.048), (0.96, 0.073), (0.90, 0.078), (0.72, 0.074), (0.57, 0.069), (0.535, 0.067),
             (0.515, 0.054), (0.505, 0)]
    doll.add(*lathe((x, 0, 0), (0, 0, 1), thigh, 16), "Thigh" + s, s + "UpLeg")
    shin = [(0.56, 0), (0.552, 0.05), (0.53, 0.066), (0.40, 0.063), (0.20, 0.059), (0.155, 0.06), (0.15, 0.068),
            (0.118, 0.068), (0.112, 0.054), (0.108, 0)]
    doll.add(*lathe((x, 0, 0), (0, 0, 1), shin, 16), "Shin" + s, s + "Leg")
    verts, faces = ellipsoid((x, -0.045, 0.06), (0.072, 0.13, 0.066), 16, 10, axis=(0, 0, 1))
    verts = [Vector((v.x, v.y, max(v.z, 0.0))) for v in verts]
    doll.add(verts, faces, "Shoe" + s, s + "Foot")
    doll.add(*tube([(x - 0.03, -0.09, 0.11), (x, -0.095, 0.116), (x + 0.03, -0.09, 0.11)], 0.008, 6), "Shoe" + s,
             s + "Foot")
    seam(doll, (x, 0, 0.875), 0.077, "SeamsHips", s + "UpLeg", stitches=9)
    seam(doll, (x, 0, 0.525), 0.068, "SeamsKnees", s + "Leg", stitches=8)


def armature():
    data = bpy.data.armatures.new("DollRig")
    rig = bpy.data.objects.new("DollRig", data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for name in ORDER:
        parent, head_at = BONES[name]
        b = data.edit_bones.new(joint_name(name))
        b.head = head_at
        b.tail = Vector(head_at) + Vector((0, 0, 0.08))
        if parent:
            b.parent = data.edit_bones[joint_name(parent)]
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def build():
    doll = Doll()
    torso(doll)
    head(doll)
    for s, sx in (("Left", 1), ("Right", -1)):
        arm(doll, s, sx)
        leg(doll, s, sx)
    rig = armature()
    mesh = bpy.data.meshes.new(NODE)
    mesh.from_pydata(doll.verts, [], doll.faces)
    for name, colour in PARTS:
        roughness = GLOSSY.get(name, 0.85)
        mesh.materials.append(style.material(name, colour, roughness=roughness))
    mesh.polygons.foreach_set("material_index", doll.mats)
    mesh.polygons.foreach_set("use_smooth", [True] * len(doll.faces))
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(70)
    mesh.validate()
    obj = bpy.data.objects.new(NODE, mesh)
    bpy.context.scene.collection.objects.link(obj)
    # Outward faces everywhere, whichever way a piece was wound.
    import bmesh
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    bm.to_mesh(mesh)
    bm.free()
    groups = {name: obj.vertex_groups.new(name=joint_name(name)) for name in ORDER}
    for i, bone in enumerate(doll.groups):
        groups[bone].add([i], 1.0, "REPLACE")
    obj.parent = rig
    mod = obj.modifiers.new("Rig", "ARMATURE")
    mod.object = rig


if __name__ == "__main__":
    style.main(build)
