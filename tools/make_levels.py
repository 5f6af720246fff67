#!/usr/bin/env python3
"""Writes the designed levels to assets/scenes/levelN.json.

Each level: the camera from the front and a little above, one light, a floor and back wall in one
calm colour, the doll on its spot with the drag controller, the level's hazard large in the
middle, the hint hand over the doll, and the level controller. Run again after a change.
"""
import json
import math
import os

import make_character

# The usual camera: from the front and a little above; a tall level steps back (position, pitch).
CAMERA = ([0, 3.6, -7.3], 17)
TALL_CAMERA = ([0, 3.6, -11.5], 4)


def finger_depth(camera):
    """Depth at which the finger's screen point becomes a world point: the plane of the doll (z = 0)."""
    pos, pitch = camera
    return round(-pos[2] / math.cos(math.radians(pitch)), 1)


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


def room(floor, wall, camera=CAMERA):
    return [
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": camera[0], "rotation": [camera[1], 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": wall}, {"type": "AudioListener"}]},
        {"name": "Sun", "rotation": [58, 35, 0],
         "components": [{"type": "Light", "intensity": 1.0, "shadows": "Soft", "shadowStrength": 0.65}]},
        box("Floor", [0, -0.5, 0], [30, 1, 14], floor),
        box("Back Wall", [0, 5, 4], [30, 12, 0.5], wall),
    ]


def doll(pos, ragdoll_number=1, camera=CAMERA):
    return {
        "id": "doll", "prefab": "character", "name": "Doll", "position": pos,
        "overrides": {"": {"RagdollRef": {"ragdollNumber": ragdoll_number}}},
        "children": [{
            "name": "Drag", "components": [
                {"type": "selectNearestJoint", "searchRadius": 1.2},
                {"type": "forcePoint", "mainCamera": {"ref": "cam", "component": "Camera"},
                 "cameraDistanceFromx": finger_depth(camera),
                 "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}}],
            "children": [{"name": "Drag Line", "components": [
                {"type": "LineRenderer", "startWidth": 0.05, "endWidth": 0.02, "startColor": "#ffffffd0", "endColor": "#ffffff60",
                 "material": {"shader": "unlit", "color": "#ffffff"}}]}]}],
    }


def hint_hand(pos):
    """The hint: a bobbing white pointer over the doll; it hides at the first touch of the level."""
    return {"id": "hand", "name": "hand", "position": pos, "rotation": [180, 0, 0],
            "components": [{"type": "MeshFilter", "mesh": "cone", "radius": 0.18, "height": 0.45},
                           {"type": "MeshRenderer", "material": {"shader": "unlit", "color": "#ffffff"}, "castShadows": False},
                           {"type": "Tween", "kind": "Move", "to": [0, 0.35, 0], "relative": True, "duration": 0.6,
                            "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"},
                           {"type": "TutorialController"}]}


def giving_way(spot, field, threshold, camera=CAMERA):
    """The doll of an impact level: every part breaks on a hit above `threshold` (`field` of its breaker)."""
    d = doll(spot, camera=camera)
    d["overrides"].update({"Puppet/" + make_character.path_of(b[0]): {"headCollisionBreak": {field: threshold}}
                           for b in make_character.BONES})
    return d


def finish(the_doll, spot, particles):
    """Every level ends the same: the doll, the hint over it, and the level controller with its break effect."""
    return [the_doll, hint_hand([spot[0], spot[1] + 2.2, 0]),
            {"name": "Level", "components": [{"type": "LevelManager", "ragdollBreakParticles": "@" + particles}]}]


# Fire and sparks glow: added to the scene in their own colour, cooling to a fading red. Dust and
# debris are blended over it and fade out; debris shows as small round chips.
GLOW = [{"time": 0, "color": "#ffffff"}, {"time": 0.5, "color": "#ff9060d0"}, {"time": 1, "color": "#80200000"}]
FADE = [{"time": 0, "color": "#ffffff"}, {"time": 0.6, "color": "#ffffffc0"}, {"time": 1, "color": "#ffffff00"}]


def embers(name, pos, colour, active=True, burst=0, glow=False, sprite="Soft"):
    """A particle effect; `burst` particles at once for a one-shot flare, else a steady stream."""
    ps = {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.2, 0.1, 0.9], "startLifetime": 1.4, "startSpeed": 1.2,
          "startSize": 0.16 if glow else 0.12, "sizeVariation": 0.5, "endSize": 0.3 if glow else 1.8,
          "startColor": colour, "colorOverLifetime": GLOW if glow else FADE,
          "blendMode": "Additive" if glow else "Alpha", "sprite": sprite, "gravityModifier": -0.1,
          "rateOverTime": 0 if burst else 14, "loop": not burst, "duration": 2.0, "playOnAwake": True}
    if sprite == "Disc":
        ps["endSize"] = 0.6
    if burst:
        ps["bursts"] = [{"time": 0, "count": burst}]
        ps["startSpeed"] = 3.5
        ps["startLifetime"] = 1.0
        ps["startSize"] *= 1.5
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
        embers("Embers", [0.925, 0.45, 0], "#ffb020", glow=True),
        embers("Flare", [0.925, 0.5, 0], "#ffe070", active=False, burst=60, glow=True),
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


def screen(point, camera=CAMERA):
    """Where a world point shows in the 540 x 960 window, in pixels from the bottom left."""
    c, p, t = camera[0], math.radians(camera[1]), math.tan(math.radians(25))
    d = [point[i] - c[i] for i in range(3)]
    y = d[1] * math.cos(p) + d[2] * math.sin(p)
    z = -d[1] * math.sin(p) + d[2] * math.cos(p)
    return [round((d[0] / (z * t * 540 / 960) + 1) / 2 * 540), round((y / (z * t) + 1) / 2 * 960)]


# When the consent panel is answered, and when the first level's doll is picked up.
ACCEPT = '{"t": 0.5, "tap": [270, 323]}\n'
FIRST_DRAG = 3.5
# A level is won and the next one loaded well within this many seconds of its drag.
LEVEL_SPACING = 10.0


def drag(solution, t):
    """Carry the doll by the hips to the drop point, hold it there until it stops swinging, let go."""
    d = solution["doll"]
    hips = [d[0], d[1] + 1.0, d[2]]
    cam = solution["camera"]
    return json.dumps({"t": t, "drag": {"from": screen(hips, cam), "to": screen(solution["drop"], cam),
                                        "duration": solution.get("duration", 1.5),
                                        "hold": solution["hold"]}}) + "\n"


def drop_script(doll_at, drop_at, what, hold=1.2, camera=CAMERA):
    return {"what": what, "doll": doll_at, "drop": drop_at, "hold": hold, "camera": camera}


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
    objects += [embers("Sparks", [0.9, 0.7, 0], "#fff3b0", active=False, burst=50, glow=True),
                generic_hazard("Spike Points", [0.9, 0.7, 0], [2.0, 0.9, 1.2], [0.55, 0.05, 0.05, 1.0],
                               ["sparks"], break_after=0.3, sound="saw"),
                *finish(doll(spot), spot, "sparks")]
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
    fire = embers("Flames", [-0.6, 0.3, 0], "#ff8a1a", glow=True)
    fire["components"][0].update({"rateOverTime": 60, "startSpeed": 1.8, "startSize": 0.22, "startLifetime": 0.9,
                                  "boxSize": [0.9, 0.1, 0.6], "endColor": "#ff200000", "gravityModifier": -0.3})
    objects += [fire, embers("Blaze", [-0.6, 0.4, 0], "#ffe070", active=False, burst=80, glow=True),
                generic_hazard("Fire Heat", [-0.6, 0.8, 0], [1.3, 1.2, 1.2], [0.1, 0.08, 0.07, 1.0], ["blaze"],
                               break_after=1.0),
                *finish(doll(spot), spot, "blaze")]
    return {"objects": objects}, drop_script(spot, [-0.6, 2.2, 0], "Bonfire: carry the doll into the flames.")


def spin(degrees_per_second_axis, seconds=1.0):
    """A tween that turns its object for ever (relative rotation, restarted each pass)."""
    return {"type": "Tween", "kind": "LocalRotate", "to": degrees_per_second_axis, "relative": True, "duration": seconds,
            "ease": "Linear", "loops": -1, "loopType": "Incremental"}


def axle(name, pos, radius, length, colour, degrees, seconds):
    """A cylinder lying along z (towards the camera) that turns about its own axis."""
    return {"name": name, "position": pos, "rotation": [90, 0, 0], "children": [{
        "name": name + " Barrel", "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": radius, "height": length},
            {"type": "MeshRenderer", "material": {"color": colour}}, spin([0, degrees, 0], seconds)]}]}


def level_cactus():
    """A giant cactus: the doll is thrown hard against its spines; a gentle touch only pricks."""
    spot = [-1.3, 0.0, 0]
    objects = room("#e6c98f", "#f6e2b6")
    objects += [
        {"name": "Cactus", "tag": "breaker", "position": [0.9, 1.3, 0.1], "components": [
            {"type": "MeshFilter", "mesh": "capsule", "radius": 0.45, "height": 2.6},
            {"type": "MeshRenderer", "material": {"color": "#3e8e41"}},
            {"type": "CapsuleCollider", "radius": 0.45, "height": 2.6}]},
        {"name": "Cactus Arm", "tag": "breaker", "position": [1.5, 1.6, 0.1], "rotation": [0, 0, -35], "components": [
            {"type": "MeshFilter", "mesh": "capsule", "radius": 0.22, "height": 1.0},
            {"type": "MeshRenderer", "material": {"color": "#3e8e41"}},
            {"type": "CapsuleCollider", "radius": 0.22, "height": 1.0}]},
        box("Pot", [0.9, 0.15, 0.1], [1.2, 0.3, 1.0], "#c0643a"),
    ]
    for i, (y, side) in enumerate([(0.6, -1), (1.0, -1), (1.4, -1), (1.8, -1), (2.2, -1), (0.8, 1), (1.6, 1)]):
        objects.append(cone("Spine %d" % i, [0.9 + side * 0.5, y, -0.05], 0.03, 0.25, "#f5f0d0", rot=[0, 0, 90 * side]))
    objects.append(embers("Puff", [0.6, 1.2, -0.2], "#d9f0c0", active=False, burst=40))
    # Only a throw gives way on the spines: leaning the doll against them does not.
    thrown = giving_way(spot, "breakerImpact", 15.0)
    objects += finish(thrown, spot, "puff")
    solution = drop_script(spot, [1.3, 1.6, 0], "Cactus: throw the doll hard against the spines.", hold=0.0)
    solution["duration"] = 0.3
    return {"objects": objects}, solution


def level_chipper():
    """A wood chipper with a spinning drum in its hopper."""
    spot = [-1.3, 0.0, 0]
    objects = room("#9fb98a", "#e3efd6")
    objects += [
        box("Chipper Body", [1.0, 0.55, 0.1], [1.3, 1.1, 1.1], "#e8a317"),
        box("Hopper Left", [0.45, 1.35, 0.1], [0.12, 0.6, 1.0], "#c98a10", rot=[0, 0, 15]),
        box("Hopper Right", [1.55, 1.35, 0.1], [0.12, 0.6, 1.0], "#c98a10", rot=[0, 0, -15]),
        axle("Drum", [1.0, 1.15, 0.1], 0.3, 0.9, "#6d6d73", 360, 0.5),
        box("Chute", [1.9, 0.9, 0.1], [0.5, 0.2, 0.5], "#c98a10", rot=[0, 0, 25]),
        embers("Chips", [1.95, 1.0, 0.1], "#d8a56a", active=False, burst=70, sprite="Disc"),
        generic_hazard("Hopper", [1.0, 1.3, 0.1], [1.0, 0.8, 1.0], [0.45, 0.3, 0.15, 1.0], ["chips"],
                       break_after=0.3, push=6.0, sound="saw"),
        *finish(doll(spot), spot, "chips"),
    ]
    return {"objects": objects}, drop_script(spot, [1.0, 2.6, 0.1], "Wood chipper: drop the doll into the hopper.")


def level_blades():
    """A ring of spinning blades standing on the floor."""
    spot = [1.35, 0.0, 0]
    objects = room("#c4b5dc", "#ece4f6")
    blades = [{"name": "Blade %d" % i, "position": [0, 0, 0], "rotation": [0, 0, i * 45], "components": [
        {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#d8dde3"}}],
        "scale": [0.08, 1.5, 0.04]} for i in range(4)]
    objects += [
        box("Stand", [-0.6, 0.35, 0.2], [0.4, 0.7, 0.4], "#5b4e73"),
        {"name": "Ring", "position": [-0.6, 1.45, 0.2], "rotation": [90, 0, 0], "components": [
            {"type": "MeshFilter", "mesh": "torus", "radius": 0.75, "tube": 0.06},
            {"type": "MeshRenderer", "material": {"color": "#8e7cc3"}}]},
        {"name": "Blades", "position": [-0.6, 1.45, 0.2], "components": [spin([0, 0, 720], 1.0)], "children": blades},
        embers("Shreds", [-0.6, 1.45, 0], "#f0f0f0", active=False, burst=60, sprite="Disc"),
        generic_hazard("Blade Ring", [-0.6, 1.45, 0], [1.4, 1.4, 1.0], [0.6, 0.1, 0.15, 1.0], ["shreds"],
                       break_after=0.2, push=8.0, sound="saw"),
        *finish(doll(spot), spot, "shreds"),
    ]
    return {"objects": objects}, drop_script(spot, [-0.6, 2.2, 0], "Ring of blades: drop the doll into the ring.")


def level_acid():
    """A vat of bubbling green acid on a stand."""
    spot = [-1.3, 0.0, 0]
    objects = room("#a9c7b0", "#e2f0e6")
    objects += [
        {"name": "Vat", "position": [0.9, 0.55, 0.1], "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": 0.85, "height": 1.1},
            {"type": "MeshRenderer", "material": {"color": "#7c8a8f"}}]},
        {"name": "Acid", "position": [0.9, 1.08, 0.1], "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": 0.78, "height": 0.06},
            {"type": "MeshRenderer", "material": {"shader": "unlit", "color": "#7cff3a"}}]},
        embers("Bubbles", [0.9, 1.1, 0.1], "#b6ff8a", sprite="Disc"),
        embers("Fizz", [0.9, 1.2, 0.1], "#e4ffd0", active=False, burst=70),
        generic_hazard("Acid Fumes", [0.9, 1.4, 0.1], [1.4, 0.8, 1.4], [0.3, 0.75, 0.15, 1.0], ["fizz"],
                       break_after=1.0, sound="splash"),
        *finish(doll(spot), spot, "fizz"),
    ]
    return {"objects": objects}, drop_script(spot, [0.9, 2.5, 0.1], "Acid vat: drop the doll into the acid.")


def level_roller_mill():
    """A roller mill: two rollers turning towards each other; the doll is dropped between them."""
    spot = [1.35, 0.0, 0]
    objects = room("#bdbdbd", "#eeeeee")
    objects += [
        box("Frame Left", [-1.45, 0.55, 0.2], [0.2, 1.1, 1.0], "#c0392b"),
        box("Frame Right", [0.05, 0.55, 0.2], [0.2, 1.1, 1.0], "#c0392b"),
    ]
    for i, x in enumerate([-1.05, -0.35]):
        objects.append(axle("Roller %d" % i, [x, 0.45, 0.2], 0.33, 1.0, "#59636e", 360 if i else -360, 0.8))
    objects += [embers("Dust", [-0.7, 0.8, 0.2], "#dddddd", active=False, burst=60),
                generic_hazard("Rollers", [-0.7, 0.95, 0.2], [1.3, 0.7, 1.0], [0.5, 0.1, 0.1, 1.0], ["dust"],
                               break_after=0.3, push=4.0, sound="engine"),
                *finish(doll(spot), spot, "dust")]
    return {"objects": objects}, drop_script(spot, [-0.7, 2.4, 0.2], "Roller mill: drop the doll between the rollers.")


def level_hammer():
    """A hammer swinging on a post: hold the doll in its path and let the blow break it."""
    spot = [-1.7, 0.0, 0]  # the head's swing stops half a metre short of the doll's spot
    objects = room("#c9d6a3", "#eef3dc")
    objects += [
        box("Post", [0.7, 1.55, 0.55], [0.25, 3.1, 0.25], "#6b4f3a"),
        box("Beam", [0.7, 3.05, 0.3], [0.3, 0.2, 0.7], "#6b4f3a"),
        {"name": "Hammer Pivot", "position": [0.7, 3.0, 0], "rotation": [0, 0, -40], "components": [
            {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 80], "relative": True, "duration": 0.8,
             "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}],
         "children": [
             {"name": "Handle", "position": [0, -1.1, 0], "scale": [0.12, 2.2, 0.12], "components": [
                 {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#8a6a45"}}]},
             {"name": "Hammer Head", "tag": "breaker", "position": [0, -2.3, 0], "scale": [0.9, 0.5, 0.6], "components": [
                 {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#555b63"}},
                 {"type": "Rigidbody", "isKinematic": True, "mass": 50}, {"type": "BoxCollider"},
                 {"type": "AudioSource", "clip": "whoosh", "loop": True, "playOnAwake": True, "volume": 0.4}]}]},
        embers("Dust", [0.7, 0.8, 0], "#e8e0c8", active=False, burst=40),
    ]
    # A blow from the hammer is what breaks this doll: every part gives way to it.
    hammered = giving_way(spot, "breakerImpact", 15.0)
    objects += finish(hammered, spot, "dust")
    return {"objects": objects}, drop_script(spot, [0.7, 2.1, 0], "Swinging hammer: hold the doll in the hammer's path.",
                                             hold=3.0)


def level_drop():
    """A tall tower over a bed of rocks: lift the doll off the top and let it fall."""
    cam = TALL_CAMERA
    spot = [-1.45, 3.4, 0]
    objects = room("#a7b98f", "#dfe9f2", cam)
    objects[2]["tag"] = "ground"  # the whole yard is hard ground at the foot of the tower
    objects += [
        box("Tower", [-1.45, 1.7, 0.3], [1.3, 3.4, 1.4], "#b08b62"),
        box("Tower Cap", [-1.45, 3.35, 0.3], [1.5, 0.1, 1.6], "#8c6a48"),
        box("Window", [-1.45, 2.2, -0.41], [0.35, 0.5, 0.02], "#4a3a2c", collider=False),
        box("Door", [-1.45, 0.55, -0.41], [0.45, 1.1, 0.02], "#5a4634", collider=False),
    ]
    # The landing: rough stones, each a "ground" that a long fall breaks the doll on.
    for i, (x, z, w, h, turn) in enumerate([(0.55, -0.1, 0.9, 0.45, 12), (1.35, 0.25, 0.8, 0.6, -18),
                                            (2.05, -0.15, 0.7, 0.4, 30), (1.15, -0.55, 0.6, 0.35, -8)]):
        objects.append(box("Rock %d" % i, [x, h / 2, z], [w, h, 0.9], ["#7d7a74", "#8e8b84", "#6f6c66", "#858179"][i],
                           tag="ground", rot=[0, turn, 0]))
    objects.append(embers("Dust", [1.3, 0.5, 0], "#d8cfbd", active=False, burst=50))
    # Only a real fall gives way: a drop from the tower's top, not a stumble from standing height.
    dropped = giving_way(spot, "impactThresholdOnground", 22.0, camera=cam)
    objects += finish(dropped, spot, "dust")
    return {"objects": objects}, drop_script(spot, [1.7, 5.6, 0], "Long drop: lift the doll off the tower onto the rocks.",
                                             hold=1.5, camera=cam)


def level_press():
    """A hydraulic press: lay the doll on its bed and the ram comes down on it."""
    spot = [-1.6, 0.0, 0]
    objects = room("#c7c0b5", "#ece7df")
    objects += [
        box("Press Column Left", [-0.45, 1.5, 0.3], [0.3, 3.0, 0.5], "#2f6690"),
        box("Press Column Right", [1.85, 1.5, 0.3], [0.3, 3.0, 0.5], "#2f6690"),
        box("Press Crown", [0.7, 3.15, 0.3], [2.7, 0.5, 0.7], "#25557a"),
        box("Cylinder", [0.7, 2.7, 0.3], [0.5, 0.5, 0.5], "#9aa5b1"),
        box("Press Bed", [0.7, 0.2, 0.3], [2.0, 0.4, 1.2], "#44494f"),
        box("Stripe", [0.7, 0.25, -0.31], [2.0, 0.12, 0.02], "#f2c230", collider=False),
        {"id": "ram", "name": "Ram", "tag": "breaker", "position": [0.7, 2.2, 0.3], "scale": [1.9, 0.4, 1.1], "components": [
            {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#6c757d"}},
            {"type": "Rigidbody", "isKinematic": True, "mass": 400}, {"type": "BoxCollider"},
            {"type": "Tween", "kind": "Move", "to": [0, -1.55, 0], "relative": True, "duration": 0.3, "ease": "InQuad",
             "loops": 2, "loopType": "Yoyo", "autoPlay": False}]},
        # The doll on the bed sets the ram off.
        {"name": "Bed Sensor", "position": [0.7, 0.9, 0.3], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.9, 1.0, 1.1]},
            {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "ram", "component": "Tween"}}]},
        embers("Dust", [0.7, 0.6, 0.3], "#e8e0d0", active=False, burst=60),
    ]
    # The ram's blow is what breaks this doll: every part gives way to it.
    pressed = giving_way(spot, "breakerImpact", 15.0)
    objects += finish(pressed, spot, "dust")
    return {"objects": objects}, drop_script(spot, [0.7, 1.9, 0.3], "Hydraulic press: lay the doll on the bed.", hold=0.6)


def wheel(name, pos):
    return {"name": name, "position": pos, "rotation": [90, 0, 0], "components": [
        {"type": "MeshFilter", "mesh": "cylinder", "radius": 0.22, "height": 0.16},
        {"type": "MeshRenderer", "material": {"color": "#2b2b2e"}}]}


def part(name, pos, size, colour):
    """A box child of the car: its collider joins the car's body, and it hits as hard as the car."""
    return box(name, pos, size, colour, tag="breaker")


def level_car():
    """A little car parked before a brick wall: put the doll in the gap and the car drives off into it."""
    spot = [-1.72, 0.8, 0]
    objects = room("#a9c98f", "#eef1f4")
    objects.append(box("Crate", [-1.72, 0.4, 0], [0.6, 0.8, 0.8], "#c8a165"))
    objects += [box("Road", [0, 0.01, 0.1], [30, 0.02, 1.6], "#5c6168", collider=False),
                box("Line", [0, 0.025, -0.55], [30, 0.01, 0.06], "#f4f4f4", collider=False)]
    for row in range(6):
        for col in range(3):
            x = 1.75 + (0.22 if row % 2 else 0.0) + col * 0.44 - 0.22
            objects.append(box("Brick %d%d" % (row, col), [x, 0.14 + row * 0.28, 0.1], [0.42, 0.26, 1.2],
                               ["#b5533c", "#a64b36", "#c25e45"][(row + col) % 3]))
    car = {"name": "Car", "position": [-0.6, 0.0, 0.1], "components": [
        {"type": "Tween", "kind": "Move", "to": [0, 0.03, 0], "relative": True, "duration": 0.15, "loops": -1,
         "loopType": "Yoyo"}],  # the engine idling
        "children": [{"id": "car", "name": "Car Body", "components": [
            {"type": "Rigidbody", "isKinematic": True, "mass": 800},
            {"type": "Tween", "kind": "Move", "to": [1.25, 0, 0], "relative": True, "duration": 0.45, "ease": "InQuad",
             "autoPlay": False},
            {"type": "AudioSource", "clip": "engine", "loop": True, "playOnAwake": True, "volume": 0.35}],
            "children": [part("Chassis", [0, 0.42, 0], [1.7, 0.3, 1.0], "#e63946"),
                         part("Bonnet", [0.55, 0.7, 0], [0.6, 0.26, 1.0], "#e63946"),
                         part("Seat Back", [-0.75, 0.78, 0], [0.16, 0.45, 0.9], "#f1faee"),
                         box("Windscreen", [0.22, 0.95, 0], [0.05, 0.4, 0.9], "#a8dadc", collider=False),
                         wheel("Wheel FL", [0.55, 0.22, -0.5]), wheel("Wheel RL", [-0.55, 0.22, -0.5]),
                         wheel("Wheel FR", [0.55, 0.22, 0.5]), wheel("Wheel RR", [-0.55, 0.22, 0.5])]}]}
    objects += [car,
                {"name": "Gap", "position": [0.95, 0.6, 0.1], "components": [
                    {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.2, 1.0]},
                    {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "car", "component": "Tween"}}]},
                embers("Dust", [1.6, 1.0, 0], "#e0b8a0", active=False, burst=60)]
    # Caught between the car and the wall: that blow breaks this doll.
    driver = giving_way(spot, "breakerImpact", 15.0)
    objects += finish(driver, spot, "dust")
    return {"objects": objects}, drop_script(spot, [1.05, 2.3, 0], "Car: drop the doll between the car and the wall.", hold=0.8)


def level_mousetrap():
    """A giant mousetrap: drop the doll on the bait and the bar snaps down on it."""
    spot = [-1.65, 0.7, 0]
    objects = room("#d6c4a8", "#f3e9d8")
    objects += [
        box("Stool", [-1.65, 0.35, 0], [0.6, 0.7, 0.6], "#8c6e54"),
        box("Trap Base", [0.7, 0.06, 0.1], [2.4, 0.12, 1.3], "#c9a06a"),
        box("Trap Grain", [0.7, 0.125, -0.2], [2.3, 0.01, 0.04], "#a97f4c", collider=False),
        axle("Spring", [0.7, 0.2, 0.1], 0.09, 1.1, "#b8bec6", 0, 1.0),
        box("Bait", [0.05, 0.22, 0.1], [0.35, 0.2, 0.3], "#ffd23f", rot=[0, 25, 0]),
        {"name": "Snap Bar", "position": [0.7, 0.2, 0.1], "components": [
            {"type": "Tween", "id": "snap", "kind": "LocalRotate", "to": [0, 0, 180], "relative": True, "duration": 0.12,
             "ease": "InQuad", "autoPlay": False}],
         "children": [box("Bar Side Front", [0.55, 0, -0.58], [1.1, 0.06, 0.06], "#9aa3ad", collider=False),
                      box("Bar Side Back", [0.55, 0, 0.58], [1.1, 0.06, 0.06], "#9aa3ad", collider=False),
                      box("Bar End", [1.08, 0, 0], [0.06, 0.06, 1.2], "#9aa3ad", collider=False)]},
        # A doll touching the plate trips the trap and the bar comes over; a doll whose hips are in its
        # jaws breaks as the bar lands.
        {"name": "Trigger Plate", "position": [0.15, 0.3, 0.1], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 0.35, 1.2]},
            {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "snapbar", "component": "Tween"}},
            {"type": "AudioSource", "clip": "squeak", "loop": True, "playOnAwake": True, "volume": 0.3}]},
        {"name": "Jaws", "position": [0.15, 0.7, 0.1], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.1, 1.2]},
            {"type": "ApplyForceToBreakedRagdoll", "player": "@doll/Puppet/mixamorig:Hips", "puppetMaster": "@doll/Puppet",
             "isApplyForce": True, "applyForce": 5.0, "time": 0.7}]},
        embers("Splinters", [0.15, 0.4, 0.1], "#e8d2a8", active=False, burst=60, sprite="Disc"),
        *finish(doll(spot), spot, "splinters"),
    ]
    objects[[o.get("name") for o in objects].index("Snap Bar")]["id"] = "snapbar"
    return {"objects": objects}, drop_script(spot, [0.15, 2.6, 0], "Mousetrap: drop the doll on the bait.", hold=0.8)


def level_barrels():
    """A pile of barrels on springs: drop the doll on them and they jump up into it."""
    spot = [-1.6, 1.2, 0]
    objects = room("#b9d3c6", "#e6f2ec")
    objects.append(box("Loading Dock", [-1.6, 0.6, 0], [0.8, 1.2, 1.2], "#7d8c96"))
    barrels = []
    for i, (x, y, z) in enumerate([(-0.62, 0.4, 0.0), (0.0, 0.4, 0.05), (0.62, 0.4, -0.05)]):
        barrels.append({"name": "Barrel %d" % i, "tag": "breaker", "position": [x, y, z], "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": 0.3, "height": 0.8},
            {"type": "MeshRenderer", "material": {"color": ["#b5651d", "#a0522d", "#c07030", "#8b4513"][i]}},
            {"type": "Rigidbody", "mass": 12}, {"type": "BoxCollider", "size": [0.56, 0.8, 0.56]},
            # Any touch of the doll sets the whole pile jumping.
            {"type": "ApplyForce", "barrels": "@pile", "applyForce": 700.0}],
            "children": [box("Hoop %d" % i, [0, 0.25, 0], [0.62, 0.05, 0.62], "#3d3d3d", collider=False),
                         box("Hoop %db" % i, [0, -0.25, 0], [0.62, 0.05, 0.62], "#3d3d3d", collider=False)]})
    objects += [box("Spring Board", [0.9, 0.03, 0.1], [1.8, 0.06, 1.4], "#5f7a6b"),
                {"id": "pile", "name": "Barrels", "position": [0.9, 0.06, 0.1], "children": barrels},
                embers("Splinters", [0.9, 1.0, 0], "#d9b48a", active=False, burst=60, sprite="Disc")]
    # The barrels' jump is what breaks this doll: every part gives way to it.
    bounced = giving_way(spot, "breakerImpact", 10.0)
    objects += finish(bounced, spot, "splinters")
    return {"objects": objects}, drop_script(spot, [0.9, 2.7, 0], "Barrels: drop the doll onto the barrels.", hold=0.8)


LEVELS = [level_lava, level_spikes, level_bonfire, level_cactus, level_chipper, level_blades, level_acid, level_roller_mill,
          level_hammer, level_drop, level_press, level_car,
          level_mousetrap, level_barrels]


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scenes = ["scenes/splash.json", "scenes/Gameplay.json"]
    whole = "# Every designed level in a row from a first launch.\n" + ACCEPT
    for i, make in enumerate(LEVELS, start=1):
        scene, solution = make()
        write(os.path.join(root, "assets", "scenes", "level%d.json" % i), scene)
        with open(os.path.join(root, "tests", "playthrough", "level%d.jsonl" % i), "w") as f:
            f.write("# %s\n" % solution["what"] + ACCEPT + drag(solution, FIRST_DRAG))
        whole += drag(solution, FIRST_DRAG + (i - 1) * LEVEL_SPACING)
        scenes.append("scenes/level%d.json" % i)
    with open(os.path.join(root, "tests", "playthrough", "whole_run.jsonl"), "w") as f:
        f.write(whole)
    # The build list: the splash first, the gameplay scene, then the levels in order.
    write(os.path.join(root, "assets", "scenes", "build.json"), {"scenes": scenes})


if __name__ == "__main__":
    main()
