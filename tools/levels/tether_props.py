"""Props of the joint-break levels: the doll's tether and the hazards a snap sets off."""
import math

import clips
import kit
import props
from kit import embers, sound


def snapping(rope, oid, far_end=False, fast_to=None):
    """The holder's part in a tether's rope (`rope`, given the id `oid`): when the tether gives the
    rope springs back to the end made fast (its pivot, or its far end) and swings down from it;
    that end goes with the holder, or with the object `fast_to` names."""
    rope["id"] = oid
    c = {"type": "TetherRope", "rope": "@" + oid, "fastAtFarEnd": far_end}
    if fast_to:
        c["fastTo"] = "@" + fast_to
    return c


def hanging_rope(top, knot, components=(), oid="knot", part="Spine1"):
    """A rope hanging from a pulley at `top` down to its knot at `knot`, where it holds the doll by
    `part`: the knot's body carries the tether and the hazard that its snap sets off."""
    length = round(top[1] - knot[1], 3)
    rope = props.part("Rope", [top[0], top[1], top[2]], "vault", "Rope")
    rope["scale"] = [1, length, 1]
    knot_obj = {"id": oid, "name": "Rope Knot", "position": list(knot), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint(part)] + list(components) + [
        snapping(rope, oid + "rope")]}
    return rope, knot_obj


def laser_vault(centre, oid="lasers"):
    """Two laser posts either side of the vault's floor, and their beams, off until the alarm: then
    the beams glow, red sparks fizz, the alarm wails, the camera jolts and the grid's volume fades
    the doll to red and breaks it."""
    x, y, z = centre
    half = 1.4
    posts = [kit.grounded(props.sounding(props.part("Laser Post Left", [x - half, y, z], "vault", "LaserPost"), "laser_hum",
                                         0.15), 0.3, 0.3),
             kit.grounded(props.part("Laser Post Right", [x + half, y, z], "vault", "LaserPost", rot=[0, 180, 0]), 0.3, 0.3)]
    sparks = embers("Laser Sparks", [0, 0.65, 0], "#ff5a4a", glow=True)
    sparks.pop("id")
    sparks["components"][0].update({"boxSize": [2.6, 0.7, 0.1], "rateOverTime": 40, "startSpeed": 0.4, "startSize": 0.09,
                                    "endSize": 0.02, "startLifetime": 0.5, "gravityModifier": 0.2})
    grid = kit.fading_hazard("Laser Grid", [0, 0.65, 0], [2.6, 1.3, 1.0], [0.9, 0.08, 0.08, 1], break_after=0.6, push=2.5,
                             sound_clip="laser_alarm", sound_volume=0.6)
    # The alarm sounds once, as the grid comes on: it outlasts the doll.
    grid["components"][-1]["loop"] = False
    lasers = {"id": oid, "name": "Lasers", "position": [x, y, z], "active": False, "components": [
        clips.timeline("LasersOn", 0.6, events=[[0.0, "CameraShake"]]), {"type": "CamShakeOnEnable"}],
        "children": [props.part("Laser Beams", [0, 0, 0], "vault", "LaserBeams"), sparks, grid]}
    return posts, lasers


def lava_bucket(hook, pour_to, held_at, oid="bucketlava", part="Spine1"):
    """A bucket of lava hanging from a hoist's hook at `hook`, a rope from its bottom to the doll's
    `part` (at `held_at`): the bucket carries the tether. When the rope snaps the bucket tips over
    to the right and its lava pours down onto the floor at `pour_to` (x), where the pool's volume
    fades the doll to char and breaks it, with a burst of sparks, the pour's hiss and a jolt."""
    hx, hy, hz = hook
    hoist = kit.grounded(props.part("Hoist", [hx, 0, hz], "lava_bucket", "Hoist"), 0.5, 0.3)
    hoist["children"].append(props.solid("Hoist Post", [-1.2, 2.15, 0], [0.22, 4.3, 0.22]))
    rope_top = [hx, hy - 0.8, hz]
    rope = props.part("Bucket Rope", rope_top, "vault", "Rope")
    rope["scale"] = [1, round(rope_top[1] - held_at[1], 3), 1]
    bucket = props.sounding(props.part("Lava Bucket", hook, "lava_bucket", "LavaBucket", oid="lavabucket", components=[
        snapping(rope, "bucketrope"),
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - hook[i] for i in range(3)]),
        {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 105], "relative": True, "duration": 0.45, "ease": "InQuad",
         "autoPlay": False},
        {"type": "BucketController", "bucket": {"ref": "lavabucket", "component": "Tween"}, "bucketLava": "@" + oid}]),
        "gloop", 0.35)
    drop = hy - 0.2
    stream = props.part("Lava Stream", [pour_to - hx, drop, 0], "lava_bucket", "LavaStream")
    stream["scale"] = [1, round(drop / 3.2, 3), 1]
    flare = embers("Lava Spatter", [pour_to - hx, 0.2, 0], "#ff8a1a", glow=True, burst=60)
    flare.pop("id")
    pool = kit.fading_hazard("Lava Pool", [pour_to - hx + 0.2, 0.8, 0], [2.4, 1.6, 1.2], [0.12, 0.07, 0.05, 1], break_after=0.5,
                             push=2.0, sound_clip="lava_pour", sound_volume=0.8)
    pool["components"][-1]["loop"] = False
    lava = {"id": oid, "name": "Bucket Lava", "position": [hx, 0, hz], "active": False, "components": [
        clips.timeline("LavaPours", 0.6, active={"Lava Stream": [[0.0, False], [0.3, True]],
                                                   "Lava Puddle": [[0.0, False], [0.35, True]]},
                       events=[[0.35, "CameraShake"]]), {"type": "CamShakeOnEnable"}],
        "children": [stream, props.part("Lava Puddle", [pour_to - hx, 0.02, 0], "lava_bucket", "LavaPuddle"), flare, pool]}
    return [hoist, bucket], rope, lava


def _bee(name, pos, components=(), size=1.6):
    """A bee, drawn `size` times its model so that it reads at phone size."""
    b = props.part(name, pos, "beehive", "Bee", components=list(components))
    b["scale"] = [size, size, size]
    return b


def beehive(hang, held_at, swarm_at, part="Spine1"):
    """A beehive hanging from a tree's bough at `hang`, a rope from its bottom to the doll's `part`
    (at `held_at`): the hive carries the tether. When the rope snaps the bees on the hive rise,
    and 0.4 s later the swarm is round `swarm_at`, with its volume that stings the doll red and
    breaks it, its angry buzz and the camera's jolt; two seconds on the swarm thins out."""
    hx, hy, hz = hang
    tree = kit.grounded(props.part("Tree", [hx, 0, hz], "beehive", "Tree"), 0.6, 0.3)
    tree["children"].append(props.solid("Tree Trunk", [-1.5, 2.2, 0], [0.4, 4.4, 0.4]))
    rope_top = [hx, hy - 0.7, hz]
    rope = props.part("Hive Rope", rope_top, "vault", "Rope")
    rope["scale"] = [1, round(rope_top[1] - held_at[1], 3), 1]
    hive_rope = snapping(rope, "hiverope")
    buzz = {"type": "Tween", "kind": "ShakePosition", "to": [0.03, 0.03, 0.03], "duration": 1.0, "vibrato": 12,
            "loops": -1, "ease": "Linear"}
    sitting = [_bee("Bee %d" % i, [0.3 * c, -0.2 - 0.12 * i, -0.3 * s], [dict(buzz)])
               for i, (c, s) in enumerate([(1.0, 0.4), (-0.9, 0.6), (0.6, 0.9), (-0.4, 1.0), (1.05, -0.2), (-1.0, 0.1)])]
    hive = props.sounding(props.part("Beehive", hang, "beehive", "Beehive", oid="beehive", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - hang[i] for i in range(3)]),
        {"type": "BeehiveController", "flieOnBeehive": "@hivebees", "flieParticles": "@swarm",
         "breakTrigger": "@swarmvolume"}, hive_rope],
        children=[{"id": "hivebees", "name": "Hive Bees", "children": sitting}]), "bees", 0.3)
    sx, sy, sz = swarm_at
    cloud = embers("Swarm Cloud", [0, 0, 0], "#2a2220")
    cloud.pop("id")
    cloud["components"][0].update({"shape": "Sphere", "radius": 0.9, "rateOverTime": 60, "startSpeed": 0.8, "startSize": 0.07,
                                   "endSize": 0.05, "startLifetime": 0.8, "gravityModifier": 0.0, "sprite": "Disc"})
    gold = embers("Swarm Gold", [0, 0, 0], "#ffcc1f")
    gold.pop("id")
    gold["components"][0].update({"shape": "Sphere", "radius": 0.9, "rateOverTime": 45, "startSpeed": 0.9, "startSize": 0.08,
                                  "endSize": 0.05, "startLifetime": 0.8, "gravityModifier": 0.0, "sprite": "Disc"})
    flyers = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        start = [round(0.7 * math.cos(a), 3), round(0.6 * math.sin(a), 3), -0.4]
        loop = {"type": "Tween", "kind": "LocalMove", "to": [round(-1.2 * math.cos(a + 0.7), 3), round(-0.9 * math.sin(a + 0.7), 3),
                                                           0.3], "relative": True, "duration": 0.35 + 0.05 * i,
                "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}
        flyers.append(_bee("Swarm Bee %d" % i, start, [loop], size=2.0))
    swarm = {"id": "swarm", "name": "Swarm", "position": [sx, sy, sz], "active": False, "children": [cloud, gold] + flyers}
    sting = kit.fading_hazard("Stings", [sx, sy, sz], [2.4, 2.2, 1.4], [0.93, 0.33, 0.42, 1], break_after=0.6, push=2.0,
                              sound_clip="swarm", sound_volume=0.8)
    sting["components"][-1]["loop"] = False
    sting.update({"id": "swarmvolume", "active": False})
    sting["components"] += [clips.timeline("SwarmComes", 0.4, events=[[0.0, "CameraShake"]]), {"type": "CamShakeOnEnable"}]
    return [tree, hive], rope, [swarm, sting]


def crocodile(pos, leap_to, oid="croc"):
    """A crocodile lying in its pond at `pos`, facing left. Its mover (off until the snap) carries it
    up to `leap_to` as it rears and opens its jaws ("BiteHigh"); the jaws' volume breaks the doll it
    reaches, with a splash, the snap of the jaws and the camera's jolt; then it drops back."""
    x, y, z = pos
    clips.timeline("CrocIdle", 2.0, tracks=[{"path": "Jaw", "rotation": [[0.0, [0, 0, 0]], [1.0, [0, 0, 4]], [2.0, [0, 0, 0]]]}],
                   wrap="loop")
    clips.timeline("CrocBite", 0.9, tracks=[
        {"path": "Body", "rotation": [[0.0, [0, 0, 0]], [0.3, [0, 0, 22]], [0.7, [0, 0, 18]], [0.9, [0, 0, 0]]]},
        {"path": "Jaw", "rotation": [[0.0, [0, 0, 0]], [0.25, [0, 0, -45]], [0.5, [0, 0, -45]], [0.58, [0, 0, 0]]]}],
        active={"Splash": [[0.0, True]]}, events=[[0.5, "CameraShake"]])
    target = {"id": oid + "target", "name": "Leap Target", "position": list(leap_to)}
    jaws = kit.fading_hazard("Jaws", [0.75, 0.35, 0], [1.1, 0.9, 1.0], [0.85, 0.1, 0.1, 1], break_after=0.3, push=3.0,
                             sound_clip="croc_snap", sound_volume=0.0)
    jaws["components"].pop()  # the snap sounds from the splash, when the jaws close
    splash = embers("Splash", [0.4, 0.1, 0], "#dff4f0", burst=60)
    splash.pop("id")
    splash.update({"active": False})
    splash["components"].append(sound("croc_snap", 0.9, loop=False))
    croc = {"id": oid, "name": "Crocodile", "position": [x, y, z], "rotation": [0, 180, 0], "components": [
        {"type": "Animator", "states": [{"name": "Idle", "clip": "CrocIdle", "loop": True}, {"name": "BiteHigh", "clip": "CrocBite"}],
         "defaultState": "Idle"},
        {"type": "Rigidbody", "mass": 150, "useGravity": False, "constraints": 120},
        {"type": "BoxCollider", "enabled": False, "center": [0, 0.25, 0], "size": [2.0, 0.45, 0.7]},
        {"type": "MovetoTargetGeneric", "enabled": False, "target": "@" + target["id"], "timeToLerp": 0.8},
        {"type": "CamShakeOnEnable"}],
        "children": [props.part("Body", [0, 0, 0], "crocodile", "CrocBody"),
                     props.part("Jaw", [0.45, 0.24, 0], "crocodile", "CrocJaw"), jaws, splash]}
    pond = props.sounding(props.part("Pond", [x - 0.3, 0, z], "crocodile", "Pond"), "swamp", 0.3)
    pond["scale"] = [0.8, 1, 0.8]
    return croc, target, pond


def bull(start, run, post_at, held_at, part="Spine1"):
    """A bull pawing at `start`, facing right, and the post at `post_at` the doll is tied to by
    `part` (at `held_at`): the post carries the tether and BullController. A second after the rope
    snaps the bull charges `run` metres to the right ("Run", its legs galloping, dust flying, the
    stampede and the camera's jolt); its horns' volume breaks the doll it runs into; at the end of
    its run it stands ("Idle")."""
    clips.timeline("BullBreathes", 2.4, tracks=[{"path": "Body", "scale": [[0.0, [1, 1, 1]], [1.2, [1.0, 1.03, 1.03]],
                                                                          [2.4, [1, 1, 1]]]}], wrap="loop")
    clips.timeline("BullRuns", 0.4, tracks=[
        {"path": "Body", "position": [[0.0, [0, 0, 0]], [0.2, [0, 0.09, 0]], [0.4, [0, 0, 0]]]},
        {"path": "Legs", "rotation": [[0.0, [0, 0, -9]], [0.2, [0, 0, 9]], [0.4, [0, 0, -9]]]}],
        active={"Hoof Dust": [[0.0, True]]}, wrap="loop")
    dust = embers("Hoof Dust", [-0.4, 0.1, 0], "#cdb795")
    dust.pop("id")
    dust["active"] = False
    dust["components"][0].update({"rateOverTime": 40, "startSpeed": 1.0, "startSize": 0.25, "endSize": 1.2,
                                  "boxSize": [1.4, 0.1, 0.6], "startLifetime": 0.9, "gravityModifier": -0.05})
    dust["components"] += [clips.timeline("StampedeStarts", 0.3, events=[[0.0, "CameraShake"]]), {"type": "CamShakeOnEnable"},
                           sound("stampede", 0.9, loop=False)]
    horns = kit.fading_hazard("Horns", [1.15, 1.0, 0], [0.8, 1.6, 1.0], [0.85, 0.1, 0.1, 1], break_after=0.15, push=4.0,
                              sound_clip="bull_snort", sound_volume=0.0)
    horns["components"].pop()
    the_bull = props.sounding({"id": "bull", "name": "Bull", "position": list(start), "components": [
        {"type": "Tween", "kind": "Move", "to": [run, 0, 0], "relative": True, "duration": 0.9, "ease": "InQuad",
         "autoPlay": False, "onComplete": "BullIdle", "onCompleteTarget": "@bullpost"},
        {"type": "Animator", "states": [{"name": "Idle", "clip": "BullBreathes", "loop": True},
                                        {"name": "Run", "clip": "BullRuns", "loop": True}],
         "transitions": [{"from": "any", "to": "Idle", "trigger": "Idle", "blendTime": 0.2}], "defaultState": "Idle"}],
        "children": [props.part("Body", [0, 0, 0], "bull", "BullBody"), props.part("Legs", [0, 0, 0], "bull", "BullLegs"),
                     dust, horns]}, "bull_snort", 0.4)
    post = kit.grounded(props.part("Tie Post", post_at, "bull", "TiePost", oid="bullpost", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - post_at[i] for i in range(3)]),
        {"type": "BullController", "bull": {"ref": "bull", "component": "Tween"}}]), 0.3, 0.3)
    return the_bull, post


def spike_walls(left_x, right_x, meet_x, post_at, held_at, part="Spine1"):
    """Two walls of spikes at `left_x` and `right_x`, facing each other, and the post at `post_at`
    the doll is tied to by `part` (at `held_at`): the post carries the tether, a second joint that
    holds it where it stands, and WallsController. When the rope snaps both walls slam together,
    their spikes meeting round `meet_x` (their tweens), the spikes' volume breaks the doll caught
    between them, a slam and dust go off, and the camera jolts."""
    gap = 0.45 + 0.4  # a wall's half thickness and its spikes
    slam = {"name": "Slam", "id": "wallslam", "position": [meet_x, 1.2, 0], "active": False, "components": [
        sound("thud", 1.0, loop=False)], "children": [
        {"name": "Slam Dust", "position": [0, -1.1, 0], "rotation": [-90, 0, 0], "components": [
            {"type": "ParticleSystem", "shape": "Box", "boxSize": [1.2, 0.1, 1.0], "startLifetime": 1.2, "startSpeed": 2.5,
             "startSize": 0.3, "sizeVariation": 0.5, "endSize": 1.6, "startColor": "#b8b3a8", "colorOverLifetime": kit.FADE,
             "blendMode": "Alpha", "sprite": "Soft", "gravityModifier": -0.05, "rateOverTime": 0, "loop": False,
             "duration": 1.2, "bursts": [{"time": 0, "count": 40}], "playOnAwake": True}]}]}

    def wall(name, x, turn, to):
        spikes = kit.fading_hazard(name + " Spikes", [0.65, 1.3, 0], [0.45, 2.4, 1.2], [0.85, 0.1, 0.1, 1], break_after=0.1,
                                   push=3.0, extra_objects=["wallslam"], sound_clip="fire", sound_volume=0.0)
        spikes["components"].pop()
        return {"id": name.lower().replace(" ", ""), "name": name, "position": [x, 0, 0], "rotation": [0, turn, 0],
                "components": [{"type": "Tween", "kind": "Move", "to": [to, 0, 0], "relative": True, "duration": 0.35,
                                "ease": "InQuad", "autoPlay": False, "onComplete": "CameraShake"},
                               {"type": "CamShakeOnEnable"}],
                "children": [props.part(name + " Stones", [0, 0, 0], "spike_walls", "SpikeWall"), spikes,
                             props.solid(name + " Block", [0, 1.3, 0], [0.45, 2.6, 1.3])]}

    left = wall("Left Wall", left_x, 0, round(meet_x - gap - left_x, 3))
    right = wall("Right Wall", right_x, 180, round(meet_x + gap - right_x, 3))
    post = kit.grounded(props.part("Tie Post", post_at, "bull", "TiePost", oid="wallpost", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - post_at[i] for i in range(3)]),
        {"type": "FixedJoint"},
        {"type": "WallsController", "wallRight": {"ref": "wallpost", "component": "FixedJoint", "index": 0},
         "wallLeft": {"ref": "wallpost", "component": "FixedJoint", "index": 1},
         "breakRightWall": {"ref": "rightwall", "component": "Tween"},
         "breakLeftWall": {"ref": "leftwall", "component": "Tween"}, "hand": "@hand"}]), 0.3, 0.3)
    torches = [props.sounding(props.part("Torch %d" % i, [x, 2.4, 3.65], "spike_walls", "Torch",
                                         components=[props.flicker("WallTorchFlicker", 0.3, 3.0)]), "fire", 0.2 if i == 0 else 0.12)
               for i, x in enumerate((-1.2, 2.6))]
    return [left, right, post], slam, torches


def hourglass(pos, held_at, flood_at, part="Spine1"):
    """A giant hourglass at `pos`, a rope from its frame to the doll's `part` (at `held_at`): the
    hourglass carries the tether and HourGlassController. When the rope snaps its clip starts: the
    glass trembles, sand sprays out of it, the sand floods the floor round `flood_at` (the clip's
    BreakRagdoll switches the flood's volume on, which buries the doll and breaks it) and
    AnimationEnd stops the spray."""
    x, y, z = pos
    fx = flood_at - x
    clips.timeline("HourGlassRuns", 1.6, tracks=[
        {"path": "Glass", "rotation": [[0.0, [0, 0, 0]], [0.1, [0, 0, 3]], [0.2, [0, 0, -3]], [0.3, [0, 0, 2]],
                                       [0.4, [0, 0, -2]], [0.5, [0, 0, 0]]]}],
        active={"Sand Pile": [[0.0, False], [0.6, True]]}, events=[[0.6, "BreakRagdoll"], [0.65, "CameraShake"],
                                                                  [1.6, "AnimationEnd"]])
    spray = embers("Sand Spray", [0.3, 1.2, 0], "#e8c77a")
    spray.pop("id")
    spray.update({"id": "sandspray", "active": False, "rotation": [0, 0, -60]})
    spray["components"][0].update({"shape": "Sphere", "radius": 0.1, "rateOverTime": 120, "startSpeed": 4.0,
                                   "startSize": 0.09, "endSize": 0.05, "startLifetime": 0.8, "gravityModifier": 1.0,
                                   "sprite": "Disc"})
    spray["components"].append(sound("sand_pour", 0.8, loop=False))
    flood = kit.fading_hazard("Sand Flood", [fx, 0.7, 0], [2.6, 1.4, 1.2], [0.78, 0.62, 0.35, 1], break_after=0.4, push=1.5,
                              sound_clip="clock_tick", sound_volume=0.0)
    flood["components"].pop()
    flood.update({"id": "sandflood", "active": False})
    pile = props.part("Sand Pile", [fx, 0, 0], "hourglass", "SandPile")
    pile["active"] = False
    glass = props.sounding(kit.grounded({"id": "hourglass", "name": "Hourglass", "position": [x, y, z], "components": [
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - pos[i] for i in range(3)]),
        {"type": "Animator", "enabled": False, "states": [{"name": "Run", "clip": "HourGlassRuns"}]},
        {"type": "HourGlassController", "hourGlass": {"ref": "hourglass", "component": "Animator"},
         "sandParticles": "@sandspray", "trigger": "@sandflood"},
        {"type": "CamShakeOnEnable"}],
        "children": [props.part("Glass", [0, 0, 0], "hourglass", "HourGlass"), spray, flood, pile]}, 0.7, 0.3),
        "clock_tick", 0.35)
    rope = props.part("Hourglass Rope", [x + 0.55, 1.9, 0], "vault", "Rope")
    rope["scale"] = [1, 0.65, 1]
    glass["components"].append(snapping(rope, "hourglassrope"))
    return glass, rope
