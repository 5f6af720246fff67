"""Prop builders: one function per prop, each returning the objects that make it, placed by the
level that asks for it. A prop's moving parts carry their own tweens."""
import clips
from kit import box, embers, sound


def cone(name, pos, radius, height, colour, rot=None):
    o = {"name": name, "position": pos, "components": [
        {"type": "MeshFilter", "mesh": "cone", "radius": radius, "height": height},
        {"type": "MeshRenderer", "material": {"color": colour}}]}
    if rot:
        o["rotation"] = rot
    return o


def sounding(obj, clip, volume):
    """The object with a level sound looping on it."""
    obj["components"].append(sound(clip, volume))
    return obj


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


def group(name, pos, children, oid=None, components=None):
    """An empty object holding a prop's parts, so that the prop moves and counts as one."""
    o = {"name": name, "position": pos}
    if oid:
        o["id"] = oid
    if components:
        o["components"] = components
    o["children"] = children
    return o


def local(objects, origin):
    """Moves objects given in world positions under a group at `origin`."""
    for o in objects:
        o["position"] = [round(o["position"][i] - origin[i], 4) for i in range(3)]
    return objects


# --- stands the doll waits on ------------------------------------------------------------------

def crate(name, pos, size, colour="#a8794c"):
    """A block standing on the floor with its top at pos[1] + size[1] / 2."""
    return box(name, pos, size, colour)


# --- hazards ----------------------------------------------------------------------------------

def lava_pool(centre):
    """A stone-rimmed pool of glowing lava with embers rising off it."""
    x, _, z = centre
    heaving = clips.clip("LavaHeave", 3.0, [clips.heave("Lava", [x, 0.2, z], 0.025, 3.0)])
    return group("Lava Pool", [0, 0, 0], components=[heaving], children=[
        box("Pool Rim Left", [x - 0.825, 0.3, z], [0.2, 0.6, 1.6], "#8d8d95"),
        box("Pool Rim Right", [x + 0.825, 0.3, z], [0.2, 0.6, 1.6], "#8d8d95"),
        box("Pool Rim Back", [x, 0.3, z + 0.7], [1.85, 0.6, 0.2], "#8d8d95"),
        box("Pool Rim Front", [x, 0.3, z - 0.7], [1.85, 0.6, 0.2], "#7d7d85"),
        box("Lava", [x, 0.2, z], [1.45, 0.4, 1.2], "#ff5a1f", shader="unlit"),
    ])


def spike_pit(centre, floor_size=(2.2, 0.1, 1.4)):
    """A dark pit floor with two rows of steel spikes."""
    x, _, z = centre
    parts = [box("Pit Floor", [x, 0.05, z], list(floor_size), "#4a5560")]
    for i, dx in enumerate([-0.8, -0.4, 0.0, 0.4, 0.8]):
        for j, dz in enumerate([-0.4, 0.1]):
            parts.append(cone("Spike %d%d" % (i, j), [round(x + dx, 3), 0.35, z + dz], 0.13, 0.6, "#d0d4da"))
    return group("Spike Pit", [0, 0, 0], parts)


def bonfire(centre):
    """Crossed logs with a steady blaze over them."""
    x, _, z = centre
    logs = []
    for i, (dx, r) in enumerate([(-0.3, 20), (0.3, -25), (0.0, 70)]):
        logs.append({"name": "Log %d" % i, "position": [round(x + dx, 3), 0.15, z], "rotation": [0, r, 90],
                     "components": [{"type": "MeshFilter", "mesh": "cylinder", "radius": 0.12, "height": 1.3},
                                    {"type": "MeshRenderer", "material": {"color": "#6b4226"}}]})
    fire = embers("Flames", [x, 0.3, z], "#ff8a1a")
    fire["components"][0].update({"rateOverTime": 60, "startSpeed": 1.8, "startSize": 0.22, "startLifetime": 0.9,
                                  "boxSize": [0.9, 0.1, 0.6], "endColor": "#ff200000", "gravityModifier": -0.3})
    return group("Bonfire", [0, 0, 0], logs), fire


def cactus(base):
    """A giant potted cactus, its trunk and arm solid "breaker"s, with pale spines."""
    x, _, z = base
    parts = [
        {"name": "Cactus", "tag": "breaker", "position": [x, 1.3, z], "components": [
            {"type": "MeshFilter", "mesh": "capsule", "radius": 0.45, "height": 2.6},
            {"type": "MeshRenderer", "material": {"color": "#3e8e41"}},
            {"type": "CapsuleCollider", "radius": 0.45, "height": 2.6},
            sound("buzz", 0.2)]},  # a fly that keeps to the cactus
        {"name": "Cactus Arm", "tag": "breaker", "position": [round(x + 0.6, 3), 1.6, z], "rotation": [0, 0, -35],
         "components": [
             {"type": "MeshFilter", "mesh": "capsule", "radius": 0.22, "height": 1.0},
             {"type": "MeshRenderer", "material": {"color": "#3e8e41"}},
             {"type": "CapsuleCollider", "radius": 0.22, "height": 1.0}]},
        box("Pot", [x, 0.15, z], [1.2, 0.3, 1.0], "#c0643a"),
    ]
    for i, (y, side) in enumerate([(0.6, -1), (1.0, -1), (1.4, -1), (1.8, -1), (2.2, -1), (0.8, 1), (1.6, 1)]):
        parts.append(cone("Spine %d" % i, [round(x + side * 0.5, 3), y, round(z - 0.15, 3)], 0.03, 0.25, "#f5f0d0",
                          rot=[0, 0, 90 * side]))
    return group("Potted Cactus", [0, 0, 0], parts)


def wood_chipper(pos):
    """A chipper: a body, a hopper on top with a spinning drum in it, and a chute."""
    x, _, z = pos
    return group("Wood Chipper", [0, 0, 0], [
        box("Chipper Body", [x, 0.55, z], [1.3, 1.1, 1.1], "#e8a317"),
        box("Hopper Left", [round(x - 0.55, 3), 1.35, z], [0.12, 0.6, 1.0], "#c98a10", rot=[0, 0, 15]),
        box("Hopper Right", [round(x + 0.55, 3), 1.35, z], [0.12, 0.6, 1.0], "#c98a10", rot=[0, 0, -15]),
        axle("Drum", [x, 1.15, z], 0.3, 0.9, "#6d6d73", 360, 0.5),
        box("Chute", [round(x + 0.9, 3), 0.9, z], [0.5, 0.2, 0.5], "#c98a10", rot=[0, 0, 25]),
    ])


def blade_ring(centre, radius=0.75):
    """Four blades spinning inside a ring on a stand; `centre` is the ring's middle."""
    x, y, z = centre
    blades = [{"name": "Blade %d" % i, "position": [0, 0, 0], "rotation": [0, 0, i * 45], "components": [
        {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#d8dde3"}}],
        "scale": [0.08, 2 * radius, 0.04]} for i in range(4)]
    return group("Blade Ring Stand", [0, 0, 0], [
        box("Stand", [x, 0.35, z], [0.4, 0.7, 0.4], "#5b4e73"),
        {"name": "Ring", "position": [x, y, z], "rotation": [90, 0, 0], "components": [
            {"type": "MeshFilter", "mesh": "torus", "radius": radius, "tube": 0.06},
            {"type": "MeshRenderer", "material": {"color": "#8e7cc3"}}]},
        {"name": "Blades", "position": [x, y, z], "components": [spin([0, 0, 720], 1.0)], "children": blades},
    ])


def acid_vat(pos, radius=0.85):
    """A steel vat of bubbling green acid."""
    x, _, z = pos
    sloshing = clips.clip("AcidSlosh", 2.0, [clips.heave("Acid", [x, 1.08, z], 0.02, 2.0)])
    return group("Acid Vat", [0, 0, 0], components=[sloshing], children=[
        {"name": "Vat", "position": [x, 0.55, z], "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": radius, "height": 1.1},
            {"type": "MeshRenderer", "material": {"color": "#7c8a8f"}}]},
        {"name": "Acid", "position": [x, 1.08, z], "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": round(radius - 0.07, 3), "height": 0.06},
            {"type": "MeshRenderer", "material": {"shader": "unlit", "color": "#7cff3a"}}]},
    ]), embers("Bubbles", [x, 1.1, z], "#b6ff8a")


def roller_mill(centre):
    """Two rollers turning towards each other between red side frames; `centre` is their gap."""
    x, _, z = centre
    parts = [box("Frame Left", [round(x - 0.75, 3), 0.55, z], [0.2, 1.1, 1.0], "#c0392b"),
             box("Frame Right", [round(x + 0.75, 3), 0.55, z], [0.2, 1.1, 1.0], "#c0392b")]
    for i, dx in enumerate([-0.35, 0.35]):
        parts.append(axle("Roller %d" % i, [round(x + dx, 3), 0.45, z], 0.33, 1.0, "#59636e", 360 if i else -360, 0.8))
    return group("Roller Mill", [0, 0, 0], parts)


def swinging_hammer(post):
    """A heavy hammer swinging on a post; its head is a kinematic "breaker"."""
    x, _, z = post
    return group("Hammer Post", [0, 0, 0], [
        box("Post", [x, 1.55, round(z + 0.55, 3)], [0.25, 3.1, 0.25], "#6b4f3a"),
        box("Beam", [x, 3.05, round(z + 0.3, 3)], [0.3, 0.2, 0.7], "#6b4f3a"),
        {"name": "Hammer Pivot", "position": [x, 3.0, z], "rotation": [0, 0, -40], "components": [
            {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 80], "relative": True, "duration": 0.8,
             "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}],
         "children": [
             {"name": "Handle", "position": [0, -1.1, 0], "scale": [0.12, 2.2, 0.12], "components": [
                 {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#8a6a45"}}]},
             {"name": "Hammer Head", "tag": "breaker", "position": [0, -2.3, 0], "scale": [0.9, 0.5, 0.6], "components": [
                 {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#555b63"}},
                 {"type": "Rigidbody", "isKinematic": True, "mass": 50}, {"type": "BoxCollider"},
                 sound("whoosh", 0.4)]}]},
    ])


def tower(pos, height=3.4):
    """A tall wooden tower with a cap, a window and a door; the doll stands on its top."""
    x, _, z = pos
    return group("Tower Block", [0, 0, 0], [
        box("Tower", [x, height / 2, z], [1.3, height, 1.4], "#b08b62"),
        sounding(box("Tower Cap", [x, round(height - 0.05, 3), z], [1.5, 0.1, 1.6], "#8c6a48"), "whoosh", 0.2),  # wind
        box("Window", [x, 2.2, round(z - 0.71, 3)], [0.35, 0.5, 0.02], "#4a3a2c", collider=False),
        box("Door", [x, 0.55, round(z - 0.71, 3)], [0.45, 1.1, 0.02], "#5a4634", collider=False),
    ])


def rock_yard(origin):
    """Rough stones, each "ground" that a long fall breaks the doll on."""
    x0, _, z0 = origin
    rocks = []
    for i, (x, z, w, h, turn) in enumerate([(-0.75, -0.1, 0.9, 0.45, 12), (0.05, 0.25, 0.8, 0.6, -18),
                                            (0.75, -0.15, 0.7, 0.4, 30), (-0.15, -0.55, 0.6, 0.35, -8)]):
        rocks.append(box("Rock %d" % i, [round(x0 + x, 3), h / 2, round(z0 + z, 3)], [w, h, 0.9],
                         ["#7d7a74", "#8e8b84", "#6f6c66", "#858179"][i], tag="ground", rot=[0, turn, 0]))
    return group("Rock Yard", [0, 0, 0], rocks)


def hydraulic_press(pos, stroke=1.55):
    """A press: two columns, a crown, a kinematic "breaker" ram over the bed and the bed's sensor
    that starts the ram's stroke (down and back)."""
    x, _, z = pos
    return group("Hydraulic Press", [0, 0, 0], [
        box("Press Column Left", [round(x - 1.15, 3), 1.5, z], [0.3, 3.0, 0.5], "#2f6690"),
        box("Press Column Right", [round(x + 1.15, 3), 1.5, z], [0.3, 3.0, 0.5], "#2f6690"),
        box("Press Crown", [x, 3.15, z], [2.7, 0.5, 0.7], "#25557a"),
        sounding(box("Cylinder", [x, 2.7, z], [0.5, 0.5, 0.5], "#9aa5b1"), "engine", 0.2),  # the pump's hum
        box("Press Bed", [x, 0.2, z], [2.0, 0.4, 1.2], "#44494f"),
        box("Stripe", [x, 0.25, round(z - 0.61, 3)], [2.0, 0.12, 0.02], "#f2c230", collider=False),
        {"id": "ram", "name": "Ram", "tag": "breaker", "position": [x, 2.2, z], "scale": [1.9, 0.4, 1.1], "components": [
            {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#6c757d"}},
            {"type": "Rigidbody", "isKinematic": True, "mass": 400}, {"type": "BoxCollider"},
            {"type": "Tween", "kind": "Move", "to": [0, -stroke, 0], "relative": True, "duration": 0.3, "ease": "InQuad",
             "loops": 2, "loopType": "Yoyo", "autoPlay": False}]},
        {"name": "Bed Sensor", "position": [x, 0.9, z], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.9, 1.0, 1.1]},
            {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "ram", "component": "Tween"}}]},
    ])


def wheel(name, pos):
    return {"name": name, "position": pos, "rotation": [90, 0, 0], "components": [
        {"type": "MeshFilter", "mesh": "cylinder", "radius": 0.22, "height": 0.16},
        {"type": "MeshRenderer", "material": {"color": "#2b2b2e"}}]}


def car(pos, drive=1.25):
    """A little open car idling on the spot; its body's parts are "breaker" and its tween drives it
    `drive` metres on when something sets it off."""
    part = lambda name, p, size, colour: box(name, p, size, colour, tag="breaker")
    return {"name": "Car", "position": pos, "components": [
        {"type": "Tween", "kind": "Move", "to": [0, 0.03, 0], "relative": True, "duration": 0.15, "loops": -1,
         "loopType": "Yoyo"}],  # the engine idling
        "children": [{"id": "car", "name": "Car Body", "components": [
            {"type": "Rigidbody", "isKinematic": True, "mass": 800},
            {"type": "Tween", "kind": "Move", "to": [drive, 0, 0], "relative": True, "duration": 0.45, "ease": "InQuad",
             "autoPlay": False},
            sound("engine", 0.35)],
            "children": [part("Chassis", [0, 0.42, 0], [1.7, 0.3, 1.0], "#e63946"),
                         part("Bonnet", [0.55, 0.7, 0], [0.6, 0.26, 1.0], "#e63946"),
                         part("Seat Back", [-0.75, 0.78, 0], [0.16, 0.45, 0.9], "#f1faee"),
                         box("Windscreen", [0.22, 0.95, 0], [0.05, 0.4, 0.9], "#a8dadc", collider=False),
                         wheel("Wheel FL", [0.55, 0.22, -0.5]), wheel("Wheel RL", [-0.55, 0.22, -0.5]),
                         wheel("Wheel FR", [0.55, 0.22, 0.5]), wheel("Wheel RR", [-0.55, 0.22, 0.5])]}]}


def road(z, length=30):
    return [box("Road", [0, 0.01, z], [length, 0.02, 1.6], "#5c6168", collider=False),
            box("Line", [0, 0.025, round(z - 0.65, 3)], [length, 0.01, 0.06], "#f4f4f4", collider=False)]


def brick_wall(x, z, rows=6, columns=3):
    """A wall of bricks in running bond; `x` is the middle brick of its even rows."""
    bricks = []
    for row in range(rows):
        for col in range(columns):
            bx = x + (0.22 if row % 2 else 0.0) + col * 0.44 - 0.22
            bricks.append(box("Brick %d%d" % (row, col), [round(bx, 4), round(0.14 + row * 0.28, 4), z], [0.42, 0.26, 1.2],
                              ["#b5533c", "#a64b36", "#c25e45"][(row + col) % 3]))
    return group("Brick Wall", [0, 0, 0], bricks)


def mousetrap(pos):
    """A giant mousetrap: base, spring, bait, the snap bar (a tween that turns it over), the plate
    that trips it and the jaws that break what it catches. `pos` is the spring's axle."""
    x, _, z = pos
    bar = {"id": "snapbar", "name": "Snap Bar", "position": [x, 0.2, z], "components": [
        {"type": "Tween", "id": "snap", "kind": "LocalRotate", "to": [0, 0, 180], "relative": True, "duration": 0.12,
         "ease": "InQuad", "autoPlay": False}],
        "children": [box("Bar Side Front", [0.55, 0, -0.58], [1.1, 0.06, 0.06], "#9aa3ad", collider=False),
                     box("Bar Side Back", [0.55, 0, 0.58], [1.1, 0.06, 0.06], "#9aa3ad", collider=False),
                     box("Bar End", [1.08, 0, 0], [0.06, 0.06, 1.2], "#9aa3ad", collider=False)]}
    jaws_x = round(x - 0.55, 3)
    return group("Mousetrap", [0, 0, 0], [
        box("Trap Base", [x, 0.06, z], [2.4, 0.12, 1.3], "#c9a06a"),
        box("Trap Grain", [x, 0.125, round(z - 0.3, 3)], [2.3, 0.01, 0.04], "#a97f4c", collider=False),
        axle("Spring", [x, 0.2, z], 0.09, 1.1, "#b8bec6", 0, 1.0),
        box("Bait", [round(x - 0.65, 3), 0.22, z], [0.35, 0.2, 0.3], "#ffd23f", rot=[0, 25, 0]),
        bar,
        # A doll touching the plate trips the trap and the bar comes over; a doll whose hips are in its
        # jaws breaks as the bar lands.
        {"name": "Trigger Plate", "position": [jaws_x, 0.3, z], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 0.35, 1.2]},
            {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "snapbar", "component": "Tween"}},
            sound("squeak", 0.3)]},
        {"name": "Jaws", "position": [jaws_x, 0.7, z], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.1, 1.2]},
            {"type": "ApplyForceToBreakedRagdoll", "player": "@doll/Puppet/mixamorig:Hips", "puppetMaster": "@doll/Puppet",
             "isApplyForce": True, "applyForce": 5.0, "time": 0.7}]},
    ])


def barrel_pile(pos, force=700.0):
    """Three barrels on a spring board; each is a "breaker" whose touch by the doll makes the whole
    pile jump (`ApplyForce`)."""
    barrels = []
    for i, (x, y, z) in enumerate([(-0.62, 0.4, 0.0), (0.0, 0.4, 0.05), (0.62, 0.4, -0.05)]):
        barrels.append({"name": "Barrel %d" % i, "tag": "breaker", "position": [x, y, z], "components": [
            {"type": "MeshFilter", "mesh": "cylinder", "radius": 0.3, "height": 0.8},
            {"type": "MeshRenderer", "material": {"color": ["#b5651d", "#a0522d", "#c07030", "#8b4513"][i]}},
            {"type": "Rigidbody", "mass": 12}, {"type": "BoxCollider", "size": [0.56, 0.8, 0.56]},
            # Any touch of the doll sets the whole pile jumping.
            {"type": "ApplyForce", "barrels": "@pile", "applyForce": force}],
            "children": [box("Hoop %d" % i, [0, 0.25, 0], [0.62, 0.05, 0.62], "#3d3d3d", collider=False),
                         box("Hoop %db" % i, [0, -0.25, 0], [0.62, 0.05, 0.62], "#3d3d3d", collider=False)]})
    return [sounding(box("Spring Board", [pos[0], 0.03, pos[2]], [1.8, 0.06, 1.4], "#5f7a6b"), "squeak", 0.2),
            {"id": "pile", "name": "Barrels", "position": [pos[0], 0.06, pos[2]], "children": barrels}]
