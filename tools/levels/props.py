"""Prop builders: one function per prop, each returning the objects that make it, placed by the
level that asks for it. A prop is drawn by its model (assets/models/<family>.glb, one node per
part, tools/art/README.md) and collides through boxes and capsules sized to the model; its moving
parts carry their own tweens or clips."""
import clips
import kit
from kit import embers, sound


def model(family, node):
    """The components that draw a model's node in the object's own space, in the model's materials."""
    return [{"type": "MeshFilter", "mesh": "models/%s.glb#%s" % (family, node)}, {"type": "MeshRenderer"}]


def part(name, pos, family, node, components=(), children=(), tag=None, oid=None, rot=None):
    o = {"name": name, "position": [round(v, 4) for v in pos], "components": model(family, node) + list(components)}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if rot:
        o["rotation"] = rot
    if children:
        o["children"] = list(children)
    return o


def solid(name, centre, size, tag=None, rot=None, components=()):
    """An unseen box that the prop collides with, where its model stands."""
    o = {"name": name, "position": [round(v, 4) for v in centre],
         "components": [{"type": "BoxCollider", "size": list(size)}] + list(components)}
    if tag:
        o["tag"] = tag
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


# --- stands the doll waits on ------------------------------------------------------------------

def stand(name, node, base, size):
    """A piece of furniture (furniture.glb) standing on the floor at `base`, `size` its box."""
    return kit.grounded(part(name, base, "furniture", node, children=[solid(name + " Top", [0, size[1] / 2, 0], size)]),
                        0.6 * max(size[0], size[2]))


# --- hazards ----------------------------------------------------------------------------------

def lava_pool(centre):
    """A stone-rimmed pool of glowing lava that heaves slowly."""
    heaving = clips.clip("LavaHeave", 3.0, [clips.heave("Lava", [0, 0, 0], 0.025, 3.0)])
    return part("Lava Pool", centre, "lava_pool", "LavaPool", components=[heaving], children=[
        part("Lava", [0, 0, 0], "lava_pool", "Lava", components=[{"type": "BoxCollider", "center": [0, 0.2, 0],
                                                                    "size": [1.5, 0.4, 1.24]}]),
        solid("Pool Rim Left", [-0.86, 0.315, 0], [0.2, 0.63, 1.66]),
        solid("Pool Rim Right", [0.86, 0.315, 0], [0.2, 0.63, 1.66]),
        solid("Pool Rim Back", [0, 0.315, 0.73], [1.92, 0.63, 0.2]),
        solid("Pool Rim Front", [0, 0.315, -0.73], [1.92, 0.63, 0.2]),
    ])


def spike_pit(centre):
    """A dark pit floor bristling with steel spikes."""
    return part("Spike Pit", centre, "spike_pit", "SpikePit", children=[solid("Pit Floor", [0, 0.05, 0], [2.2, 0.1, 1.44])])


def bonfire(centre):
    """Crossed logs with glowing flames and a steady blaze over them."""
    x, _, z = centre
    fire = embers("Flames", [x, 0.3, z], "#ff8a1a", glow=True)
    fire["components"][0].update({"rateOverTime": 60, "startSpeed": 1.8, "startSize": 0.22, "startLifetime": 0.9,
                                  "boxSize": [0.9, 0.1, 0.6], "endColor": "#ff200000", "gravityModifier": -0.3})
    return part("Bonfire", centre, "bonfire", "Bonfire", children=[part("Bonfire Flames", [0, 0, 0], "bonfire",
                                                                        "BonfireFlames")]), fire


def cactus(base):
    """A giant potted cactus, its trunk and arm solid "breaker"s, with a fly buzzing round it."""
    trunk = {"name": "Cactus Trunk", "tag": "breaker", "position": [0, 1.3, 0], "components": [
        {"type": "CapsuleCollider", "radius": 0.45, "height": 2.6}, sound("buzz", 0.2)]}
    arm = {"name": "Cactus Arm", "tag": "breaker", "position": [0.6, 1.6, 0], "rotation": [0, 0, -35],
           "components": [{"type": "CapsuleCollider", "radius": 0.22, "height": 1.0}]}
    return part("Cactus", base, "cactus", "Cactus", children=[trunk, arm, solid("Pot", [0, 0.15, 0], [1.2, 0.3, 1.0])])


def wood_chipper(pos):
    """A chipper: its body with the hopper on top, the drum spinning in the hopper, and a chute."""
    return part("Chipper Body", pos, "chipper", "ChipperBody", children=[
        part("Chipper Drum", [0, 1.15, 0], "chipper", "ChipperDrum", components=[spin([0, 0, 360], 0.5)]),
        solid("Chipper Box", [0, 0.55, 0], [1.3, 1.1, 1.1]),
        solid("Hopper Left", [-0.55, 1.35, 0], [0.12, 0.6, 1.0], rot=[0, 0, 15]),
        solid("Hopper Right", [0.55, 1.35, 0], [0.12, 0.6, 1.0], rot=[0, 0, -15]),
        solid("Chute", [0.9, 0.9, 0], [0.5, 0.2, 0.5], rot=[0, 0, 25]),
    ])


def blade_ring(centre):
    """Four blades spinning in a ring on its stand; `centre` is the ring's middle."""
    x, y, z = centre
    return part("Blade Stand", [x, 0, z], "blades", "BladeStand", children=[
        part("Blades", [0, y, 0], "blades", "Blades", components=[spin([0, 0, 720], 1.0)]),
        solid("Stand", [0, 0.35, 0], [0.4, 0.7, 0.4]),
    ])


def acid_vat(pos):
    """A steel vat of bubbling green acid that sloshes."""
    x, _, z = pos
    sloshing = clips.clip("AcidSlosh", 2.0, [clips.heave("Acid", [0, 0, 0], 0.02, 2.0)])
    return part("Acid Vat", pos, "acid_vat", "AcidVat", components=[sloshing],
                children=[part("Acid", [0, 0, 0], "acid_vat", "Acid")]), embers("Bubbles", [x, 1.1, z], "#b6ff8a", sprite="Disc")


def roller_mill(centre):
    """Two rollers turning towards each other in their red frame; `centre` is their gap."""
    return part("Roller Mill", centre, "roller_mill", "RollerFrame", children=[
        part("Roller Left", [-0.35, 0.45, 0], "roller_mill", "RollerLeft", components=[spin([0, 0, -360], 0.8)]),
        part("Roller Right", [0.35, 0.45, 0], "roller_mill", "RollerRight", components=[spin([0, 0, 360], 0.8)]),
        solid("Frame Left", [-0.75, 0.55, 0], [0.2, 1.1, 1.0]),
        solid("Frame Right", [0.75, 0.55, 0], [0.2, 1.1, 1.0]),
    ])


def swinging_hammer(post):
    """A heavy hammer swinging on a post; its head is a kinematic "breaker"."""
    return part("Hammer Post", post, "hammer", "HammerPost", children=[
        solid("Post", [0, 1.55, 0.55], [0.25, 3.1, 0.25]),
        {"name": "Hammer Pivot", "position": [0, 3.0, 0], "rotation": [0, 0, -40], "components": [
            {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 80], "relative": True, "duration": 0.8,
             "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}],
         "children": [
             part("Hammer Arm", [0, 0, 0], "hammer", "HammerArm"),
             part("Hammer Head", [0, -2.3, 0], "hammer", "HammerHead", tag="breaker", components=[
                 {"type": "Rigidbody", "isKinematic": True, "mass": 50}, {"type": "BoxCollider", "size": [0.9, 0.52, 0.57]},
                 sound("whoosh", 0.4)])]},
    ])


def tower(pos, height=3.4):
    """A tall wooden tower; the doll stands on its top, where the wind blows."""
    return part("Tower", pos, "tower", "Tower", children=[
        sounding(solid("Tower Block", [0, height / 2, 0], [1.5, height, 1.6]), "whoosh", 0.2)])


def rock_yard(origin):
    """Rough stones, each "ground" that a long fall breaks the doll on."""
    x0, _, z0 = origin
    rocks = []
    for i, (x, z, node, size, turn) in enumerate([(-0.75, -0.1, "RockA", (1.0, 0.54, 0.95), 12),
                                                  (0.05, 0.25, "RockB", (0.87, 0.73, 0.92), -18),
                                                  (0.75, -0.15, "RockC", (0.79, 0.47, 0.92), 30),
                                                  (-0.15, -0.55, "RockD", (0.64, 0.43, 0.96), -8)]):
        rocks.append(part("Rock %d" % i, [x0 + x, 0, z0 + z], "tower", node, tag="ground", rot=[0, turn, 0],
                          components=[{"type": "BoxCollider", "center": [0, size[1] / 2, 0], "size": list(size)}]))
    return {"name": "Rock Yard", "position": [0, 0, 0], "children": rocks}


def hydraulic_press(pos, stroke=1.55):
    """A press: its frame, the bed, a kinematic "breaker" ram over the bed, and the bed's sensor
    that starts the ram's stroke (down and back)."""
    return part("Hydraulic Press", pos, "press", "PressFrame", children=[
        sounding(solid("Press Column Left", [-1.15, 1.5, 0], [0.3, 3.0, 0.5]), "engine", 0.2),  # the pump's hum
        solid("Press Column Right", [1.15, 1.5, 0], [0.3, 3.0, 0.5]),
        solid("Press Crown", [0, 3.15, 0], [2.7, 0.5, 0.7]),
        part("Press Bed", [0, 0, 0], "press", "PressBed", components=[
            {"type": "BoxCollider", "center": [0, 0.2, 0], "size": [2.0, 0.4, 1.2]}]),
        part("Ram", [0, 2.2, 0], "press", "PressRam", tag="breaker", oid="ram", components=[
            {"type": "Rigidbody", "isKinematic": True, "mass": 400}, {"type": "BoxCollider", "size": [1.9, 0.4, 1.1]},
            {"type": "Tween", "kind": "Move", "to": [0, -stroke, 0], "relative": True, "duration": 0.3, "ease": "InQuad",
             "loops": 2, "loopType": "Yoyo", "autoPlay": False}]),
        {"name": "Bed Sensor", "position": [0, 0.9, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.9, 1.0, 1.1]},
            {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "ram", "component": "Tween"}}]},
    ])


def car(pos, drive=1.25):
    """A little open car idling on the spot; its body's colliders are "breaker" and its tween drives
    it `drive` metres on when something sets it off."""
    wheels = [part("Wheel %s" % n, [x, 0.22, z], "car", "Wheel") for n, x, z in
              [("FL", 0.55, -0.5), ("RL", -0.55, -0.5), ("FR", 0.55, 0.5), ("RR", -0.55, 0.5)]]
    return {"name": "Car", "position": pos, "components": [
        {"type": "Tween", "kind": "Move", "to": [0, 0.03, 0], "relative": True, "duration": 0.15, "loops": -1,
         "loopType": "Yoyo"}],  # the engine idling
        "children": [part("Car Body", [0, 0, 0], "car", "CarBody", oid="car", components=[
            {"type": "Rigidbody", "isKinematic": True, "mass": 800},
            {"type": "Tween", "kind": "Move", "to": [drive, 0, 0], "relative": True, "duration": 0.45, "ease": "InQuad",
             "autoPlay": False},
            sound("engine", 0.35)],
            children=[solid("Chassis", [0, 0.42, 0], [1.7, 0.3, 1.0], tag="breaker"),
                      solid("Bonnet", [0.55, 0.7, 0], [0.6, 0.26, 1.0], tag="breaker"),
                      solid("Seat Back", [-0.75, 0.78, 0], [0.16, 0.45, 0.9], tag="breaker")] + wheels)]}


def road(z, length=30):
    return [{"name": "Road", "position": [0, 0.01, z], "scale": [length, 0.02, 1.6], "components": [
                {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#5c6168"}}]},
            {"name": "Line", "position": [0, 0.025, round(z - 0.65, 3)], "scale": [length, 0.01, 0.06], "components": [
                {"type": "MeshFilter", "mesh": "cube"}, {"type": "MeshRenderer", "material": {"color": "#f4f4f4"}}]}]


def brick_wall(left, z):
    """A brick wall whose face towards the car is at x = `left`."""
    return part("Brick Wall", [left + 0.66, 0, z], "car", "BrickWall",
                children=[solid("Bricks", [0, 0.835, 0], [1.32, 1.67, 1.2])])


def mousetrap(pos):
    """A giant mousetrap: base, bait, the snap bar (a tween that turns it over onto the bait), the
    plate that trips it and the jaws that break what it catches. `pos` is the bar's hinge."""
    x, _, z = pos
    jaws_x = round(x - 0.55, 3)
    return [part("Trap Base", [x, 0, z], "mousetrap", "TrapBase", children=[
                solid("Trap Board", [0, 0.06, 0], [2.4, 0.12, 1.3]),
                part("Bait", [-0.65, 0.12, 0], "mousetrap", "TrapBait", components=[
                    {"type": "BoxCollider", "center": [0, 0.1, 0], "size": [0.34, 0.2, 0.3]}]),
                part("Snap Bar", [0, 0.2, 0], "mousetrap", "TrapBar", oid="snapbar", components=[
                    {"type": "Tween", "id": "snap", "kind": "LocalRotate", "to": [0, 0, 180], "relative": True,
                     "duration": 0.12, "ease": "InQuad", "autoPlay": False}])]),
            # A doll touching the plate trips the trap and the bar comes over; a doll whose hips are in its
            # jaws breaks as the bar lands.
            {"name": "Trigger Plate", "position": [jaws_x, 0.3, z], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 0.35, 1.2]},
                {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "snapbar", "component": "Tween"}},
                sound("squeak", 0.3)]},
            {"name": "Jaws", "position": [jaws_x, 0.7, z], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.1, 1.2]},
                {"type": "ApplyForceToBreakedRagdoll", "player": "@doll/Puppet/mixamorig:Hips", "puppetMaster": "@doll/Puppet",
                 "isApplyForce": True, "applyForce": 5.0, "time": 0.7}]}]


def barrel_pile(pos, force=700.0):
    """Three barrels on a spring board; each is a "breaker" whose touch by the doll makes the whole
    pile jump (`ApplyForce`)."""
    barrels = []
    for i, (x, y, z) in enumerate([(-0.62, 0.4, 0.0), (0.0, 0.4, 0.05), (0.62, 0.4, -0.05)]):
        barrels.append(part("Barrel %d" % i, [x, y, z], "barrels", "Barrel", tag="breaker", components=[
            {"type": "Rigidbody", "mass": 12}, {"type": "BoxCollider", "size": [0.56, 0.8, 0.56]},
            # Any touch of the doll sets the whole pile jumping.
            {"type": "ApplyForce", "barrels": "@pile", "applyForce": force}]))
    board = part("Spring Board", [pos[0], 0, pos[2]], "barrels", "SpringBoard", components=[
        {"type": "BoxCollider", "center": [0, 0.03, 0], "size": [1.8, 0.06, 1.4]}, sound("squeak", 0.2)])
    return [board, {"id": "pile", "name": "Barrels", "position": [pos[0], 0.06, pos[2]], "children": barrels}]


# --- toys that dress a level: they move by themselves and nothing in the level hangs on them ----

def pinwheel(base, speed=150.0):
    """A pinwheel stuck in the floor, its wheel turning (`RotateObj` about the view axis)."""
    return kit.grounded(part("Pinwheel", base, "decor", "Pinwheel", children=[
        part("Pinwheel Head", [0, 1.1, 0], "decor", "PinwheelHead",
             components=[{"type": "RotateObj", "rotateSpeed": speed, "rotDir": [0, 0, 1]}])]), 0.12)


def spinning_top(base, speed=540.0, scale=1.0):
    """A wooden top spinning on the floor (`rotateFidget` about its own up axis), `scale` times its size."""
    top = part("Spinning Top", base, "decor", "SpinningTop", components=[{"type": "rotateFidget", "rotationSpeed": speed}])
    top["scale"] = [scale] * 3
    return kit.grounded(top, 0.2)


def beach_ball(centre):
    """A beach ball the doll can knock about; every 6 s it is back where it started (`ResetGameObject`)."""
    return part("Beach Ball", centre, "decor", "BeachBall", components=[
        {"type": "Rigidbody", "mass": 0.3, "drag": 0.3, "angularDrag": 0.3}, {"type": "SphereCollider", "radius": 0.25},
        {"type": "ResetGameObject", "useStartPose": True}])


def drifting_cloud(start, speed=0.3):
    """A cloud drifting across the sky to the right; every 10 s it starts again (`resetGameObject2`)."""
    cloud = part("Cloud", start, "decor", "Cloud", components=[
        {"type": "resetGameObject2", "moveDirection": [1, 0, 0], "moveSpeed": speed, "useStartPose": True}])
    cloud["components"][1]["castShadows"] = False  # a cloud in the sky throws no shadow on it
    return cloud


def lab_bench(base, brews=("#ff4fb2", "#4fc3ff", "#ffd23a")):
    """A lab bench with a rack of glass flasks whose brews (`Liquid`) slosh as the flasks bob."""
    bench = kit.grounded(part("Bench", base, "lab", "LabBench"), 0.6)
    for i, colour in enumerate(brews):
        flask = part("Flask %d" % i, [-0.3 + 0.33 * i, 0.8, -0.05], "lab", "Flask")
        flask["components"][1]["material"] = {"shader": "transparent", "color": "#dff4fb70"}
        brew = part("Brew %d" % i, [0, 0, 0], "lab", "FlaskLiquid", components=[{"type": "Liquid", "planePosition": [0, 0.1, 0]}])
        brew["components"][1]["material"] = {"shader": "liquid", "color": colour, "colors": {"_Foam": "#ffffffd0"}}
        flask["children"] = [brew]
        flask["components"].append({"type": "Tween", "kind": "Move", "to": [0, 0.015, 0], "relative": True,
                                    "duration": 0.5 + 0.13 * i, "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"})
        bench["children"].append(flask)
    return bench
