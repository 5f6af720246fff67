"""Props of the household joint-break levels: the delivery boy's parcels, the basketball hoop, the
big baby's crib and the piano on the crane. Each builder returns the objects of its prop placed
where the level says, with the doll's tether on the prop that sets the hazard off."""
import math

import clips
import kit
import props
import tether_props
from kit import embers, sound

PIANO_CASE_TOP = 0.34
PIANO_RING = 1.1
CRANE_HOOK = 4.33  # the crane's hook, as its model hangs it (tools/art/piano.py)
CRANE_REACH = 2.4


def piano_on_crane(x, held_at, part="Spine1"):
    """A grand piano slung from a crane's hook over the doll, which hangs by `part` (at `held_at`)
    from a rope tied under the piano: the rope's knot carries the tether and PianoController. When
    it snaps the piano (`pianoStic`) is let go and comes down on the doll, jangling as it falls;
    it is a heavy "breaker", and its blow breaks the doll it lands on."""
    hook = [x, CRANE_HOOK, 0.1]
    case_at = [x - 0.05, CRANE_HOOK - 0.08 - PIANO_RING, 0.1]
    crane = props.part("Crane", [x - CRANE_REACH, 0, 0.1], "piano", "Crane")
    crane = kit.grounded(crane, 0.5, 0.3)
    crane["children"].append(props.solid("Crane Mast", [0, 2.9, 0], [0.5, 5.8, 0.5]))
    hook_block = props.sounding(props.part("Crane Hook", hook, "piano", "CraneHook"), "crane_creak", 0.3)
    fall = sound("piano_fall", 0.9, loop=False, play_on_awake=False)
    piano = props.part("Grand Piano", case_at, "piano", "GrandPiano", oid="piano", tag="breaker", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 250},
        fall, {"type": "SpeedBasedSoundEffect", "audioSource": {"ref": "piano", "component": "AudioSource"},
               "speedToPitchMultiplier": 0.02, "maxPitch": 1.2, "minSpeedThreshold": 1.0}],
        children=[props.solid("Piano Case", [0.05, PIANO_CASE_TOP / 2, 0], [2.3, PIANO_CASE_TOP, 1.3], tag="breaker"),
                  props.solid("Piano Legs", [0.1, -0.22, 0], [1.9, 0.44, 1.0], tag="breaker")])
    top = [x, case_at[1] - 0.02, 0]
    rope = props.part("Piano Rope", top, "vault", "Rope")
    rope["scale"] = [1, round(top[1] - held_at[1], 3), 1]
    knot = {"id": "pianoknot", "name": "Piano Rope Knot", "position": list(held_at), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint(part),
        {"type": "PianoController", "pianoStic": {"ref": "piano", "component": "Rigidbody"}},
        tether_props.snapping(rope, "pianorope", fast_to="piano")]}
    return piano, [crane, hook_block], rope, knot


CRIB_HANDLE = (1.04, 1.2, -0.45)  # the pull handle on the crib's right-hand front post (tools/art/crib.py)
CRIB_MATTRESS = 0.58


def crib_and_baby(pos, held_at, land_at, part="Spine1"):
    """A crib at `pos` with a giant baby sitting up in it, babbling and rocking ("Idle"), and a rope
    from the crib's pull handle to the doll's `part` (at `held_at`): its knot carries the tether
    and CribHandleController. When it snaps the baby plays "BabyWrestlingJump": it crouches,
    leaps out over the rail with a gleeful squeal and belly-flops on the floor round `land_at`
    (x), its body's volume breaking the doll in its way, with a thud, dust and the camera's jolt."""
    x, y, z = pos
    crib = kit.grounded(props.part("Crib", pos, "crib", "Crib"), 1.0, 0.3)
    crib["children"].append(props.solid("Crib Box", [0, 0.65, 0], [1.9, 1.3, 0.95]))
    # It lands on its side, head to the right: its belly, 0.85 m up from its seat, comes down on `land_at`.
    dx = round(land_at - 0.85 - x, 3)
    clips.timeline("BabyRocks", 1.6, tracks=[{"path": "Body", "rotation": [[0.0, [0, 0, 0]], [0.4, [0, 0, 5]], [0.8, [0, 0, 0]],
                                                                           [1.2, [0, 0, -5]], [1.6, [0, 0, 0]]],
                                               "position": [[0.0, [0, 0, 0]], [0.4, [0, 0.05, 0]], [0.8, [0, 0, 0]],
                                                            [1.2, [0, 0.05, 0]], [1.6, [0, 0, 0]]]}], wrap="loop")
    clips.timeline("BabyJump", 1.1, tracks=[
        {"path": "Body", "position": [[0.0, [0, 0, 0]], [0.2, [0, -0.12, 0]], [0.45, [round(dx * 0.35, 3), 1.3, -0.2]],
                                      [0.65, [round(dx * 0.7, 3), 1.1, -0.4]], [0.85, [dx, -0.4, -z]], [1.1, [dx, -0.4, -z]]],
         "rotation": [[0.0, [0, 0, 0]], [0.2, [0, 0, 8]], [0.45, [0, 0, -30]], [0.85, [0, 0, -88]], [1.1, [0, 0, -88]]]}],
        active={"Baby Squeal": [[0.0, False], [0.3, True]], "Slam Dust": [[0.0, False], [0.85, True]]},
        events=[[0.85, "CameraShake"]])
    squeal = {"name": "Baby Squeal", "active": False, "components": [sound("baby_slam", 0.9, loop=False)]}
    dust = embers("Slam Dust", [dx + 0.85, 0.1, -z], "#e8dcc8", burst=50)
    dust.pop("id")
    dust["active"] = False
    body = kit.fading_hazard("Baby Belly", [0, 0.85, 0], [1.2, 1.7, 1.0], [0.85, 0.1, 0.1, 1], break_after=0.2, push=3.0,
                             sound_clip="baby_slam", sound_volume=0.0)
    body["components"].pop()
    baby = props.sounding({"id": "baby", "name": "Baby", "position": [x, y + CRIB_MATTRESS, z], "components": [
        {"type": "Animator", "states": [{"name": "Idle", "clip": "BabyRocks", "loop": True},
                                        {"name": "BabyWrestlingJump", "clip": "BabyJump"}], "defaultState": "Idle"},
        {"type": "CamShakeOnEnable"}],
        "children": [props.part("Body", [0, 0, 0], "crib", "Baby", children=[body]), squeal, dust]}, "baby_giggle", 0.35)
    handle = [x + CRIB_HANDLE[0], y + CRIB_HANDLE[1], z + CRIB_HANDLE[2]]
    d = [held_at[0] - handle[0], held_at[1] - handle[1]]
    rope = props.part("Crib Rope", handle, "vault", "Rope", rot=[0, 0, round(math.degrees(math.atan2(d[0], -d[1])), 2)])
    rope["scale"] = [1, round(math.hypot(*d), 3), 1]
    crib["id"] = "crib"
    knot = {"id": "cribknot", "name": "Crib Rope Knot", "position": list(held_at), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint(part),
        {"type": "CribHandleController", "baby": {"ref": "baby", "component": "Animator"}},
        tether_props.snapping(rope, "cribrope", fast_to="crib")]}
    return [crib, baby], rope, knot


HOOP_RIM = (1.0, 3.0, -0.35)  # the rim's centre from the hoop's base (tools/art/basketball.py)
HOOP_RIM_RADIUS = 0.3


def basketball_hoop(pos, held_at, part="Spine1"):
    """A basketball hoop on its stand at `pos`, the doll hanging from its rim by a cord of the net
    tied round its `part` (at `held_at`): the cord's knot carries the tether and
    BasketBallController, which takes the hint away when it snaps; the court is hard, and slams
    the doll to pieces."""
    x, y, z = pos
    hoop = kit.grounded(props.part("Hoop", pos, "basketball", "Hoop"), 0.6, 0.35)
    hoop["children"] += [props.solid("Hoop Post", [0, 1.8, 0.2], [0.3, 3.6, 0.3]),
                         props.solid("Backboard", [HOOP_RIM[0], HOOP_RIM[1] + 0.35, 0.08], [1.5, 1.0, 0.1])]
    top = [held_at[0], y + HOOP_RIM[1], held_at[2]]
    rope = props.part("Net Cord", top, "vault", "Rope")
    rope["scale"] = [1, round(top[1] - held_at[1], 3), 1]
    hoop["id"] = "hoop"
    knot = {"id": "netknot", "name": "Net Cord Knot", "position": list(held_at), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint(part),
        {"type": "BasketBallController", "hand": "@hand"},
        tether_props.snapping(rope, "netcord", fast_to="hoop")]}
    return hoop, rope, knot


def bouncing_ball(pos, height=0.8):
    """A basketball dribbling by itself on the court at `pos`, bouncing twice a second."""
    ball = props.part("Basketball", [pos[0], pos[1] + 0.12, pos[2]], "basketball", "Basketball", components=[
        {"type": "Tween", "kind": "LocalMove", "to": [0, height, 0], "relative": True, "duration": 0.25, "ease": "OutQuad",
         "loops": -1, "loopType": "Yoyo"}])
    ball["scale"] = [1.3, 1.3, 1.3]
    return kit.grounded(props.sounding(ball, "dribble", 0.35), 0.2, 0.3)


PARCELS = {"Parcel": (0.6, 0.5, 0.5), "ParcelLong": (0.9, 0.35, 0.45)}  # their sizes (tools/art/delivery.py)


def delivery_boy(pos, tower, held_at, part="Spine1"):
    """The delivery boy at `pos`, his arms up under a leaning tower of parcels: `tower` lists each
    parcel's node and the x of its centre, from the one in his hands up, each set on the one
    below. A strap from the tower runs down to the doll's `part` (at `held_at`); its knot carries
    the tether and DeliveryBoyController. When it snaps the parcels over his hands are let go
    (`boxes`): the tower topples and comes down, creaking and thumping, and each parcel is a
    "breaker" whose blow breaks the doll."""
    x, y, z = pos
    sway = {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 3], "relative": True, "duration": 0.9, "ease": "InOutSine",
            "loops": -1, "loopType": "Yoyo"}
    boy = kit.grounded({"name": "Delivery Boy", "position": list(pos), "children": [
        props.part("Delivery Boy Body", [0, 0, 0], "delivery", "DeliveryBoy", components=[sway]),
        props.solid("Delivery Boy Box", [0, 0.95, 0], [0.6, 1.9, 0.4])]}, 0.4, 0.35)
    parcels, ids = [], []
    top = y + 2.02
    for i, (node, px) in enumerate(tower):
        w, h, d = PARCELS[node]
        centre = [px, round(top + h / 2, 3), z]
        top += h
        oid = "parcel%d" % i
        comps = [{"type": "Rigidbody", "isKinematic": True, "mass": 12}, {"type": "BoxCollider", "size": [w, h, d]}]
        if i == len(tower) - 1:
            comps += [sound("parcels_tumble", 0.9, loop=False, play_on_awake=False),
                      {"type": "SpeedBasedSoundEffect", "audioSource": {"ref": oid, "component": "AudioSource"},
                       "speedToPitchMultiplier": 0.0, "maxPitch": 1.0, "minSpeedThreshold": 1.5}]
        if i == len(tower) // 2:
            comps.append(sound("cardboard_creak", 0.35))
        parcels.append(props.part("Parcel %d" % i, centre, "delivery", node, components=comps, oid=oid, tag="breaker"))
        if i > 0:
            ids.append(oid)
    strap_from = "parcel%d" % (len(tower) // 2)
    anchor = next(p for p in parcels if p["id"] == strap_from)["position"]
    start = [anchor[0], anchor[1] - PARCELS[tower[len(tower) // 2][0]][1] / 2, z]
    dv = [held_at[0] - start[0], held_at[1] - start[1]]
    strap = props.part("Parcel Strap", start, "vault", "Rope", rot=[0, 0, round(math.degrees(math.atan2(dv[0], -dv[1])), 2)])
    strap["scale"] = [1, round(math.hypot(*dv), 3), 1]
    knot = {"id": "strapknot", "name": "Strap Knot", "position": list(held_at), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint(part),
        {"type": "DeliveryBoyController", "boxes": [{"ref": i, "component": "Rigidbody"} for i in ids]},
        tether_props.snapping(strap, "parcelstrap", fast_to=strap_from)]}
    return boy, parcels, strap, knot
