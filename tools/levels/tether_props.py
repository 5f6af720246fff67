"""Props of the joint-break levels: the doll's tether and the hazards a snap sets off."""
import clips
import kit
import props
from kit import embers, sound


def hanging_rope(top, knot, components=(), oid="knot", part="Spine1"):
    """A rope hanging from a pulley at `top` down to its knot at `knot`, where it holds the doll by
    `part`: the knot's body carries the tether and the hazard that its snap sets off."""
    length = round(top[1] - knot[1], 3)
    rope = props.part("Rope", [top[0], top[1], top[2]], "vault", "Rope")
    rope["scale"] = [1, length, 1]
    knot_obj = {"id": oid, "name": "Rope Knot", "position": list(knot), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint(part)] + list(components)}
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
