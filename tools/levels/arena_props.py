"""Props of the star, pool-table, wrestling-ring and window-cleaner levels: the prop that holds the
doll's tether, and the hazard its snap sets off."""
import math

import clips
import kit
import props
from kit import embers, sound


def rope_between(name, top, bottom):
    """A rope drawn from `top` down to `bottom` (world points), leaning as the two lie."""
    length = round(math.dist(top[:2], bottom[:2]), 3)
    lean = round(-math.degrees(math.atan2(top[0] - bottom[0], top[1] - bottom[1])), 2)
    rope = props.part(name, top, "vault", "Rope", rot=[0, 0, lean])
    rope["scale"] = [1, length, 1]
    return rope


def impact(name, oid, pos, colour, clip, volume=0.9, count=50, glow=False, shake=True):
    """A one-shot effect off until a hazard's volume switches it on: a burst, its sound and the camera's jolt."""
    burst = embers(name + " Burst", [0, 0, 0], colour, burst=count, glow=glow, sprite="Soft" if glow else "Disc")
    burst.pop("id")
    comps = [sound(clip, volume, loop=False)]
    if shake:
        comps += [clips.timeline(name.replace(" ", "") + "Jolt", 0.3, events=[[0.0, "CameraShake"]]),
                  {"type": "CamShakeOnEnable"}]
    return {"id": oid, "name": name, "position": list(pos), "active": False, "components": comps, "children": [burst]}


def side_hint(lv, spot, side=1):
    """Moves the level's hint to point at the doll's hips from the side the pull goes, clear of the
    prop hanging over the doll's head."""
    next(o for o in lv.objects if o.get("id") == "hand")["position"] = [spot[0] + 0.35 * side, spot[1] + 0.95, 0]


# --- window cleaner ---------------------------------------------------------------------------

def window_cleaner(floor_at, held_at, sway=0.06, part="Spine1"):
    """A window cleaner's cradle hanging on the face of a tower block, its floor's middle at
    `floor_at`; the cleaner scrubs a window in it and the doll stands beside him, its `part` (at
    `held_at`) on a safety line from the cradle's top beam. The cradle creeps along the wall (a slow
    tween); the safety line's hook carries the tether and WindowCleaner, and when the line snaps the
    cradle stops where it is and the doll drops to the pavement far below."""
    fx, fy, fz = floor_at
    clips.timeline("CleanerScrubs", 1.6, tracks=[{"path": "", "rotation": [
        [0.0, [0, 0, 0]], [0.4, [0, 0, 28]], [0.8, [0, 0, 0]], [1.2, [0, 0, -22]], [1.6, [0, 0, 0]]]}], wrap="loop")
    hook = [0.35, 2.3, 0.0]
    hook_world = [fx + hook[0], fy + hook[1], fz + hook[2]]
    cleaner = props.sounding(props.part("Window Cleaner", [-0.6, 0.1, 0.05], "window_cleaner", "Cleaner", children=[
        props.part("Squeegee", [-0.2, 1.25, 0.05], "window_cleaner", "Squeegee",
                   components=[{"type": "Animation", "clip": "CleanerScrubs"}])]), "squeegee", 0.35)
    safety = {"id": "safetyhook", "name": "Safety Hook", "position": hook, "components": [
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - hook_world[i] for i in range(3)]),
        {"type": "WindowCleaner", "hand": "@hand"}]}
    # The cradle and its cleaner are the hazard the framing check keeps in view; the cables run on
    # up out of the picture.
    cradle = {"id": "cradle", "name": "Cradle", "position": list(floor_at), "components": [
        {"type": "Tween", "kind": "LocalMove", "to": [sway, 0, 0], "relative": True, "duration": 3.0, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}],
        "children": [kit.as_hazard(props.part("Cradle Body", [0, 0, 0], "window_cleaner", "Cradle")),
                     props.solid("Cradle Floor", [0, 0.05, 0], [2.4, 0.1, 0.7]),
                     props.solid("Cradle Back", [0, 0.6, 0.33], [2.4, 1.1, 0.06]),
                     kit.as_hazard(cleaner), safety,
                     props.part("Cradle Cables", [0, 0, 0], "window_cleaner", "CradleCables")]}
    rope = rope_between("Safety Line", hook_world, held_at)
    return cradle, rope


# --- shooting star ----------------------------------------------------------------------------

def shooting_star(hang, held_at, dive_to, part="Spine1"):
    """A plump star with its comet tail hanging low in the night sky at `hang`, twinkling, a string
    from it to the doll's `part` (at `held_at`): the star carries the tether and
    ShootingStarController. When a pull harder than the tether holds snaps the string, the star
    stops twinkling, swells and shoots down to `dive_to` (its flight's tween) trailing sparkles; its
    volume burns the doll it reaches gold-black and breaks it, with a sparkling boom and the
    camera's jolt."""
    glint = embers("Star Sparkles", [0, 0, 0], "#fff2a0", glow=True)
    glint.pop("id")
    glint["components"][0].update({"shape": "Sphere", "radius": 0.45, "rateOverTime": 30, "startSpeed": 0.25,
                                   "startSize": 0.1, "endSize": 0.2, "startLifetime": 0.9, "gravityModifier": 0.0,
                                   "simulationSpace": "World"})
    crash = impact("Star Crash", "starcrash", [0, 0, 0], "#ffe27a", "star_crash", glow=True, count=70)
    burn = kit.fading_hazard("Star Burn", [0, 0, 0], [1.5, 1.5, 1.2], [0.2, 0.16, 0.1, 1], break_after=0.15, push=3.0,
                             extra_objects=["starcrash"], sound_clip="star_crash", sound_volume=0.0)
    burn["components"].pop()
    tail = props.part("Star Tail", [0, 0, 0.05], "shooting_star", "StarTail")
    tail["scale"] = [0.75, 0.75, 0.75]
    star = props.sounding({"id": "star", "name": "Star", "position": [0, 0, 0], "components": [
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - hang[i] for i in range(3)]),
        # The twinkle swells the star's face a little and back; it moves nothing the string holds.
        {"type": "Tween", "kind": "Scale", "target": "@starface", "to": [1.08, 1.08, 1.08], "duration": 0.6,
         "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"},
        {"type": "ShootingStarController", "shootingStar": {"ref": "star", "component": "FixedJoint"},
         "breakStar": {"ref": "starflight", "component": "Tween"}, "hand": "@hand"}],
        "children": [props.part("Star Face", [0, 0, 0], "shooting_star", "Star", oid="starface"),
                     tail, glint, burn, crash,
                     rope_between("Star String", [0, 0, 0], [held_at[i] - hang[i] for i in range(3)])]},
        "star_chime", 0.35)
    flight = {"id": "starflight", "name": "Star Flight", "position": list(hang), "components": [
        {"type": "Tween", "kind": "Move", "to": list(dive_to), "duration": 0.7, "ease": "InQuad", "autoPlay": False}],
        "children": [star]}
    return flight


# --- pool table -------------------------------------------------------------------------------

POOL_TOP = 0.92  # the cloth's top
POOL_BALL = 0.3


def pool_table(pos, cue_ball_x, roll, rack_x, lamp_at, held_at, part="Spine1"):
    """A giant pool table at `pos` (its cloth POOL_TOP up), the cue aimed over the left cushion at
    the cue ball (at `cue_ball_x`), three balls racked from `rack_x`, and the
    green lamp hanging at `lamp_at` over the doll, a cord from it to the doll's `part` (at
    `held_at`): the lamp carries the tether and PoolBallController. When the cord snaps the cue is
    held where it lies and the cue ball shoots `roll` metres to the right (its tween), its volume
    breaking the doll in its way with a clack of balls and the camera's jolt; as it stops against
    the rack its tween calls HitBalls and the balls are let loose."""
    x0, y0, z0 = pos
    y = POOL_TOP + POOL_BALL
    clack = impact("Pool Clack", "poolclack", [0, 0, 0], "#fbf8f0", "pool_clack", count=30)
    hit = kit.fading_hazard("Cue Ball Hit", [0, 0.6, 0], [1.2, 2.4, 1.0], [0.85, 0.1, 0.1, 1], break_after=0.1, push=3.5,
                            extra_objects=["poolclack"], sound_clip="pool_clack", sound_volume=0.0)
    hit["components"].pop()
    cue_ball = props.part("Cue Ball", [cue_ball_x, y, z0], "pool_table", "CueBall", oid="cueball", tag="breaker", components=[
        {"type": "Rigidbody", "isKinematic": True}, {"type": "SphereCollider", "radius": POOL_BALL},
        {"type": "Tween", "kind": "Move", "to": [roll, 0, 0], "relative": True, "duration": 0.45, "ease": "OutQuad",
         "autoPlay": False, "onComplete": "HitBalls", "onCompleteTarget": "@poollamp"}], children=[hit, clack])
    d = 2 * POOL_BALL * 0.87
    racked = [("Red Ball", "BallRed", rack_x, z0), ("Yellow Ball", "BallYellow", rack_x + d, z0 - 0.31),
              ("Blue Ball", "BallBlue", rack_x + d, z0 + 0.31)]
    balls = [props.part(name, [x, y, z], "pool_table", node, oid=node.lower(), components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 4.0}, {"type": "SphereCollider", "radius": POOL_BALL}])
        for name, node, x, z in racked]
    # The cue lies over the left cushion, its tip just short of the cue ball.
    tip = cue_ball_x - POOL_BALL - 0.06
    lean = 4.0
    cue = props.part("Cue", [tip - 0.9, POOL_TOP + 0.09, z0], "pool_table", "Cue", oid="cue", rot=[0, 0, -lean], components=[
        {"type": "Rigidbody", "mass": 3.0}, {"type": "CapsuleCollider", "radius": 0.08, "height": 2.4, "direction": 0}])
    cue["scale"] = [0.75, 0.75, 0.75]
    cushions = [props.solid("Table Bed", [0, POOL_TOP / 2, 0], [5.6, POOL_TOP, 1.8]),
                props.solid("Left Cushion", [-2.69, POOL_TOP + 0.07, 0], [0.22, 0.14, 1.8]),
                props.solid("Right Cushion", [2.69, POOL_TOP + 0.07, 0], [0.22, 0.14, 1.8]),
                props.solid("Back Cushion", [0, POOL_TOP + 0.07, 0.79], [5.6, 0.14, 0.22]),
                props.solid("Front Cushion", [0, POOL_TOP + 0.07, -0.79], [5.6, 0.14, 0.22])]
    table = kit.grounded(props.part("Pool Table", pos, "pool_table", "PoolTable", children=cushions), 1.6, 0.3)
    lamp = props.sounding(props.part("Pool Lamp", lamp_at, "pool_table", "PoolLamp", oid="poollamp", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=[held_at[i] - lamp_at[i] for i in range(3)]),
        {"type": "PoolBallController", "cueBall": {"ref": "cueball", "component": "Tween"},
         "stick": {"ref": "cue", "component": "Rigidbody"},
         "balls": [{"ref": node.lower(), "component": "Rigidbody"} for _, node, _, _ in racked]}]), "lamp_hum", 0.25)
    cord = rope_between("Lamp Cord", lamp_at, held_at)
    return [table, cue_ball, cue] + balls, lamp, cord


# --- wrestling ring ---------------------------------------------------------------------------

RING_TOP = 0.8  # the canvas


def wrestling_ring(pos, wrestler_x, land_x, post_at, held_at, part="Spine1"):
    """A wrestling ring at `pos` (its canvas RING_TOP up) with the masked wrestler flexing on it at
    `wrestler_x`, and the corner post at `post_at` that the doll is roped to by its `part` (at
    `held_at`): the post carries the tether, its own body and box, and WrestlingController. When
    the rope snaps the wrestler plays "PlayerWrestlingJump": he crouches, leaps high and
    comes down flat on his belly at `land_x`, his volume breaking the doll he lands on with a slam,
    the crowd's roar and the camera's jolt. The crowd murmurs from the start."""
    x0, y0, z0 = pos
    clips.timeline("WrestlerFlexes", 1.2, tracks=[
        {"path": "Body", "position": [[0.0, [0, 0, 0]], [0.3, [0, 0.06, 0]], [0.6, [0, 0, 0]], [0.9, [0, 0.06, 0]],
                                      [1.2, [0, 0, 0]]],
         "scale": [[0.0, [1, 1, 1]], [0.3, [1.05, 0.97, 1.0]], [0.6, [1, 1, 1]], [0.9, [1.05, 0.97, 1.0]],
                   [1.2, [1, 1, 1]]]}], wrap="loop")
    # He turns flat about his boots, so they come down a body's half length short of `land_x`.
    dx = land_x - 0.95 - wrestler_x
    clips.timeline("WrestlerSplash", 1.1, tracks=[
        {"path": "Body",
         "position": [[0.0, [0, 0, 0]], [0.2, [0, -0.15, 0]], [0.4, [dx * 0.3, 1.6, 0]], [0.6, [dx * 0.6, 2.0, 0]],
                      [0.8, [dx * 0.88, 1.0, 0]], [0.9, [dx, 0.35, 0]], [1.1, [dx, 0.3, 0]]],
         "rotation": [[0.0, [0, 0, 0]], [0.2, [0, 0, 0]], [0.5, [0, 0, -40]], [0.8, [0, 0, -85]], [0.9, [0, 0, -90]],
                      [1.1, [0, 0, -90]]],
         "scale": [[0.0, [1, 1, 1]], [0.2, [1.1, 0.85, 1.0]], [0.35, [0.95, 1.08, 1.0]], [0.6, [1, 1, 1]],
                   [1.1, [1, 1, 1]]]}])
    slam = impact("Ring Slam", "ringslam", [0, 0.4, 0], "#f1ece0", "ring_slam", count=40)
    splash = kit.fading_hazard("Splash", [0, 0.95, 0], [1.3, 1.9, 1.0], [0.85, 0.1, 0.1, 1], break_after=0.15, push=3.0,
                               extra_objects=["ringslam"], sound_clip="ring_slam", sound_volume=0.0)
    splash["components"].pop()
    wrestler = {"id": "wrestler", "name": "Wrestler", "position": [wrestler_x, y0 + RING_TOP, z0 - 0.2], "components": [
        clips.states("Idle", ("Idle", "WrestlerFlexes", True), ("PlayerWrestlingJump", "WrestlerSplash", False))],
        "children": [props.part("Body", [0, 0, 0], "wrestling", "Wrestler", children=[splash]), slam]}
    ring = props.sounding(kit.grounded(props.part("Ring", pos, "wrestling", "Ring", children=[
        props.solid("Ring Floor", [0, RING_TOP / 2, 0], [5.6, RING_TOP, 2.4])]), 2.0, 0.3), "crowd", 0.3)
    post = props.part("Ring Post", post_at, "wrestling", "CornerPad", oid="ringpost", components=[
        {"type": "Rigidbody", "isKinematic": True}, {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [0.3, 1.4, 0.3]},
        kit.tether_joint(part, anchor=[held_at[i] - post_at[i] for i in range(3)]),
        {"type": "WrestlingController", "player": {"ref": "wrestler", "component": "Animator"}, "hand": "@hand"}])
    pad = [post_at[0] - 0.05, held_at[1], held_at[2]]
    rope = props.part("Ring Rope", pad, "vault", "Rope", rot=[0, 0, 90])
    rope["scale"] = [1, round(pad[0] - held_at[0], 3), 1]
    return [ring, wrestler, post], rope
