#!/usr/bin/env python3
"""Writes assets/prefabs/character.json: the rag doll every level uses.

The doll stands 1.75 m tall, faces -Z (towards the level camera) and weighs 20 kg, a toy's
weight: the finger's spring can hold it up, and only a real fall or blow breaks it. Its
root carries the physical puppet (one body, collider and joint per muscle, in the muscle order
the break rules rely on) and the animated model, whose bones the puppet's muscles follow.
Run it again after changing the tables below.
"""
import json
import os

# name, parent, local position of the bone (metres), mass (kg), collider, joint limits
# Colliders: ("box", centre, size) | ("sphere", centre, radius) | ("capsule", centre, radius, height, axis)
# Limits: (low X, high X, Y, Z) in degrees, about the joint's X (sideways), Y (up) and Z (forward) axes.
BONES = [
    ("Hips", None, (0, 1.00, 0), 3.5, ("box", (0, 0, 0), (0.30, 0.18, 0.18)), None),
    ("LeftUpLeg", "Hips", (0.10, -0.06, 0), 2.0, ("capsule", (0, -0.21, 0), 0.07, 0.44, 1), (-20, 90, 30, 30)),
    ("LeftLeg", "LeftUpLeg", (0, -0.42, 0), 1.2, ("capsule", (0, -0.21, 0), 0.055, 0.44, 1), (-120, 0, 5, 5)),
    ("LeftFoot", "LeftLeg", (0, -0.42, 0), 0.35, ("box", (0, -0.04, -0.05), (0.10, 0.07, 0.22)), (-30, 30, 10, 10)),
    ("RightUpLeg", "Hips", (-0.10, -0.06, 0), 2.0, ("capsule", (0, -0.21, 0), 0.07, 0.44, 1), (-20, 90, 30, 30)),
    ("RightLeg", "RightUpLeg", (0, -0.42, 0), 1.2, ("capsule", (0, -0.21, 0), 0.055, 0.44, 1), (-120, 0, 5, 5)),
    ("RightFoot", "RightLeg", (0, -0.42, 0), 0.35, ("box", (0, -0.04, -0.05), (0.10, 0.07, 0.22)), (-30, 30, 10, 10)),
    ("Spine", "Hips", (0, 0.10, 0), 2.3, ("box", (0, 0.07, 0), (0.28, 0.14, 0.16)), (-20, 20, 15, 15)),
    ("Spine1", "Spine", (0, 0.15, 0), 2.9, ("box", (0, 0.10, 0), (0.34, 0.22, 0.18)), (-20, 20, 15, 15)),
    ("LeftArm", "Spine1", (0.21, 0.18, 0), 0.75, ("capsule", (0, -0.14, 0), 0.05, 0.30, 1), (-60, 160, 40, 90)),
    ("LeftForeArm", "LeftArm", (0, -0.28, 0), 0.45, ("capsule", (0, -0.13, 0), 0.045, 0.28, 1), (0, 130, 10, 10)),
    ("LeftHand", "LeftForeArm", (0, -0.26, 0), 0.15, ("box", (0, -0.06, 0), (0.05, 0.12, 0.09)), (-40, 40, 20, 30)),
    ("Head", "Spine1", (0, 0.24, 0), 1.5, ("sphere", (0, 0.13, 0), 0.13), (-40, 40, 45, 20)),
    ("RightArm", "Spine1", (-0.21, 0.18, 0), 0.75, ("capsule", (0, -0.14, 0), 0.05, 0.30, 1), (-60, 160, 40, 90)),
    ("RightForeArm", "RightArm", (0, -0.28, 0), 0.45, ("capsule", (0, -0.13, 0), 0.045, 0.28, 1), (0, 130, 10, 10)),
    ("RightHand", "RightForeArm", (0, -0.26, 0), 0.15, ("box", (0, -0.06, 0), (0.05, 0.12, 0.09)), (-40, 40, 20, 30)),
]

# The doll's material colours, in material-index order (assets/models/doll.glb, written by
# tools/art/doll.py); a broken doll wears them greyed.
SKIN = ["#3f5f9e", "#4a2f1a", "#c23232", "#d63a3a", "#f2e6d0", "#f5c542", "#a92a2a", "#eec19a",
        "#f1c7a0", "#8a4b22", "#1c1c1c", "#1c1c1c", "#6a2a2a", "#e9b48c", "#f29a9a", "#d63a3a",
        "#d63a3a", "#f1c7a0", "#f1c7a0", "#f1c7a0", "#f1c7a0", "#3f5f9e", "#3f5f9e", "#395690",
        "#395690", "#7a4a26", "#7a4a26", "#f4ead2", "#f4ead2", "#f4ead2", "#f4ead2", "#f4ead2"]


def grey(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    v = round((0.25 + 0.55 * lum) * 255)
    return "#%02x%02x%02x" % (v, v, v)


def bone_name(name):
    return "mixamorig:" + name

def path_of(name):
    names = []
    while name:
        names.append(bone_name(name))
        name = next(b[1] for b in BONES if b[0] == name)
    return "/".join(reversed(names))

def collider(shape):
    kind = shape[0]
    if kind == "box":
        return {"type": "BoxCollider", "center": list(shape[1]), "size": list(shape[2])}
    if kind == "sphere":
        return {"type": "SphereCollider", "center": list(shape[1]), "radius": shape[2]}
    return {"type": "CapsuleCollider", "center": list(shape[1]), "radius": shape[2], "height": shape[3], "direction": shape[4]}

def joint(parent, limits):
    low_x, high_x, y, z = limits
    return {
        "type": "ConfigurableJoint",
        "connectedBody": {"ref": "puppet", "path": path_of(parent), "component": "Rigidbody"},
        "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
        "angularXMotion": "Limited", "angularYMotion": "Limited", "angularZMotion": "Limited",
        "lowAngularXLimit": {"limit": low_x}, "highAngularXLimit": {"limit": high_x},
        "angularYLimit": {"limit": y}, "angularZLimit": {"limit": z},
    }

def puppet_bone(index, bone, children):
    name, parent, pos, mass, shape, limits = bone
    comps = [{"type": "Rigidbody", "mass": mass, "angularDrag": 0.5}, collider(shape)]
    if parent:
        comps.append(joint(parent, limits))
    comps.append({"type": "JointBreakBroadcaster", "muscleIndex": index})
    comps.append({"type": "MuscleCollisionBroadcaster", "muscleIndex": index})
    comps.append({"type": "headCollisionBreak",
                  "skinnedMeshRenderer": {"ref": "model", "path": "Body", "component": "SkinnedMeshRenderer"},
                  "greyMaterial": [grey(c) for c in SKIN]})
    if not parent:
        # The hazards that fade and break the doll wake when a breaker enters them: the doll
        # carries one, a small trigger at its hips.
        children = children + [{"name": "BreakerSensor", "tag": "breaker", "components": [
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.12}]}]
    return {"name": bone_name(name), "tag": "ragdoll", "position": list(pos), "components": comps, "children": children}

def model_bone(bone, children):
    return {"name": bone_name(bone[0]), "position": list(bone[2]), "children": children}

def tree(make, parent=None):
    out = []
    for i, b in enumerate(BONES):
        if b[1] == parent:
            out.append(make(i, b, tree(make, b[0])))
    return out

def muscles():
    out = []
    for name, parent, *_ in BONES:
        m = {"body": {"ref": "puppet", "path": path_of(name), "component": "Rigidbody"},
             "target": {"ref": "model", "path": path_of(name)}}
        if parent:
            m["joint"] = {"ref": "puppet", "path": path_of(name), "component": "ConfigurableJoint"}
        out.append(m)
    return out

CLIPS = ["Idle", "HumanoidIdle", "Dying", "Terrified", "Current", "PlayerWrestlingJump", "BabyWrestlingJump",
         "PlayerWalking", "HandScane", "ThrowBoomerang", "ThrowBanana", "ThrowSnowBall", "CircusPlayerThrow",
         "Sitting", "Riding", "Hanging"]
LOOPING = {"Idle", "HumanoidIdle", "Terrified", "Current", "PlayerWalking", "Riding", "Hanging"}


def animator():
    return {"type": "Animator", "defaultState": "Idle",
            "states": [{"name": c, "clip": c, "loop": c in LOOPING} for c in CLIPS]}


def model():
    # The sewn doll of assets/models/doll.glb (tools/art/doll.py), its joints bound by name to the
    # bones under the hips.
    body = {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "mesh": "models/doll.glb#Doll",
                                            "rootBone": "@model/mixamorig:Hips"}]}
    return {"id": "model", "name": "Model", "components": [animator()],
            "children": tree(lambda i, b, c: model_bone(b, c)) + [body]}


def double():
    """The animated double: the same model and clips, no physics."""
    return {"name": "CharacterDouble", "children": [model()]}


def character():
    return {
        "name": "Character",
        "components": [{"type": "RagdollRef", "ragdollNumber": 1}, {"type": "PuppetScale", "masterScale": 1.0}],
        "children": [
            {"id": "puppet", "name": "Puppet", "components": [{"type": "Puppet", "muscles": muscles(), "pinWeight": 1.0,
                                                          "pinDistanceFalloff": 30.0}],
             "children": tree(puppet_bone)},
            model(),
        ],
    }

def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, data in [("character", character()), ("character_double", double())]:
        out = os.path.join(root, "assets", "prefabs", name + ".json")
        with open(out, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
        print("wrote", out)

# --- the marionette: the second character rig ----------------------------------------------------
# The same puppet and clips under the rig's own bone names (tools/art/marionette.py dresses the
# model in them): its hands are "hand.l" and "hand.r", which the hand-pulling drag controller
# (`forcePoint1`) takes by the arm two objects up.
MARIONETTE_NAMES = {"Hips": "hips", "Spine": "spine", "Spine1": "chest", "Head": "head"}
for _side, _s in (("Left", "l"), ("Right", "r")):
    MARIONETTE_NAMES.update({_side + "UpLeg": "thigh." + _s, _side + "Leg": "shin." + _s, _side + "Foot": "foot." + _s,
                             _side + "Arm": "upper_arm." + _s, _side + "ForeArm": "forearm." + _s,
                             _side + "Hand": "hand." + _s})

# The marionette's paint, in the doll's material order (tools/art/marionette.py).
MARIONETTE_SKIN = ["#7a4a2a", "#2b1a10", "#2f7d40", "#3e9a52", "#f4e9c8", "#e2383f", "#2f7d40", "#d19a5e",
                   "#e0b27a", "#3a2414", "#1c1c1c", "#1c1c1c", "#8a2a2a", "#d19a5e", "#ff7a7a", "#3e9a52",
                   "#3e9a52", "#e0b27a", "#e0b27a", "#e0b27a", "#e0b27a", "#7a4a2a", "#7a4a2a", "#d19a5e",
                   "#d19a5e", "#26282c", "#26282c", "#8a5a34", "#8a5a34", "#8a5a34", "#8a5a34", "#8a5a34"]


def marionette_clip(name):
    return "Marionette" + name


def marionette():
    """The marionette's prefab: the doll's tree, masses, joints and muscles in the rig's names."""
    global bone_name, SKIN
    saved = bone_name, SKIN
    bone_name, SKIN = MARIONETTE_NAMES.__getitem__, MARIONETTE_SKIN
    try:
        data = character()
    finally:
        bone_name, SKIN = saved
    model_part = next(c for c in data["children"] if c["name"] == "Model")
    for comp in model_part["components"]:
        if comp["type"] == "Animator":
            for state in comp["states"]:
                state["clip"] = marionette_clip(state["clip"])
    body = next(c for c in model_part["children"] if c["name"] == "Body")
    body["components"][0].update({"mesh": "models/marionette.glb#Marionette", "rootBone": "@model/hips"})
    data["name"] = "Marionette"
    return data


def write_marionette_clips(root):
    """The doll's clips with their bone paths in the marionette's names."""
    folder = os.path.join(root, "assets", "animations")
    for clip in CLIPS:
        with open(os.path.join(folder, clip + ".json")) as f:
            data = json.load(f)
        data["name"] = marionette_clip(clip)
        for track in data.get("bones", []):
            track["path"] = "/".join(MARIONETTE_NAMES[p[len("mixamorig:"):]] if p.startswith("mixamorig:") else p
                                     for p in track["path"].split("/"))
        with open(os.path.join(folder, marionette_clip(clip) + ".json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))


def main_marionette():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "prefabs", "marionette.json")
    with open(out, "w") as f:
        json.dump(marionette(), f, indent=1)
        f.write("\n")
    print("wrote", out)
    write_marionette_clips(root)


if __name__ == "__main__":
    main()
    main_marionette()
