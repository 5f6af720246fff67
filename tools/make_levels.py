#!/usr/bin/env python3
"""Writes the designed levels to assets/scenes/levelN.json.

Each level: the camera from the front and a little above, one light, a floor and back wall in one
calm colour, the doll on its spot with the drag controller, the level's hazard large in the
middle, the hint hand over the doll, and the level controller. Run again after a change.
"""
import json
import os

CAMERA_POS = [0, 3.6, -7.3]
CAMERA_PITCH = 17
# Depth at which the finger's screen point becomes a world point: the plane of the doll (z = 0).
FINGER_DEPTH = 7.6


def box(name, pos, size, colour, tag=None, collider=True, shader="lit", rot=None):
    comps = [{"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"shader": shader, "color": colour}}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": pos, "scale": size, "components": comps}
    if tag:
        o["tag"] = tag
    if rot:
        o["rotation"] = rot
    return o


def room(floor, wall):
    return [
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": CAMERA_POS, "rotation": [CAMERA_PITCH, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": wall}, {"type": "AudioListener"}]},
        {"name": "Sun", "rotation": [58, 35, 0],
         "components": [{"type": "Light", "intensity": 1.0, "shadows": "Soft", "shadowStrength": 0.65}]},
        box("Floor", [0, -0.5, 0], [30, 1, 14], floor),
        box("Back Wall", [0, 5, 4], [30, 12, 0.5], wall),
    ]


def doll(pos, ragdoll_number=1):
    return {
        "id": "doll", "prefab": "character", "name": "Doll", "position": pos,
        "overrides": {"": {"RagdollRef": {"ragdollNumber": ragdoll_number}}},
        "children": [{
            "name": "Drag", "components": [
                {"type": "selectNearestJoint", "searchRadius": 1.2},
                {"type": "forcePoint", "mainCamera": {"ref": "cam", "component": "Camera"},
                 "cameraDistanceFromx": FINGER_DEPTH,
                 "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}}],
            "children": [{"name": "Drag Line", "components": [
                {"type": "LineRenderer", "startWidth": 0.05, "endWidth": 0.02, "startColor": "#ffffffd0", "endColor": "#ffffff60",
                 "material": {"shader": "unlit", "color": "#ffffff"}}]}]}],
    }


def hint_hand(pos):
    """The hint: a bobbing white pointer over the doll, taken away when the hazard fires."""
    return {"id": "hand", "name": "hand", "position": pos, "rotation": [180, 0, 0],
            "components": [{"type": "MeshFilter", "mesh": "cone", "radius": 0.18, "height": 0.45},
                           {"type": "MeshRenderer", "material": {"shader": "unlit", "color": "#ffffff"}, "castShadows": False},
                           {"type": "Tween", "kind": "Move", "to": [0, 0.35, 0], "relative": True, "duration": 0.6,
                            "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}]}


def embers(name, pos, colour, active=True, burst=0):
    ps = {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.2, 0.1, 0.9], "startLifetime": 1.4, "startSpeed": 1.2,
          "startSize": 0.09, "endSize": 0.02, "startColor": colour, "endColor": "#ffd04000", "gravityModifier": -0.1,
          "rateOverTime": 0 if burst else 14, "loop": not burst, "duration": 2.0, "playOnAwake": True}
    if burst:
        ps["bursts"] = [{"time": 0, "count": burst}]
        ps["startSpeed"] = 3.5
        ps["startLifetime"] = 1.0
    o = {"name": name, "position": pos, "rotation": [-90, 0, 0], "components": [ps]}
    if not active:
        o["active"] = False
    return o


def level_lava():
    """A pool of lava: drop the doll in, it chars, cracks and comes apart."""
    objects = room("#d9b88f", "#f4d7b0")
    objects += [
        box("Platform", [-1.25, 0.45, 0], [1.0, 0.9, 1.3], "#a8794c"),
        box("Pool Rim Left", [0.1, 0.3, 0], [0.2, 0.6, 1.6], "#8d8d95"),
        box("Pool Rim Right", [1.75, 0.3, 0], [0.2, 0.6, 1.6], "#8d8d95"),
        box("Pool Rim Back", [0.925, 0.3, 0.7], [1.85, 0.6, 0.2], "#8d8d95"),
        box("Pool Rim Front", [0.925, 0.3, -0.7], [1.85, 0.6, 0.2], "#7d7d85"),
        box("Lava", [0.925, 0.2, 0], [1.45, 0.4, 1.2], "#ff5a1f", shader="unlit"),
        embers("Embers", [0.925, 0.45, 0], "#ffb020"),
        embers("Flare", [0.925, 0.5, 0], "#ffe070", active=False, burst=60),
        {"name": "Lava Heat", "position": [0.925, 0.8, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.45, 0.8, 1.2]},
            {"type": "BreakRagdollWithTimeForceAndChangeColor",
             "isShouldBreak": True, "breakAfterTime": 0.9,
             "isShouldColorChange": True, "startDelayToChangeColor": 0.0, "chooseColor": [0.18, 0.05, 0.03, 1.0],
             "puppetMaster": "@doll/Puppet",
             "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
             "isApplyForce": True, "applyForce": 2.0,
             "shouldPlayDyingAnimation": True, "startDelayToDie": 0.0,
             "player": {"ref": "doll", "path": "Model", "component": "Animator"},
             "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
             "shouldObjectOn": True, "delayForOnObj": 0.0, "objects": [{"ref": "flare"}]},
            {"type": "AudioSource", "clip": "fire", "loop": True, "playOnAwake": True, "volume": 0.5}]},
        doll([-1.25, 0.9, 0]),
        hint_hand([-1.25, 3.0, 0]),
        {"name": "Level", "components": [{"type": "LevelManager", "ragdollBreakParticles": "@flare"}]},
    ]
    for o in objects:
        if o.get("name") == "Flare":
            o["id"] = "flare"
    return {"objects": objects}


LEVELS = [level_lava]


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scenes = ["scenes/splash.json", "scenes/Gameplay.json"]
    for i, make in enumerate(LEVELS, start=1):
        write(os.path.join(root, "assets", "scenes", "level%d.json" % i), make())
        scenes.append("scenes/level%d.json" % i)
    # The build list: the splash first, the gameplay scene, then the levels in order.
    write(os.path.join(root, "assets", "scenes", "build.json"), {"scenes": scenes})


if __name__ == "__main__":
    main()
