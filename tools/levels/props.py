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


# --- blasts, fire and electricity: the fire bomb, dynamite, camp fire, socket and pylon ----------

def _burst(name, colour, count, size, end_size, lifetime, speed, gravity=0.0, glow=False, sprite="Soft", radius=0.15,
           active=True):
    """One burst of particles from a small sphere, played when its object comes on."""
    return {"name": name, "active": active, "components": [{
        "type": "ParticleSystem", "shape": "Sphere", "radius": radius, "startLifetime": lifetime, "startSpeed": speed,
        "speedVariation": 0.4, "startSize": size, "sizeVariation": 0.4, "endSize": end_size, "startColor": colour,
        "colorOverLifetime": kit.GLOW if glow else kit.FADE, "blendMode": "Additive" if glow else "Alpha", "sprite": sprite,
        "gravityModifier": gravity, "rateOverTime": 0, "loop": False, "duration": lifetime,
        "bursts": [{"time": 0, "count": count}], "playOnAwake": True}]}


def blast(name, pos, debris, at=0.0, size=1.0, sound_clip="explosion", volume=0.9, oid=None):
    """A blast that reads, off until its hazard sets it going: a white-hot flash, a fireball, a
    rolling cloud of smoke, chips of `debris` (colours) thrown out and falling, the boom, and the
    camera's shake. `at` seconds after it comes on (its clip times them), all of it goes off."""
    timing = [[0.0, at <= 0.0], [at, True]] if at > 0 else [[0.0, True]]
    children = [_burst("Flash", "#fff4d6", 8, 1.6 * size, 3.2 * size, 0.3, 0.6, glow=True),
                _burst("Fireball", "#ffb347", 50, 0.5 * size, 1.1 * size, 0.7, 3.2 * size, -0.3, glow=True),
                _burst("Smoke", "#6d6661", 24, 0.8 * size, 2.6 * size, 2.0, 1.4 * size, -0.12, radius=0.3)]
    for i, colour in enumerate(debris):
        children.append(_burst("Debris %d" % i, colour, 26, 0.13, 0.1, 1.8, 5.5 * size, 1.0, sprite="Disc", radius=0.2))
    active = {c["name"]: timing for c in children}
    return {"id": oid or name.lower().replace(" ", ""), "name": name, "position": pos, "active": False,
            "components": [clips.timeline(name.replace(" ", "") + "Goes", max(at, 0.0) + 2.5, active=active,
                                          events=[[at, "CameraShake"]]),
                           {"type": "CamShakeOnEnable"}, sound(sound_clip, volume, loop=False)],
            "children": children}


def breakable(level, *ids):
    """The props that shatter with the win (their meshes fly apart as the doll does)."""
    for o in level.objects:
        for c in o.get("components", []):
            if c.get("type") == "LevelManager":
                c["isDestroyObjects"] = True
                c["objectsToDestroy"] = [{"ref": i} for i in ids]


def shattering(pieces=18, force=3.5):
    return {"type": "MeshExplosion", "pieces": pieces, "force": force, "spin": 540, "duration": 1.6}


def flicker(name, length=0.24, jitter=4.0):
    """A glowing part that trembles in size and turn, for ever: a flame or an arc."""
    keys = [[0.0, [1, 1, 1]], [length * 0.33, [1.06, 0.9, 1.0]], [length * 0.66, [0.94, 1.1, 1.0]], [length, [1, 1, 1]]]
    turn = [[0.0, [0, 0, 0]], [length * 0.5, [0, jitter * 0.5, jitter]], [length, [0, 0, 0]]]
    return clips.timeline(name, length, tracks=[{"path": "", "scale": keys, "rotation": turn}], wrap="loop")


def fire_bomb(pos):
    """A bottle bomb with a burning rag in front of two red gas cans on a pallet. Whatever comes
    into it lights the fuel: the fire flares, the cans go up in it and the bottle blasts."""
    x, _, z = pos
    cans = []
    for i, (dx, dz, turn) in enumerate([(-0.5, 0.15, 12), (0.48, 0.12, -10)]):
        cans.append(part("Gas Can %d" % i, [x + dx, 0.16, z + dz], "fire_bomb", "GasCan", oid="gascan%d" % i, rot=[0, turn, 0],
                         children=[solid("Can %d" % i, [0, 0.28, 0], [0.42, 0.56, 0.22])]))
    fire_pool = embers("Fuel Fire", [0, 0.1, 0.05], "#ff8a1a", glow=True)
    fire_pool["components"][0].update({"rateOverTime": 40, "startSpeed": 2.0, "startSize": 0.32, "startLifetime": 0.9,
                                       "boxSize": [1.5, 0.1, 0.7], "gravityModifier": -0.3})
    fire_pool.pop("id")
    fireball = blast("Fire Bomb Blast", [x, 0.5, z - 0.1], ["#d8312c", "#3f9a5a", "#d9b07a"], at=0.3, size=1.1,
                     sound_clip="fire_bomb", oid="fireball")
    flare = _burst("Flare", "#ffa030", 80, 0.5, 1.4, 0.8, 3.0, -0.5, glow=True, radius=0.4)
    fireball["children"] += [flare, fire_pool]
    rag_flame = part("Rag Flame", [0, 0, 0], "fire_bomb", "RagFlame", oid="ragflame", components=[flicker("RagFlicker")])
    bottle = part("Fire Bomb", [x, 0.16, z - 0.12], "fire_bomb", "FireBomb", components=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.55, 0.15], "size": [1.7, 1.0, 0.9]},
        {"type": "bomb", "searchRadius": 2.4, "forceMagnitude": 300.0, "particle2": "@fireball"},
        {"type": "fireByMolotov", "turnOnObject": [{"ref": "fireball"}],
         "turnOffObject": [{"ref": "gascan0"}, {"ref": "gascan1"}, {"ref": "ragflame"}]},
        sound("fire", 0.2)], children=[rag_flame])
    pallet = kit.grounded(part("Fire Pallet", [x, 0, z], "fire_bomb", "FirePallet",
                               children=[solid("Pallet Top", [0, 0.08, 0], [1.8, 0.16, 1.0])]), 1.0)
    return [pallet] + cans + [bottle], fireball


def dynamite(pos):
    """Dynamite on its crate: a "breaker" reaching the bundle lights the fuse; the spark runs down
    it and the bundle blasts everything near it. `pos` is the crate's bottom centre."""
    x, _, z = pos
    fuse = [(0.16, 0.84, 0.0), (0.17, 0.8, 0.0), (0.13, 0.76, 0.0), (0.07, 0.72, 0.0), (0.02, 0.64, 0.0), (0.0, 0.56, 0.0)]
    sparks = embers("Fuse Sparks", [0, 0, 0], "#ffd36a", glow=True)
    sparks["components"][0].update({"shape": "Sphere", "radius": 0.03, "rateOverTime": 90, "startSpeed": 1.6,
                                    "startSize": 0.07, "endSize": 0.02, "startLifetime": 0.35, "gravityModifier": 0.6})
    sparks.pop("id")
    spark = {"id": "fusespark", "name": "Fuse Spark", "position": list(fuse[0]), "active": False, "components": [
        clips.timeline("DynamiteFuse", 1.2, tracks=[clips.path_along("", fuse, 1.2)], events=[[1.2, "blastBomb"]]),
        {"type": "bomb", "searchRadius": 6.0, "closestDistance": 2.6, "forceMagnitude": 300.0, "particle2": "@dynamiteblast"},
        sound("fuse", 0.7, loop=False)], "children": [sparks]}
    sticks = part("Dynamite", [x, 0.8, z], "dynamite", "Dynamite", oid="dynamite", components=[
        shattering(),
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.4, 0], "size": [0.8, 1.0, 0.8]},
        {"type": "DynamiteController", "sparkParticles": "@fusespark"}], children=[spark])
    crate = part("Dynamite Crate", [x, 0, z], "dynamite", "DynamiteCrate", oid="dynamitecrate", components=[shattering(14, 3.0)],
                 children=[solid("Crate Box", [0, 0.4, 0], [0.9, 0.8, 0.6])])
    kit.grounded(crate, 0.6)
    boom = blast("Dynamite Blast", [x, 1.2, z], ["#d8312c", "#b98a57", "#f4e3b5"], size=1.2, oid="dynamiteblast")
    return [crate, sticks], boom


def mine_cart(pos, drive):
    """A mine cart with a burning torch on its front on the rails; a doll landing in its tub sets it
    rolling `drive` metres on (its tween), torch first. The torch's head is a "breaker"."""
    x, _, z = pos
    wheels = [part("Cart Wheel %d" % i, [wx, 0.18, wz], "dynamite", "CartWheel") for i, (wx, wz) in
              enumerate([(-0.42, -0.42), (0.42, -0.42), (-0.42, 0.42), (0.42, 0.42)])]
    torch_fire = embers("Torch Fire", [1.02, 1.36, 0], "#ff9a30", glow=True)
    torch_fire["components"][0].update({"shape": "Sphere", "radius": 0.06, "rateOverTime": 30, "startSpeed": 0.8,
                                        "startSize": 0.16, "startLifetime": 0.6, "gravityModifier": -0.4})
    torch_fire.pop("id")
    cart = part("Mine Cart", [x, 0.13, z], "dynamite", "MineCart", oid="minecart", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 300},
        {"type": "Tween", "kind": "Move", "to": [drive, 0, 0], "relative": True, "duration": 1.1, "ease": "InSine",
         "autoPlay": False},
        sound("fire", 0.2)],
        children=[solid("Cart Floor", [0, 0.36, 0], [1.2, 0.08, 0.8]),
                  solid("Cart Front", [0, 0.64, -0.43], [1.3, 0.6, 0.06]), solid("Cart Back", [0, 0.64, 0.43], [1.3, 0.6, 0.06]),
                  solid("Cart Left", [-0.64, 0.64, 0], [0.06, 0.6, 0.86]), solid("Cart Right", [0.64, 0.64, 0], [0.06, 0.6, 0.86]),
                  solid("Torch Head", [1.0, 1.26, 0], [0.2, 0.3, 0.2], tag="breaker"),
                  part("Cart Torch", [0, 0, 0], "dynamite", "CartTorch", components=[flicker("TorchFlicker", 0.3, 2.0)]),
                  torch_fire] + wheels)
    # Low in the tub: a doll still held over the cart does not send it off; one let go into it does.
    sensor = {"name": "Cart Tub", "position": [x, 0.7, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 0.5, 0.7]},
        {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "minecart", "component": "Tween"}}]}
    # The track starts just behind the cart and runs on past the dynamite, out of the picture.
    rails = part("Mine Rails", [x + 2.3, 0, z], "dynamite", "MineRails", children=[solid("Rail Bed", [0, 0.065, 0], [6.0, 0.13, 1.2])])
    return rails, cart, sensor


def camp_fire(pos):
    """A camp fire in a ring of stones under a tripod, a powder keg hanging over it by a rope. A doll
    in the fire puts it out: the fire, its rope with it, goes, the keg drops and blows up on the doll."""
    x, _, z = pos
    flames = embers("Camp Flames Glow", [0, 0.3, 0], "#ff8a1a", glow=True)
    flames["components"][0].update({"rateOverTime": 30, "startSpeed": 1.6, "startSize": 0.24, "startLifetime": 0.9,
                                    "boxSize": [0.6, 0.1, 0.5], "gravityModifier": -0.3})
    flames.pop("id")
    smoke = embers("Camp Smoke", [0, 1.5, 0], "#9a948e")
    smoke["components"][0].update({"rateOverTime": 3, "startSpeed": 0.5, "startSize": 0.3, "endSize": 1.2,
                                   "startLifetime": 2.5, "boxSize": [0.2, 0.1, 0.2], "gravityModifier": -0.05})
    smoke.pop("id")
    fire = {"id": "campfire", "name": "Camp Fire", "position": [x, 0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.3, 0], "size": [0.9, 0.6, 0.9]},
        {"type": "campFire", "rigidbodies": [{"ref": "powderkeg", "component": "Rigidbody"}]},
        sound("camp_fire", 0.5)],
        "children": [part("Camp Flames", [0, 0, 0], "camp_fire", "CampFlames", components=[flicker("CampFlicker", 0.4, 3.0)]),
                     flames, smoke, part("Keg Rope", [0, 0, 0], "camp_fire", "KegRope")]}
    pit = part("Camp Fire Pit", [x, 0, z], "camp_fire", "CampFire", oid="campfirepit", components=[shattering(20, 3.0)],
               children=[solid("Ring Left", [-0.85, 0.09, 0], [0.3, 0.18, 1.2]), solid("Ring Right", [0.85, 0.09, 0], [0.3, 0.18, 1.2])])
    tripod = kit.grounded(part("Tripod", [x, 0, z], "camp_fire", "Tripod", oid="tripod"), 1.1, 0.25)
    keg = part("Powder Keg", [x, 2.2, z], "camp_fire", "PowderKeg", oid="powderkeg", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 25},
        {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
        {"type": "bomb", "searchRadius": 5.0, "closestDistance": 1.7, "forceMagnitude": 300.0, "particle2": "@kegblast"}])
    boom = blast("Keg Blast", [x, 1.0, z], ["#33302e", "#a0683c", "#e2383f"], size=1.2, oid="kegblast")
    return [pit, fire, tripod, keg], boom


def arc(name, pos, node, clip, length=0.5, family="electric", flips=True):
    """A crackling arc: its bolt flickers on and off and (about its own pivot, when it has one at
    its middle) flips and stretches, for ever."""
    keys = [[0.0, True], [length * 0.18, False], [length * 0.3, True], [length * 0.55, False], [length * 0.62, True],
            [length * 0.85, False]]
    turns = [[0.0, [0, 0, 0]], [length * 0.29, [180, 0, 0]], [length * 0.6, [0, 180, 0]], [length, [0, 0, 0]]]
    grow = [[0.0, [1, 1, 1]], [length * 0.3, [1.1, 1.3, 1]], [length * 0.62, [0.9, 0.8, 1]], [length, [1, 1, 1]]]
    track = {"path": "Bolt", "rotation": turns, "scale": grow} if flips else {"path": "Bolt", "rotation": [
        [0.0, [0, 0, 0]], [length * 0.29, [0, 180, 0]], [length * 0.6, [0, 0, 0]]]}
    return {"name": name, "position": [round(v, 4) for v in pos], "components": [
        clips.timeline(clip, length, tracks=[track], active={"Bolt": keys}, wrap="loop")],
        "children": [part("Bolt", [0, 0, 0], family, node)]}


def zap(name, oid, colour="#bfe4ff", size=1.0, active=False):
    """What a shock shows, off until it is set off (or copied): bolts crackling out of a point,
    a spray of blue-white and yellow sparks, a puff of smoke, the crack of the short circuit and the camera's shake."""
    sparks = _burst("Sparks", colour, 50, 0.12 * size, 0.04, 0.5, 3.5 * size, 0.3, glow=True, radius=0.1)
    hot = _burst("Hot Sparks", "#ffd36a", 30, 0.08, 0.03, 1.0, 4.0 * size, 1.2, glow=True, radius=0.1)
    puff = _burst("Puff", "#8a8580", 10, 0.3 * size, 1.4 * size, 1.2, 0.6, -0.1, radius=0.15)
    flash = _burst("Blue Flash", "#9fd4ff", 8, 1.2 * size, 2.4 * size, 0.35, 0.3, glow=True, radius=0.05)
    bolts = arc("Bolts", [0, 0, -0.2], "SparkBolts", "SparkBoltsCrackle", 0.4)
    bolts["scale"] = [1.8 * size, 1.8 * size, 1.8 * size]
    o = {"id": oid, "name": name, "position": [0, 1, 0], "components": [
        clips.timeline(name.replace(" ", "") + "Goes", 1.0, active={"Bolts": [[0.0, True], [0.8, False]]},
                       events=[[0.0, "CameraShake"]]),
        {"type": "CamShakeOnEnable"}, sound("short_circuit", 0.9, loop=False)],
        "children": [flash, bolts, sparks, hot, puff]}
    if not active:
        o["active"] = False
    return o


def power_socket(pos):
    """A giant power socket with a half-pulled plug, its holes crackling; the doll touching it is shocked."""
    x, _, z = pos
    live = {"name": "Live Socket", "position": [0, 0.62, 0], "components": [
        {"type": "BoxCollider", "center": [0, 0.03, 0], "size": [1.0, 1.1, 0.5]},
        {"type": "electricSocket", "closestDistance": 1.1, "forceMagnitude": 250.0, "particlePrefab": "@sparkburst"},
        sound("buzz", 0.25)]}
    idle = embers("Socket Fizz", [0, 0.62, -0.3], "#bfe4ff", glow=True)
    idle["components"][0].update({"shape": "Sphere", "radius": 0.12, "rateOverTime": 8, "startSpeed": 0.9, "startSize": 0.07,
                                  "endSize": 0.02, "startLifetime": 0.4, "gravityModifier": 0.8})
    idle.pop("id")
    socket = part("Power Socket", [x, 0, z], "electric", "PowerSocket", children=[
        live, dict(arc("Socket Arc", [0, 0.62, -0.27], "SocketArc", "SocketArcCrackle", 0.6), scale=[1.4, 1.6, 1.4]), idle,
        solid("Socket Foot", [0, 0.05, 0], [1.15, 0.1, 0.6])])
    return kit.grounded(socket, 0.75), zap("Spark Burst", "sparkburst")


def desk_fan(pos, strength, turn=40):
    """A desk fan on the floor blowing along +x (turned `turn` degrees to show its face): its breeze
    pushes the doll's parts in its way, harder the nearer they are."""
    x, _, z = pos
    breeze = {"name": "Breeze", "position": [x + 0.15, 0.55, z], "rotation": [0, 90, 0], "components": [
        {"type": "fan", "forceStrength": strength, "maxDistance": 4.0, "dist1": [0, 0.3, 0], "dist2": [0, 0.6, 0],
         "rayLength": 4.0},
        {"type": "ParticleSystem", "shape": "Box", "boxSize": [0.1, 0.45, 0.05], "startLifetime": 1.0, "startSpeed": 2.6,
         "startSize": 0.06, "sizeVariation": 0.3, "endSize": 0.2, "startColor": "#ffffff90", "colorOverLifetime": kit.FADE,
         "blendMode": "Alpha", "sprite": "Soft", "gravityModifier": 0.0, "rateOverTime": 10, "loop": True, "duration": 1.0,
         "playOnAwake": True}, sound("whoosh", 0.12)]}
    fan = part("Desk Fan", [x, 0, z], "electric", "DeskFan", rot=[0, turn, 0], children=[
        part("Fan Blades", [0.1, 0.55, 0], "electric", "FanBlades", components=[spin([900, 0, 0], 1.0)])])
    return kit.grounded(fan, 0.3), breeze


def pylon(pos, arm=2.9):
    """A lattice pylon humming under its power lines, sparks fizzing at its insulators; the doll
    touching its live cross arm is shocked, arcs leaping along the arm."""
    x, _, z = pos
    corona = []
    for side in (-1.1, 1.1):
        c = embers("Corona %d" % round(side), [side, arm - 0.44, -0.1], "#bfe4ff", glow=True)
        c["components"][0].update({"shape": "Sphere", "radius": 0.06, "rateOverTime": 5, "startSpeed": 0.6,
                                   "startSize": 0.06, "endSize": 0.02, "startLifetime": 0.5, "gravityModifier": 0.8})
        c.pop("id")
        corona.append(c)
    shock = zap("Pylon Shock", "pylonshock", size=1.3, active=True)
    shock["position"] = [0, 0, 0]
    for b in shock["children"]:
        if b["name"] == "Bolts":
            b["position"] = [-1.1, arm - 0.44, -0.2]
        elif b["name"] != "Blue Flash":
            b["position"] = [-1.1, arm - 0.44, -0.1]
    shock["children"].append(arc("Arm Arc", [0, 0, 0], "PylonArc", "PylonArcCrackle", 0.5, flips=False))
    right = dict(arc("Bolts Right", [1.1, arm - 0.44, -0.2], "SparkBolts", "SparkBoltsCrackle", 0.4), scale=[1.4, 1.4, 1.4])
    shock["children"].append(right)
    sparks = {"id": "pylonsparks", "name": "Pylon Sparks", "position": [x, 0, z], "active": False, "children": [shock]}
    live = {"name": "Live Arm", "position": [0, arm - 0.2, 0], "components": [
        {"type": "BoxCollider", "size": [2.7, 0.6, 0.5]},
        {"type": "electricTower", "closestDistance": 1.6, "forceMagnitude": 250.0, "electricParticles": "@pylonsparks"}]}
    tower = part("Pylon", [x, 0, z], "electric", "Pylon", children=[
        live, sounding(solid("Pylon Trunk", [0, arm / 2, 0], [0.9, arm, 0.9]), "high_voltage", 0.35)] + corona)
    lines = part("Power Lines", [x, 0, z], "electric", "PowerLines")
    return kit.grounded(tower, 0.9), lines, sparks


def flying_bird(start, end, seconds, wait=0.0, name="Bird"):
    """A little bird flying past again and again (a mover gliding it from `start` to `end`), bobbing as it flaps."""
    target = {"id": name.lower().replace(" ", "") + "target", "name": name + " Target", "position": end}
    bird = {"name": name, "position": start, "rotation": [0, 0 if end[0] >= start[0] else 180, 0], "components": [
        {"type": "MovetoTargetGeneric", "target": "@" + target["id"], "timeToLerp": seconds, "initialWait": wait}],
        "children": [part(name + " Body", [0, 0, 0], "electric", "Bird", components=[
            {"type": "Tween", "kind": "LocalMove", "to": [0, 0.12, 0], "relative": True, "duration": 0.25, "ease": "InOutSine",
             "loops": -1, "loopType": "Yoyo"}])]}
    return bird, target


# --- explosives: the bomb field, the nuke, the mine, the detonator and the blast they make -----

from kit import FADE, GLOW  # noqa: E402


def _bang(name, count, lifetime, speed, size, end_size, colour, over, blend="Alpha", sprite="Soft", gravity=0.0,
           radius=0.25, delay=0.0):
    """One burst of a blast: `count` particles at once from a ball of `radius`."""
    return {"name": name, "components": [{
        "type": "ParticleSystem", "shape": "Sphere", "radius": radius, "startLifetime": lifetime, "startSpeed": speed,
        "speedVariation": 0.6, "startSize": size, "sizeVariation": 0.4, "endSize": end_size, "startColor": colour,
        "colorOverLifetime": over, "blendMode": blend, "sprite": sprite, "gravityModifier": gravity,
        "simulationSpace": "World", "rateOverTime": 0, "loop": False, "duration": 2.5, "playOnAwake": True,
        "bursts": [{"time": delay, "count": count}]}]}


FLASH = [{"time": 0, "color": "#ffffff"}, {"time": 0.3, "color": "#fff0c0c0"}, {"time": 1, "color": "#ffa04000"}]
SMOKE = [{"time": 0, "color": "#ffffff00"}, {"time": 0.12, "color": "#ffffffc0"}, {"time": 0.6, "color": "#ffffff90"},
         {"time": 1, "color": "#ffffff00"}]


def explosion(name, pos, size=1.0, clip="bomb_blast", volume=0.9, debris="#34302c", active=False):
    """A blast that reads: a white flash, a fireball, sparks, chips of debris thrown high and a cloud
    of smoke that rises and thins; its sound, and the camera's shake as it starts. Inactive until a
    bomb moves it and switches it on."""
    s = size
    shake = clips.timed("BlastShake", 0.2, [], events=[(0.0, "CameraShake")])
    o = {"id": name.lower().replace(" ", "_"), "name": name, "position": [round(v, 3) for v in pos],
         "components": [sound(clip, volume, loop=False), {"type": "CamShakeOnEnable"},
                        {"type": "Animation", "clip": shake}],
         "children": [
             _bang("Flash", 5, 0.3, 0.4, 1.8 * s, 3.2 * s, "#fff8e0", FLASH, blend="Additive", radius=0.1),
             _bang("Fireball", 36, 0.7, 3.2 * s, 0.45 * s, 1.1 * s, "#ff8a1a", GLOW, blend="Additive", gravity=-0.2,
                    radius=0.3 * s),
             _bang("Sparks", 40, 0.8, 7.0 * s, 0.07, 0.04, "#fff0a0", GLOW, blend="Additive", gravity=0.6, radius=0.2),
             _bang("Debris", 34, 1.5, 6.0 * s, 0.12, 0.1, debris, FADE, sprite="Disc", gravity=1.0, radius=0.25 * s),
             _bang("Smoke", 26, 2.4, 1.5 * s, 0.6 * s, 2.8 * s, "#6f6a66", SMOKE, gravity=-0.12, radius=0.4 * s,
                    delay=0.05)]}
    if not active:
        o["active"] = False
    return o


def fuse_sparkle(pos):
    """The spitting spark at the end of a lit fuse."""
    return {"name": "Fuse Spark", "position": [round(v, 3) for v in pos], "components": [{
        "type": "ParticleSystem", "shape": "Sphere", "radius": 0.02, "startLifetime": 0.4, "startSpeed": 1.1,
        "speedVariation": 0.7, "startSize": 0.12, "sizeVariation": 0.5, "endSize": 0.04, "startColor": "#ffb020",
        "colorOverLifetime": GLOW, "gravityModifier": 0.4, "rateOverTime": 40, "loop": True,
        "duration": 1.0, "playOnAwake": True}]}


# The end of a bomb's fuse, from its centre, and the ball's radius (tools/art/bomb_field.py); the
# field's bombs are drawn a quarter larger.
BOMB_FUSE = (0.3, 0.46, 0.0)
BOMB_RADIUS = 0.28
BOMB_SCALE = 1.25


def bomb_field(centre, bombs, force):
    """A mound of dug-up earth with round bombs lying on it and a warning sign. Each bomb blows when
    the doll touches it: the parts within a metre of it break and fly off with `force` (an
    acceleration), and its own blast shows there. The bombs are children of one `bombsCollection`;
    the others stay armed. `bombs` are (x, z, turn) from `centre`."""
    x0, _, z0 = centre
    objects, blasts = [], []
    for i, (x, z, turn) in enumerate(bombs):
        y = round(0.1 + BOMB_RADIUS * BOMB_SCALE, 3)
        objects.append(part("Bomb %d" % (i + 1), [x, y, z], "bomb_field", "Bomb", rot=[0, turn, 0],
                            components=[{"type": "SphereCollider", "radius": BOMB_RADIUS},
                                        {"type": "bomb", "forceMagnitude": force, "particle2": "@bomb_blast_%d" % (i + 1)}],
                            children=[fuse_sparkle(BOMB_FUSE)]))
        objects[-1]["scale"] = [BOMB_SCALE] * 3
        blasts.append(explosion("Bomb Blast %d" % (i + 1), [x0 + x, y, z0 + z]))
    field = part("Bomb Field", [x0, 0, z0], "bomb_field", "BombField",
                 components=[{"type": "bombsCollection"}, sound("bomb_fuse", 0.35)],
                 children=[solid("Mound", [0, 0.05, 0], [3.2, 0.1, 1.4])] + objects)
    return field, blasts


def warning_sign(pos, turn=-12):
    """A yellow warning sign on its post, turned a little towards the stage."""
    return kit.grounded(part("Warning Sign", pos, "bomb_field", "WarningSign", rot=[0, turn, 0]), 0.25)


def nuke(pos, force, cloud_id="mushroom"):
    """A fat nuclear bomb on its trolley. The doll's touch shows the mushroom cloud (`cloud_id`),
    blasts every part of the doll away with `force` and hides the bomb; the trolley stays."""
    # The bomb's shape is a child of its (kinematic) body, so that the cloud can take it away when it
    # comes: the pieces of the doll then fall through where the bomb was instead of resting on air.
    bomb_obj = part("Nuclear Bomb", [0, 0.95, 0], "nuke", "NukeBomb", oid="nuke", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 400},
        {"type": "nukeBomb", "objectPrefab": "@" + cloud_id, "forceMagnitude": force},
        sound("geiger", 0.35)], children=[
        {"id": "nuke_shape", "name": "Bomb Shape", "components": [
            {"type": "CapsuleCollider", "radius": 0.46, "height": 2.1, "direction": 0}]}])
    return kit.grounded(part("Nuke Trolley", pos, "nuke", "NukeTrolley", children=[
        solid("Trolley Deck", [0, 0.3, 0], [2.0, 0.12, 0.8]),
        solid("Saddle Left", [-0.55, 0.5, 0], [0.24, 0.32, 0.7]),
        solid("Saddle Right", [0.45, 0.5, 0], [0.24, 0.32, 0.7]),
        bomb_obj]), 1.2)


def mushroom_cloud(pos, grow=1.3, oid="mushroom"):
    """The nuke's mushroom cloud with its blast: off until the bomb blows, then it grows from
    nothing and rises; as it comes on it takes the hidden bomb's shape away."""
    cloud = {"name": "Mushroom Cloud Model", "scale": [grow] * 3, "components": model("nuke", "MushroomCloud") + [
        {"type": "Tween", "kind": "Scale", "to": [0.05, 0.05, 0.05], "from": True, "duration": 1.6, "ease": "OutCubic"},
        {"type": "Tween", "kind": "LocalMove", "to": [0, 0.6, 0], "relative": True, "duration": 3.0, "ease": "OutSine"}]}
    big = explosion("Nuke Blast", [0, 0.9, 0], size=1.8, clip="nuke_boom", volume=1.0, debris="#5a4a3a", active=True)
    del big["id"]
    return {"id": oid, "name": "Mushroom Cloud", "position": [round(v, 3) for v in pos], "active": False,
            "components": [{"type": "TurnOnOffOnEnableDisable", "object_": "@nuke_shape", "useOnEnable": True,
                            "onEnableState": False}],
            "children": [cloud, big]}


def sea_mine(base, radius, effect_id="mine_blast"):
    """A spiked mine bobbing on its chain over an anchor block. Any touch sets it off (`Bomb`): it
    shows its blast and kills what is killable within `radius`, the doll's parts among them."""
    bob = clips.clip("MineBob", 2.4, [clips.heave("Mine Float", [0, 0.32, 0], 0.06, 2.4)])
    mine = part("Sea Mine", [0, 1.0 + 0.28, 0], "radius_bomb", "SeaMine", components=[
        {"type": "SphereCollider", "radius": 0.3}, {"type": "Bomb", "explosionRadius": radius,
                                                     "explosionEffect": "@" + effect_id}])
    return kit.grounded(part("Mine Anchor", base, "radius_bomb", "MineAnchor", components=[bob], children=[
        solid("Anchor Block", [0, 0.13, 0], [0.7, 0.26, 0.6]),
        {"name": "Mine Float", "position": [0, 0.32, 0], "children": [
            part("Mine Chain", [0, 0, 0], "radius_bomb", "MineChain"), mine]}]), 0.5)


def floor_fan(base, turn, air_from, air_size, strength):
    """A big floor fan turned `turn` degrees to blow left across the stage; its air (`fan_trigger`, a
    box `air_size` (length, height, depth) reaching left from `air_from`) pushes whatever is in it
    to the left, harder near the fan."""
    fan_obj = part("Floor Fan", base, "floor_fan", "FanStand", rot=[0, turn, 0], children=[
        part("Fan Blades", [0, 1.15, 0], "floor_fan", "FanBlades", components=[spin([0, 0, 720], 0.5)]),
        solid("Fan Foot", [0, 0.05, 0.1], [0.76, 0.1, 0.76])])
    fan_obj["components"].append(sound("fan_whirr", 0.3))
    kit.grounded(fan_obj, 0.45)
    length, height, depth = air_size
    air = {"name": "Fan Air", "position": [round(v, 3) for v in air_from], "rotation": [0, -90, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, length / 2], "size": [depth, height, length]},
        {"type": "fan_trigger", "forceStrength": strength}]}
    return fan_obj, air


# Where the plunger's rod comes out of the detonator's box, and how far the plunger goes down.
PLUNGER_TOP = 0.55
PLUNGER_TRAVEL = 0.28


def detonator(box_pos, tnt_pos, radius, force):
    """A plunger detonator wired to a bundle of dynamite. The doll landing on the plunger presses it
    (`DestroyWithDragRagdoll` squashes the box, whose tween calls `detonate` of `detonatorPushDown`);
    the "detonator" state drives the handle down and swaps the ready lamp for the fired one, whose
    spark runs along the wire (a `MovetoTargetGeneric` tagged "pusher") into the dynamite's
    `detonatorTrigger`: its own "detonator" state swells the sticks and blows them (`bomb.blast`),
    breaking every part within `radius` and throwing it with `force`."""
    idle = clips.timed("PlungerIdle", 1.0, [clips.keyed("Plunger", "position", [(0, (0, PLUNGER_TOP, 0))])])
    push = clips.timed("PlungerPush", 0.3, [clips.keyed("Plunger", "position", [
        (0, (0, PLUNGER_TOP, 0)), (0.12, (0, PLUNGER_TOP - PLUNGER_TRAVEL, 0)), (0.3, (0, PLUNGER_TOP - PLUNGER_TRAVEL, 0))])],
        events=[(0.12, "detonaterCalled")])
    bx, _, bz = box_pos
    tx, _, tz = tnt_pos
    spark_from = [round(bx + 0.45, 3), 0.08, bz]
    box = part("Detonator", box_pos, "detonator", "DetonatorBox", oid="detonator", components=[
        clips.states("idle", ("idle", idle, True), ("detonator", push, False)),
        {"type": "detonatorPushDown", "turnOnGameObject": "@fired", "turnOffGameObject": "@lamp_green"},
        {"type": "BoxCollider", "center": [0, 0.28, 0], "size": [0.86, 0.56, 0.66]},
        sound("buzz", 0.08)],  # the charged box hums
        children=[
            part("Plunger", [0, PLUNGER_TOP, 0], "detonator", "Plunger", components=[
                {"type": "BoxCollider", "center": [0, 0.42, 0], "size": [0.78, 0.14, 0.16]}]),
            part("Lamp Green", [0, 0, 0], "detonator", "LampGreen", oid="lamp_green"),
            part("Wire", [0, 0, 0], "detonator", "Wire"),
            {"name": "Press", "components": [
                {"type": "Tween", "target": "@detonator", "kind": "PunchScale", "to": [0.08, -0.1, 0.08],
                 "duration": 0.25, "vibrato": 6, "autoPlay": False, "onComplete": "detonate",
                 "onCompleteTarget": "@detonator"}]},
            {"name": "Plunger Sensor", "position": [0, PLUNGER_TOP + 0.42, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 0.36, 0.7]},
                {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "detonator", "path": "Press", "component": "Tween"}}]}])
    fired = {"id": "fired", "name": "Fired", "active": False, "position": [0, 0, 0], "components": [
        sound("plunger", 0.7, loop=False)], "children": [
        part("Lamp Red", [bx, 0, bz], "detonator", "LampRed"),
        {"id": "spark", "name": "Wire Spark", "tag": "pusher", "position": spark_from, "components": [
            {"type": "Rigidbody", "isKinematic": True, "mass": 0.1}, {"type": "SphereCollider", "radius": 0.08},
            {"type": "MovetoTargetGeneric", "target": "@tnt_fuse", "timeToLerp": 0.6, "initialWait": 0.0},
            sound("bomb_fuse", 0.5, loop=False)],
         "children": [dict(fuse_sparkle([0, 0, 0]), name="Spark Glow"),
                      {"name": "Spark Ball", "scale": [0.11, 0.11, 0.11], "components": [
                          {"type": "MeshFilter", "mesh": "sphere"},
                          {"type": "MeshRenderer", "castShadows": False, "material": {"shader": "unlit", "color": "#ffd34a"}}]}]}]}
    swell = clips.timed("TntSwell", 0.35, [
        clips.keyed("Sticks", "scale", [(0, (1, 1, 1)), (0.1, (1.12, 0.95, 1.12)), (0.2, (0.95, 1.1, 0.95)),
                                        (0.33, (1.3, 1.25, 1.3))])],
        events=[(0.34, "detonaterCalled")], active=[("Sticks", [(0, True), (0.34, False)])])
    rest = clips.timed("TntIdle", 1.0, [clips.keyed("Sticks", "scale", [(0, (1, 1, 1))])])
    # The dynamite's object, the blast's centre, sits `sunk` below the sticks on the floor: the parts
    # it throws go up as much as away, and come down inside the picture.
    sunk = 0.9
    tnt = {"id": "tnt", "name": "Dynamite", "position": [tx, -sunk, tz], "components": [
        clips.states("idle", ("idle", rest, True), ("detonator", swell, False)),
        {"type": "bomb", "searchRadius": radius, "forceMagnitude": force, "particle2": "@tnt_blast"},
        {"type": "detonatorTrigger", "turnOnGameObject": "@tnt_blast", "turnOffGameObject": "@spark"},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, sunk + 0.3, 0], "size": [0.6, 0.6, 0.6]}],
        "children": [part("Sticks", [0, sunk, 0], "detonator", "TntBundle", components=[
            {"type": "BoxCollider", "center": [0, 0.38, 0], "size": [0.42, 0.76, 0.42]}]),
            {"id": "tnt_fuse", "name": "Fuse End", "position": [-0.1, sunk + 0.08, 0]}]}
    kit.grounded(box, 0.6)
    kit.grounded(tnt["children"][0], 0.3)  # the patch goes with the sticks
    return box, fired, tnt, explosion("TNT Blast", [tx, 0.4, tz], size=1.3, clip="tnt_blast", debris="#8a3a2a")


def size_power_up(pos, grow, the_doll="doll"):
    """A glowing atom floating in the air: the first thing through it makes the doll grow to `grow`
    times its size over two seconds (`powerUpSize`); the atom goes with a green flash and a chime."""
    bob = clips.clip("AtomBob", 1.6, [clips.heave("Atom", [0, 0, 0], 0.08, 1.6)])
    flash = _bang("Atom Flash", 30, 0.6, 2.5, 0.2, 0.05, "#9dff7a", GLOW, blend="Additive", radius=0.2)
    flash.update({"id": "atom_flash", "active": False})
    flash["components"].append(sound("ding", 0.6, loop=False))
    return {"name": "Atom Power-up", "position": [round(v, 3) for v in pos], "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}, bob,
        {"type": "powerUpSize", "scalingAmount": grow, "durationOfIncease": 2.0,
         "puppetScaling": {"ref": the_doll, "component": "PuppetScale"},
         "turnOnObject": ["@atom_flash"], "turnOffObject": ["@atom"]}],
        "children": [dict(part("Atom", [0, 0, 0], "nuke", "AtomOrb", oid="atom", components=[spin([0, 180, 0], 1.0)]),
                          scale=[1.5, 1.5, 1.5]), flash]}
