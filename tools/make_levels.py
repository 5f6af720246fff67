#!/usr/bin/env python3
"""Writes the designed levels to assets/scenes/levelN.json.

Each level: the camera from the front and a little above, one light, a floor and back wall in one
calm colour, the doll on its spot with the drag controller, the level's hazard large in the
middle, the hint hand over the doll, and the level controller. Run again after a change.
"""
import json
import math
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
    """A particle effect; `burst` particles at once for a one-shot flare, else a steady stream."""
    ps = {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.2, 0.1, 0.9], "startLifetime": 1.4, "startSpeed": 1.2,
          "startSize": 0.09, "endSize": 0.02, "startColor": colour, "endColor": "#ffd04000", "gravityModifier": -0.1,
          "rateOverTime": 0 if burst else 14, "loop": not burst, "duration": 2.0, "playOnAwake": True}
    if burst:
        ps["bursts"] = [{"time": 0, "count": burst}]
        ps["startSpeed"] = 3.5
        ps["startLifetime"] = 1.0
    o = {"id": name.lower(), "name": name, "position": pos, "rotation": [-90, 0, 0], "components": [ps]}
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
    return {"objects": objects}, drop_script([-1.25, 0.9, 0], [0.925, 2.1, 0], "Lava pool: drop the doll into the lava.")


def screen(point):
    """Where a world point shows in the 540 x 960 window, in pixels from the bottom left."""
    c, p, t = CAMERA_POS, math.radians(CAMERA_PITCH), math.tan(math.radians(25))
    d = [point[i] - c[i] for i in range(3)]
    y = d[1] * math.cos(p) + d[2] * math.sin(p)
    z = -d[1] * math.sin(p) + d[2] * math.cos(p)
    return [round((d[0] / (z * t * 540 / 960) + 1) / 2 * 540), round((y / (z * t) + 1) / 2 * 960)]


def drop_script(doll_at, drop_at, what):
    """Accept the consent panel, carry the doll by the hips to `drop_at`, hold it there, let go."""
    hips = [doll_at[0], doll_at[1] + 1.0, doll_at[2]]
    return ("# %s\n" % what + '{"t": 0.5, "tap": [270, 323]}\n' +
            json.dumps({"t": 3.5, "drag": {"from": screen(hips), "to": screen(drop_at), "duration": 1.5, "hold": 1.2}}) + "\n")


def generic_hazard(name, pos, size, colour, extra_objects=(), break_after=0.9, push=2.0, sound="fire"):
    """The break-and-recolour hazard's volume: fade to `colour`, break, dying animation, hint off."""
    return {"name": name, "position": pos, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size},
        {"type": "BreakRagdollWithTimeForceAndChangeColor",
         "isShouldBreak": True, "breakAfterTime": break_after,
         "isShouldColorChange": True, "startDelayToChangeColor": 0.0, "chooseColor": colour,
         "puppetMaster": "@doll/Puppet",
         "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "isApplyForce": push > 0, "applyForce": push,
         "shouldPlayDyingAnimation": True, "startDelayToDie": 0.0,
         "player": {"ref": "doll", "path": "Model", "component": "Animator"},
         "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": bool(extra_objects), "delayForOnObj": 0.0, "objects": [{"ref": o} for o in extra_objects]},
        {"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": True, "volume": 0.5}]}


def cone(name, pos, radius, height, colour, rot=None):
    o = {"name": name, "position": pos, "components": [
        {"type": "MeshFilter", "mesh": "cone", "radius": radius, "height": height},
        {"type": "MeshRenderer", "material": {"color": colour}}]}
    if rot:
        o["rotation"] = rot
    return o


def level_spikes():
    """A pit of steel spikes under a ledge: drop the doll onto them."""
    spot = [-1.2, 1.6, 0]
    objects = room("#b7c7d6", "#dde6ee")
    objects += [box("Ledge", [-1.2, 0.8, 0], [1.1, 1.6, 1.3], "#7a8899"),
                box("Pit Floor", [0.9, 0.05, 0], [2.2, 0.1, 1.4], "#4a5560")]
    for i, x in enumerate([0.1, 0.5, 0.9, 1.3, 1.7]):
        for j, z in enumerate([-0.4, 0.1]):
            objects.append(cone("Spike %d%d" % (i, j), [x, 0.35, z], 0.13, 0.6, "#d0d4da"))
    objects += [embers("Sparks", [0.9, 0.7, 0], "#fff3b0", active=False, burst=50),
                generic_hazard("Spike Points", [0.9, 0.7, 0], [2.0, 0.9, 1.2], [0.55, 0.05, 0.05, 1.0],
                               ["sparks"], break_after=0.3, sound="saw"),
                doll(spot), hint_hand([spot[0], spot[1] + 2.2, 0]),
                {"name": "Level", "components": [{"type": "LevelManager", "ragdollBreakParticles": "@sparks"}]}]
    return {"objects": objects}, drop_script(spot, [0.9, 2.3, 0], "Spike pit: drop the doll onto the spikes.")


def level_bonfire():
    """A bonfire of logs: the doll is carried into the flames from the right."""
    spot = [1.3, 0.0, 0]
    objects = room("#caa57a", "#f1d3b3")
    for i, (x, r) in enumerate([(-0.9, 20), (-0.3, -25), (-0.6, 70)]):
        o = {"name": "Log %d" % i, "position": [x, 0.15, 0], "rotation": [0, r, 90],
             "components": [{"type": "MeshFilter", "mesh": "cylinder", "radius": 0.12, "height": 1.3},
                            {"type": "MeshRenderer", "material": {"color": "#6b4226"}}]}
        objects.append(o)
    fire = embers("Flames", [-0.6, 0.3, 0], "#ff8a1a")
    fire["components"][0].update({"rateOverTime": 60, "startSpeed": 1.8, "startSize": 0.22, "startLifetime": 0.9,
                                  "boxSize": [0.9, 0.1, 0.6], "endColor": "#ff200000", "gravityModifier": -0.3})
    objects += [fire, embers("Blaze", [-0.6, 0.4, 0], "#ffe070", active=False, burst=80),
                generic_hazard("Fire Heat", [-0.6, 0.8, 0], [1.3, 1.2, 1.2], [0.1, 0.08, 0.07, 1.0], ["blaze"],
                               break_after=1.0),
                doll(spot), hint_hand([spot[0], spot[1] + 2.2, 0]),
                {"name": "Level", "components": [{"type": "LevelManager", "ragdollBreakParticles": "@blaze"}]}]
    return {"objects": objects}, drop_script(spot, [-0.6, 2.2, 0], "Bonfire: carry the doll into the flames.")


LEVELS = [level_lava, level_spikes, level_bonfire]


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scenes = ["scenes/splash.json", "scenes/Gameplay.json"]
    for i, make in enumerate(LEVELS, start=1):
        scene, solution = make()
        write(os.path.join(root, "assets", "scenes", "level%d.json" % i), scene)
        with open(os.path.join(root, "tests", "playthrough", "level%d.jsonl" % i), "w") as f:
            f.write(solution)
        scenes.append("scenes/level%d.json" % i)
    # The build list: the splash first, the gameplay scene, then the levels in order.
    write(os.path.join(root, "assets", "scenes", "build.json"), {"scenes": scenes})


if __name__ == "__main__":
    main()
