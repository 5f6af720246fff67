"""The level kit: what every level shares (room, camera, light, doll, hint, level controller,
particles, sounds) and the Level that a level file fills in.

A level file (tools/levels/levelNN_name.py) defines `build()`, which returns a Level: its room
colours, camera, props, the doll's spot, what the hazard is (the objects on HAZARD_LAYER, which
`seams lint` keeps inside the safe frame) and its solution. tools/make_levels.py writes them all.
"""
import math

import make_character

# The objects of a level's hazard sit on this layer (and everything below them counts with
# them): the framing check of `seams lint` keeps their drawn bounds inside the safe frame.
HAZARD_LAYER = 8

# The window the solution scripts are written for (pixels, origin bottom left).
SCREEN = (540, 960)


class Camera:
    """The level camera: from the front and a little above (a position, a pitch down, a field of view)."""

    def __init__(self, position, pitch, fov=50):
        self.position = [round(v, 3) for v in position]
        self.pitch = pitch
        self.fov = fov

    def finger_depth(self):
        """Depth at which the finger's screen point becomes a world point: the plane of the doll (z = 0)."""
        return round(-self.position[2] / math.cos(math.radians(self.pitch)), 1)

    def screen(self, point):
        """Where a world point shows in the 540 x 960 window, in pixels from the bottom left."""
        w, h = SCREEN
        c, p, t = self.position, math.radians(self.pitch), math.tan(math.radians(self.fov / 2))
        d = [point[i] - c[i] for i in range(3)]
        y = d[1] * math.cos(p) + d[2] * math.sin(p)
        z = -d[1] * math.sin(p) + d[2] * math.cos(p)
        return [round((d[0] / (z * t * w / h) + 1) / 2 * w), round((y / (z * t) + 1) / 2 * h)]


# The usual camera; a tall level steps back.
CAMERA = Camera([0, 3.6, -7.3], 17)
TALL_CAMERA = Camera([0, 3.6, -11.5], 4)

# Where the stage of a framed level shows: between the bottom tenth (and the banner) and the level
# label, inside the screen's sides, as fractions of the screen.
SAFE_LEFT, SAFE_RIGHT, SAFE_BOTTOM, SAFE_TOP = 0.05, 0.95, 0.14, 0.76


def framed(left, right, bottom, top, pitch=12, fov=50, depth=0.0):
    """A camera that shows the stage, the world box from `left` to `right` and `bottom` to `top` in
    the plane z = `depth`, as large as the safe frame allows, centred in it."""
    t = math.tan(math.radians(fov / 2))
    aspect = SCREEN[0] / SCREEN[1]
    width, height = right - left, top - bottom
    # Distance along the view at which the stage fills the safe frame's width or its height.
    distance = max(width / ((SAFE_RIGHT - SAFE_LEFT) * 2 * t * aspect), height / ((SAFE_TOP - SAFE_BOTTOM) * 2 * t))
    # The view's centre sits above the stage's centre by the safe frame's offset from the screen's.
    centre_y = (bottom + top) / 2 + (0.5 - (SAFE_BOTTOM + SAFE_TOP) / 2) * 2 * t * distance
    centre_x = (left + right) / 2 + (0.5 - (SAFE_LEFT + SAFE_RIGHT) / 2) * 2 * t * aspect * distance
    p = math.radians(pitch)
    return Camera([centre_x, centre_y + distance * math.sin(p), depth - distance * math.cos(p)], pitch, fov)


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


def room(floor, wall, camera):
    """Camera (with its shake), light, a floor and a back wall in one calm colour."""
    return [
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": camera.position, "rotation": [camera.pitch, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": camera.fov, "backgroundColor": wall}, {"type": "AudioListener"},
                        {"type": "cameraShake"}]},
        {"name": "Sun", "rotation": [58, 35, 0],
         "components": [{"type": "Light", "intensity": 1.0, "shadows": "Soft", "shadowStrength": 0.65}]},
        box("Floor", [0, -0.5, 0], [30, 1, 14], floor),
        box("Back Wall", [0, 5, 4], [30, 12, 0.5], wall),
    ]


def contact_shadows():
    """Soft patches on what the doll stands on: a wide one under its hips, which stays while the doll
    is carried and shows where it will land, and a small one under each foot while it stands."""
    def patch(bone, radius, strength, fade):
        return {"name": "Shadow " + bone, "components": [
            {"type": "ContactShadow", "target": {"ref": "doll", "path": "Puppet/" + make_character.path_of(bone)},
             "radius": radius, "strength": strength, "fadeHeight": fade}]}
    return [patch("Hips", 0.42, 0.4, 3.0), patch("LeftFoot", 0.15, 0.55, 0.8), patch("RightFoot", 0.15, 0.55, 0.8)]


def grounded(obj, radius, strength=0.35):
    """Gives a prop standing on the floor a soft contact patch around its foot (`radius` metres)."""
    obj.setdefault("children", []).append(
        {"name": obj["name"] + " Shadow", "position": [0, 0.05, 0],
         "components": [{"type": "ContactShadow", "radius": radius, "strength": strength, "fadeHeight": 0.5}]})
    return obj


def doll(pos, camera, ragdoll_number=1):
    """The doll on its spot, with the drag controller that picks its nearest part under the finger."""
    return {
        "id": "doll", "prefab": "character", "name": "Doll", "position": pos,
        "overrides": {"": {"RagdollRef": {"ragdollNumber": ragdoll_number}}},
        "children": contact_shadows() + [{
            "name": "Drag", "components": [
                {"type": "selectNearestJoint", "searchRadius": 1.2},
                {"type": "forcePoint", "mainCamera": {"ref": "cam", "component": "Camera"},
                 "cameraDistanceFromx": camera.finger_depth(),
                 "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}}],
            "children": [{"name": "Drag Line", "components": [
                {"type": "LineRenderer", "startWidth": 0.05, "endWidth": 0.02, "startColor": "#ffffffd0", "endColor": "#ffffff60",
                 "material": {"shader": "unlit", "color": "#ffffff"}}]}]}],
    }


def boundary_walls():
    """Invisible walls that the level moves to the edges of the camera's view on the doll's plane
    when it starts (`boundaryWall`): the doll thrown or blown apart stays in the picture. Each wall's
    box lies just outside the edge it is moved to, so nothing inside the view touches it."""
    def wall(tag, size, centre):
        return {"name": tag[0].upper() + tag[1:], "tag": tag, "position": [0, 3, 0],
                "components": [{"type": "BoxCollider", "size": size, "center": centre}, {"type": "boundaryWall"}]}
    return [wall("leftWall", [1, 40, 12], [-0.5, 0, 0]), wall("rightWall", [1, 40, 12], [0.5, 0, 0]),
            wall("topWall", [40, 1, 12], [0, 0.5, 0])]


def giving_way(the_doll, field, threshold):
    """The doll of an impact level: every part breaks on a hit above `threshold` (`field` of its breaker)."""
    the_doll["overrides"].update({"Puppet/" + make_character.path_of(b[0]): {"headCollisionBreak": {field: threshold}}
                                  for b in make_character.BONES})
    return the_doll


def hint_hand(pos):
    """The hint: a gloved hand bobbing over the doll, its fingertip at `pos`; it hides at the first touch of the level."""
    return {"id": "hand", "name": "hand", "position": pos,
            "components": [{"type": "MeshFilter", "mesh": "models/hint_hand.glb#HintHand"},
                           {"type": "MeshRenderer", "castShadows": False},
                           {"type": "Tween", "kind": "Move", "to": [0, 0.35, 0], "relative": True, "duration": 0.6,
                            "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"},
                           {"type": "TutorialController"}]}


# Fire and sparks glow: added to the scene in their own colour, cooling to a fading red. Dust and
# debris are blended over it and fade out; debris shows as small round chips.
GLOW = [{"time": 0, "color": "#ffffff"}, {"time": 0.5, "color": "#ff9060d0"}, {"time": 1, "color": "#80200000"}]
FADE = [{"time": 0, "color": "#ffffff"}, {"time": 0.6, "color": "#ffffffc0"}, {"time": 1, "color": "#ffffff00"}]


def embers(name, pos, colour, active=True, burst=0, glow=False, sprite="Soft"):
    """A particle effect; `burst` particles at once for a one-shot flare, else a steady stream.
    `glow`: fire and sparks, drawn additively; `sprite` "Disc" for chips and shreds."""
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


def sound(clip, volume, loop=True, play_on_awake=True):
    """A level sound; the level controller lists every one, so that "LevelSounds" off silences it."""
    return {"type": "AudioSource", "clip": clip, "loop": loop, "playOnAwake": play_on_awake, "volume": volume}


def fading_hazard(name, pos, size, colour, the_doll="doll", extra_objects=(), break_after=0.9, push=2.0, sound_clip="fire",
                  sound_volume=0.5):
    """The break-and-recolour hazard's volume: fade to `colour`, break, dying animation, hint off."""
    return {"name": name, "position": pos, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size},
        {"type": "BreakRagdollWithTimeForceAndChangeColor",
         "isShouldBreak": True, "breakAfterTime": break_after,
         "isShouldColorChange": True, "startDelayToChangeColor": 0.0, "chooseColor": colour,
         "puppetMaster": "@%s/Puppet" % the_doll,
         "ragdollRenderer": {"ref": the_doll, "path": "Model/Body", "component": "SkinnedMeshRenderer"},
         "isApplyForce": push > 0, "applyForce": push,
         "shouldPlayDyingAnimation": True, "startDelayToDie": 0.0,
         "player": {"ref": the_doll, "path": "Model", "component": "Animator"},
         "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
         "shouldObjectOn": bool(extra_objects), "delayForOnObj": 0.0, "objects": [{"ref": o} for o in extra_objects]},
        sound(sound_clip, sound_volume)]}


def as_hazard(obj):
    """Marks an object (and what is below it) as the level's hazard for the framing check."""
    obj["layer"] = HAZARD_LAYER
    return obj


def _walk(objects):
    for o in objects:
        yield o
        yield from _walk(o.get("children", []))


def _slug(name):
    return "".join(ch if ch.isalnum() else "_" for ch in name.lower()).strip("_")


class Level:
    """One level scene under construction, and what the docs say about it."""

    def __init__(self, name, floor, wall, camera=CAMERA, hazard="", components="", won="", walls=True):
        self.name, self.hazard_text, self.components, self.won = name, hazard, components, won
        self.camera = camera
        self.walls = walls
        self.objects = room(floor, wall, camera)
        self.solution = None
        self.spot = None
        self.the_doll = None

    def add(self, *objects):
        self.objects.extend(objects)
        return objects[0] if len(objects) == 1 else objects

    def hazard(self, *objects):
        """Adds the objects that make the hazard; the framing check keeps them in the safe frame."""
        return self.add(*[as_hazard(o) for o in objects])

    def doll(self, spot):
        """The level's doll on its spot (not yet placed: `finish` puts it in)."""
        self.spot = spot
        self.the_doll = doll(spot, self.camera)
        return self.the_doll

    def finish(self, particles, hint_height=2.0):
        """Every level ends the same: the doll, the hint over it, the walls at the view's edges (unless
        the level turns them off, say for a camera that follows the doll away from where it starts)
        and the level controller with its break effect and the level's own sounds."""
        spot = self.spot
        self.add(self.the_doll, hint_hand([spot[0], spot[1] + hint_height, 0]))
        if self.walls:
            self.add(*boundary_walls())
        self.add({"name": "Level", "components": [{"type": "LevelManager", "ragdollBreakParticles": "@" + particles}]})

    def scene(self):
        """The scene data: the level controller lists every sound source of the level."""
        ids = {o["id"] for o in _walk(self.objects) if "id" in o}
        sources = []
        for o in _walk(self.objects):
            if o.get("prefab") or not any(c.get("type") == "AudioSource" for c in o.get("components", [])):
                continue
            if "id" not in o:
                base = _slug(o["name"])
                oid, n = base, 2
                while oid in ids:
                    oid, n = "%s_%d" % (base, n), n + 1
                o["id"] = oid
                ids.add(oid)
            sources.append({"ref": o["id"], "component": "AudioSource"})
        for o in self.objects:
            for c in o.get("components", []):
                if c.get("type") == "LevelManager":
                    c["audioSources"] = sources
        return {"objects": self.objects}


# --- joint-break levels: the doll's tether ---------------------------------------------------

# Every tether of the joint-break levels breaks at this force (N): the finger's pull snaps it in
# well under a second, the doll's weight, a bump or a resting contact never do (docs/levels.md).
TETHER_BREAK_FORCE = 1000.0


def tether_joint(part, the_doll="doll", break_force=TETHER_BREAK_FORCE, anchor=(0, 0, 0)):
    """The joint on a prop's body that holds the doll by `part` (a bone name such as "Spine1"), at
    `anchor` (in the prop's space: put it where the part is, so the joint holds the part where it
    is rather than on a long lever)."""
    return {"type": "FixedJoint", "breakForce": break_force, "anchor": [round(v, 4) for v in anchor],
            "connectedBody": {"ref": the_doll, "path": "Puppet/" + make_character.path_of(part), "component": "Rigidbody"}}
