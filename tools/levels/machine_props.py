"""Builders of the staged machines (toaster, blender, floor button, knife board, traffic): each
returns the objects of its machine placed where the level says, drawn by its model's nodes and
colliding through unseen boxes sized to the model, its moving parts played by clips or tweens."""
import clips
import kit
from kit import GLOW, FADE, sound
from props import part, solid, spin


def burst(name, pos, colour, count, glow=False, speed=3.5, size=0.18, lifetime=1.0, sprite="Soft", active=False,
          rotation=(-90, 0, 0), spread=None, gravity=-0.1, clip=None, volume=0.6):
    """A one-shot puff (sparks, smoke, steam), off until something switches it on; with `clip`, its
    sound plays as it goes off."""
    ps = {"type": "ParticleSystem", "shape": "Box", "boxSize": spread or [0.6, 0.1, 0.4], "startLifetime": lifetime,
          "startSpeed": speed, "startSize": size, "sizeVariation": 0.5, "endSize": size * (2 if glow else 6),
          "startColor": colour, "colorOverLifetime": GLOW if glow else FADE, "blendMode": "Additive" if glow else "Alpha",
          "sprite": sprite, "gravityModifier": gravity, "rateOverTime": 0, "loop": False, "duration": 2.0,
          "playOnAwake": True, "bursts": [{"time": 0, "count": count}]}
    o = {"id": name.lower().replace(" ", "_"), "name": name, "position": [round(v, 3) for v in pos],
         "rotation": list(rotation), "components": [ps]}
    if clip:
        o["components"].append(sound(clip, volume, loop=False))
    if not active:
        o["active"] = False
    return o


def stream(name, pos, colour, rate, glow=False, speed=1.0, size=0.2, lifetime=1.6, active=False, spread=None,
           gravity=-0.15):
    """A steady stream (smoke, steam) that starts when switched on."""
    o = burst(name, pos, colour, 0, glow, speed, size, lifetime, active=active, spread=spread, gravity=gravity)
    ps = o["components"][0]
    ps.update({"rateOverTime": rate, "loop": True})
    del ps["bursts"]
    return o


# --- the toaster --------------------------------------------------------------------------------

def toaster(pos, force=320.0):
    """A giant toaster: the doll dropped in its slot is taken in ("cookStart": the lever goes down,
    the elements glow, smoke rises), cooked 0.7 s later (the blast that breaks it, with sparks and a
    shake) and popped up ("jumpStart": the lever springs back, the toast flies)."""
    x, y, z = pos
    up, down, sprung = [0.9, 0.95, 0], [0.9, 0.5, 0], [0.9, 1.0, 0]  # the lever's knob
    clips.clip("ToasterIdle", 1.0, [{"path": "Lever", "position": [[0, up], [1.0, up]]}])
    cook = 1.3
    # The body rattles while it cooks.
    rattle = [[0.0, [0, 0, 0]]] + [[round(0.2 + 0.05 * k, 2), [0.025 if k % 2 == 0 else -0.025, 0, 0]]
                                   for k in range(20)] + [[1.2, [0, 0, 0]], [cook, [0, 0, 0]]]
    clips.clip("ToasterCook", cook, [
        {"path": "Lever", "position": [[0, up], [0.15, down], [cook, down]]},
        {"path": "Shell", "position": rattle}],
        active=[{"path": "Smoke", "keys": [[0, False], [0.25, True]]},
                {"path": "Heat", "keys": [[0, False], [0.1, True]]},
                {"path": "Sparks", "keys": [[0, False], [0.7, True]]}],
        events=[{"time": 0.0, "method": "ProcessAfterAnimation"},
                {"time": 0.05, "method": "PlayOneShot", "arg": "toaster"},
                {"time": 0.7, "method": "CameraShake"},
                {"time": cook, "method": "CompleteCookAnimation"}])
    pop = 0.9
    clips.clip("ToasterPop", pop, [
        {"path": "Lever", "position": [[0, down], [0.08, sprung], [0.2, up], [pop, up]]},
        {"path": "Shell", "position": [[0, [0, 0, 0]], [0.08, [0, 0.1, 0]], [0.22, [0, 0, 0]], [pop, [0, 0, 0]]]},
        {"path": "Toast", "position": [[0, [0, 0.6, 0]], [0.35, [0, 2.2, 0]], [0.75, [0, 0.85, 0]], [pop, [0, 0.8, 0]]],
         "rotation": [[0, [0, 0, 0]], [0.35, [0, 0, 170]], [0.75, [0, 0, 360]], [pop, [0, 0, 360]]]}],
        active=[{"path": "Toast", "keys": [[0, True]]}, {"path": "Smoke", "keys": [[0, True], [0.5, False]]},
                {"path": "Heat", "keys": [[0, False]]}],
        events=[{"time": 0.02, "method": "PlayOneShot", "arg": "pop"}])
    animator = {"type": "Animator", "defaultState": "Idle",
                "states": [{"name": "Idle", "clip": "ToasterIdle", "loop": True},
                           {"name": "Cook", "clip": "ToasterCook"},
                           {"name": "Pop", "clip": "ToasterPop"}],
                "transitions": [{"from": "Idle", "to": "Cook", "trigger": "cookStart", "blendTime": 0.05},
                                {"from": "Cook", "to": "Pop", "trigger": "jumpStart", "blendTime": 0.05},
                                {"from": "Pop", "to": "Idle", "exitTime": 1.0, "blendTime": 0.1}]}
    w, d = 1.7, 1.0
    toast = part("Toast", [0, 0.6, 0], "toaster", "Toast")
    toast["active"] = False
    return kit.grounded({"id": "toaster", "name": "Toaster", "position": [x, y, z], "components": [
        {"type": "toaster", "forceMagnitude": force},
        {"type": "CamShakeOnEnable"},
        {"type": "AudioSource", "clip": "toaster", "loop": False, "playOnAwake": False, "volume": 0.8},
        animator], "children": [
        part("Shell", [0, 0, 0], "toaster", "Toaster", children=[
            part("Glow", [0, 0, 0], "toaster", "ToasterGlow", components=[sound("buzz", 0.06)])]),  # plugged in
        part("Lever", up, "toaster", "ToasterLever"),
        toast,
        solid("Toaster Floor", [0, 0.28, 0], [w, 0.56, d]),
        solid("Toaster Front", [0, 0.6, -0.375], [w, 1.2, 0.25]),
        solid("Toaster Back", [0, 0.6, 0.375], [w, 1.2, 0.25]),
        solid("Toaster Left", [-0.65, 0.6, 0], [0.4, 1.2, d]),
        solid("Toaster Right", [0.65, 0.6, 0], [0.4, 1.2, d]),
        {"name": "Slot", "position": [0, 0.85, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 0.6, 0.5]},
            {"type": "ToasterInContact", "toaster": {"ref": "toaster", "component": "toaster"}}]},
        stream("Heat", [0, 1.15, 0], "#ffb070", 30, glow=True, speed=0.8, size=0.12, lifetime=0.6,
               spread=[0.8, 0.05, 0.4]),
        stream("Smoke", [0, 1.25, 0], "#8a8a8ac0", 18, speed=1.0, size=0.25, lifetime=1.8, spread=[0.8, 0.05, 0.4]),
        burst("Sparks", [0, 1.2, 0], "#fff2a0", 90, glow=True, speed=5.0, size=0.12, spread=[0.8, 0.1, 0.4],
              gravity=0.6)]}, 1.1)


def breaking_volume(name, pos, size, the_doll="doll", break_after=0.3, push=2.0, objects=(), colour=None, dying=False):
    """The break routine of a machine: when the doll's breaker enters the volume, its parts come
    apart `break_after` seconds later with a push, `objects` come on (sparks, shreds), and with
    `colour` the doll fades to it first."""
    comps = [{"type": "BoxCollider", "isTrigger": True, "size": list(size)},
             {"type": "BreakRagdollWithTimeForceAndChangeColor",
              "isShouldBreak": True, "breakAfterTime": break_after,
              "isShouldColorChange": colour is not None, "startDelayToChangeColor": 0.0,
              "chooseColor": colour or "#ff0000",
              "puppetMaster": "@%s/Puppet" % the_doll,
              "ragdollRenderer": {"ref": the_doll, "path": "Model/Body", "component": "SkinnedMeshRenderer"},
              "isApplyForce": push > 0, "applyForce": push,
              "shouldPlayDyingAnimation": dying, "startDelayToDie": 0.0,
              "player": {"ref": the_doll, "path": "Model", "component": "Animator"},
              "shouldControllerOff": True, "delayToOffControls": 0.0, "hand": "@hand",
              "shouldObjectOn": bool(objects), "delayForOnObj": break_after, "objects": [{"ref": o} for o in objects]}]
    return {"name": name, "position": [round(v, 3) for v in pos], "components": comps}


# --- the blender --------------------------------------------------------------------------------

def blender(pos, the_doll="doll"):
    """A giant blender, its blades spinning in the clear jug: the doll falling in is pulled down by
    the magnet at the bottom (`MixerController` with `magnetForce`), dragging stops, the blender
    shakes and the doll turns red; the blades break it a moment later and the whirl over them
    (`TornadoScript`) tumbles the pieces."""
    x, y, z = pos
    return kit.grounded({"id": "blender", "name": "Blender", "position": [x, y, z], "components": [
        {"type": "Tween", "id": "vibrate", "kind": "ShakePosition", "to": [0.06, 0.03, 0.04], "duration": 2.0,
         "vibrato": 30, "autoPlay": False}],
        "children": [
            part("Blender Base", [0, 0, 0], "blender", "BlenderBase", components=[sound("blender", 0.25)]),
            part("Blender Blade", [0, 0.78, 0], "blender", "BlenderBlade", components=[spin([0, 720, 0], 0.5)]),
            part("Blender Jug", [0, 0, 0], "blender", "BlenderJug"),
            solid("Base Block", [0, 0.35, 0], [1.2, 0.7, 1.1]),
            solid("Jug Left", [-0.62, 1.45, 0], [0.1, 1.5, 1.3], rot=[0, 0, -6]),
            solid("Jug Right", [0.62, 1.45, 0], [0.1, 1.5, 1.3], rot=[0, 0, 6]),
            solid("Jug Front", [0, 1.45, -0.6], [1.3, 1.5, 0.1], rot=[6, 0, 0]),
            solid("Jug Back", [0, 1.45, 0.6], [1.3, 1.5, 0.1], rot=[-6, 0, 0]),
            {"id": "magnet", "name": "Magnet", "position": [0, 0.85, 0], "components": [
                {"type": "magnetForce", "enabled": False, "magnetF": 10.0, "magnetRadius": 2.0}]},
            # The whirl over the blades: what is in it turns and floats a little, so the pieces tumble.
            {"name": "Whirl", "position": [0, 1.1, 0], "components": [
                {"type": "TornadoScript", "tornadoRadius": 0.55, "tornadoRotationForce": 6.0, "tornadoUpwardForce": 8.0}]},
            {"name": "Jug Mouth", "position": [0, 1.45, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.2, 0.9]},
                {"type": "MixerController", "magnetForce": {"ref": "magnet", "component": "magnetForce"},
                 "mixerVibrate": {"ref": "blender", "component": "Tween"},
                 "ragdollRenderer": {"ref": the_doll, "path": "Model/Body", "component": "SkinnedMeshRenderer"},
                 "forcePoint": "@%s/Drag" % the_doll, "player": "@" + the_doll, "blade": "@blender/Blender Blade"}]},
            breaking_volume("Blades", [0, 1.05, 0], [1.0, 0.6, 1.0], the_doll, break_after=1.2, push=3.0,
                            objects=["smoothie", "blade_sparks"]),
            burst("Smoothie", [0, 1.3, 0], "#e8364a", 80, speed=3.0, size=0.16, sprite="Disc", spread=[0.8, 0.2, 0.8],
                  gravity=0.8),
            burst("Blade Sparks", [0, 0.9, 0], "#fff2a0", 60, glow=True, speed=4.0, size=0.1, spread=[0.6, 0.1, 0.6],
                  gravity=0.5, clip="clunk", volume=0.4)]}, 0.8)


# --- the floor button ---------------------------------------------------------------------------

def floor_button(pos, the_doll="doll"):
    """A trap floor with a big red button in its middle: the doll landing on the button sinks it
    (`buttonPress`) and starts the floor's `buttonEvents`, which shoot the spikes up through the
    holes (a `Tween`) and break the doll on them."""
    x, y, z = pos
    top = 0.15
    spikes = part("Spikes", [0, 0.0, 0], "floor_button", "FloorSpikes", oid="spikes", components=[
        {"type": "Tween", "kind": "LocalMove", "to": [0, -0.55, 0], "relative": True, "from": True, "duration": 0.12,
         "ease": "OutBack"},
        sound("floor_button", 0.8, loop=False)], children=[
        breaking_volume("Spike Points", [0, 0.5, 0], [2.4, 0.8, 1.3], the_doll, break_after=0.1, push=2.5,
                        objects=["spike_dust", "spike_sparks"], colour="#a01818")])
    spikes["active"] = False
    return {"name": "Trap Floor", "position": [x, y, z], "components": [], "children": [
        part("Trap Plate", [0, 0, 0], "floor_button", "TrapFloor", components=[
            {"type": "BoxCollider", "center": [0, top / 2, 0], "size": [2.6, top, 1.4]},
            sound("buzz", 0.05)]),  # the armed trap hums
        part("Floor Button", [0, top, 0], "floor_button", "FloorButton", components=[
            {"type": "Rigidbody", "isKinematic": True, "mass": 20},
            {"type": "BoxCollider", "center": [0, 0.08, 0], "size": [0.6, 0.16, 0.6]},
            {"type": "buttonPress", "buttonEvents": {"ref": "floor_events", "component": "buttonEvents"}}]),
        {"id": "floor_events", "name": "Floor Events", "components": [{"type": "buttonEvents", "events": ["@spikes"]}]},
        spikes,
        burst("Spike Dust", [0, top + 0.05, 0], "#d8d0c0", 70, speed=2.5, size=0.2, spread=[2.4, 0.1, 1.2]),
        burst("Spike Sparks", [0, top + 0.3, 0], "#fff2a0", 70, glow=True, speed=4.0, size=0.1, spread=[2.2, 0.1, 1.0],
              gravity=0.6)]}


# --- the knife board ----------------------------------------------------------------------------

def _knife_flight(path, start, end, turn, t0, length=0.25):
    """A dummy knife thrown from `start` into the board at `end`, pointing `turn` (yaw, degrees),
    in the air from `t0` for `length` seconds."""
    mid = [(start[i] + end[i]) / 2 + (0.25 if i == 1 else 0.0) for i in range(3)]
    return {"path": path,
            "position": [[0, start], [t0, start], [t0 + length / 2, mid], [t0 + length, end], [2.0, end]],
            "rotation": [[0, [90, 0, 0]], [t0, [90, 0, 0]], [t0 + length / 2, [0, turn, 180]], [t0 + length, [0, turn, 0]],
                         [2.0, [0, turn, 0]]]}


def knife_board(board_centre, block_pos, target, the_doll="doll"):
    """A knife thrower's board behind the doll and a block of knives beside it: a tap on the block
    (`KnifeController`) stops the board's turning and the knife's wobble, throws three dummy
    knives into the board round the doll (a clip), and a second later the big knife, turned
    towards the doll's hips, flies straight to them; its blade breaks the doll."""
    bx, by, bz = board_centre
    kx, ky, kz = block_pos
    # Blade down in the block, handle up.
    hold = [kx, ky + 0.62, kz]
    dummies = [[bx - 0.75, by + 0.25, bz - 0.12], [bx + 0.7, by + 0.45, bz - 0.12], [bx - 0.05, by + 0.78, bz - 0.12]]
    start = [round(v, 3) for v in hold]
    tracks = [_knife_flight("Dummy %d" % i, start, [round(v, 3) for v in d], -60 if i != 1 else -50, 0.25 * i)
              for i, d in enumerate(dummies)]
    throws = clips.clip("KnifeDummies", 2.0, tracks, wrap="clamp", play=False,
                        active=[{"path": "Dummy %d" % i, "keys": [[0, False], [0.25 * i, True]]} for i in range(3)],
                        events=[{"time": 0.25 * i + 0.25, "method": "PlayOneShot", "arg": "knife"} for i in range(3)])
    dummy_knives = {"id": "dummies", "name": "Dummy Knives", "components": [
        throws, {"type": "AudioSource", "clip": "knife", "loop": False, "playOnAwake": False, "volume": 0.6}],
        "children": [dict(part("Dummy %d" % i, start, "knife_board", "Knife", rot=[90, 0, 0]), active=False)
                     for i in range(3)]}
    knife = part("Knife", hold, "knife_board", "Knife", oid="knife", rot=[90, 0, 0], components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 2},
        {"type": "Tween", "kind": "Move", "to": [0, 0.08, 0], "relative": True, "duration": 0.5, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"},
        sound("knife", 0.7, loop=False, play_on_awake=False)], children=[
        breaking_volume("Knife Edge", [0, 0, 0.35], [0.12, 0.3, 0.7], the_doll, break_after=0.05, push=3.0,
                        objects=["knife_sparks"], colour="#c01c1c")])
    board = part("Knife Board", [bx, by, bz], "knife_board", "KnifeBoard", oid="board",
                 components=[spin([0, 0, 40], 1.0), {"type": "BoxCollider", "size": [1.9, 1.9, 0.12]},
                             sound("whoosh", 0.12)])
    return [kit.grounded(part("Knife Stand", [bx, by - 1.45, bz], "knife_board", "KnifeStand"), 0.8), board,
            kit.grounded(part("Knife Block", [kx, ky, kz], "knife_board", "KnifeBlock", components=[
                # The tap takes the block and the handles standing out of it.
                {"type": "BoxCollider", "center": [0, 0.55, 0], "size": [0.7, 1.1, 0.6]},
                {"type": "KnifeController", "boardDTAni": {"ref": "board", "component": "Tween"},
                 "knifeOrignalAni": {"ref": "knife", "component": "Tween"},
                 "knifesDummyAni": {"ref": "dummies", "component": "Animation"},
                 # The knife flies at the doll's hips wherever the doll is when it is thrown.
                 "objectA": "@knife", "objectB": "@%s/Puppet/mixamorig:Hips" % the_doll,
                 "aimPoint": "@%s/Puppet/mixamorig:Hips" % the_doll, "moveDuration": 0.3}]), 0.4),
            knife, dummy_knives,
            burst("Knife Sparks", target, "#fff2a0", 50, glow=True, speed=4.0, size=0.1, spread=[0.3, 0.3, 0.3],
                  gravity=0.5)]


# --- the traffic --------------------------------------------------------------------------------

def traffic(spawner, drive=21.0, seconds=3.0, interval=3.0):
    """The traffic: a spawner (`initiateCar`) off the screen sends a little taxi along the road
    every `interval` seconds; each drives `drive` metres on and is gone after its lifetime. The
    taxis' bodies are kinematic "breaker"s: their blow breaks the doll on the road."""
    template = {"id": "taxi", "name": "Taxi", "active": False, "components": [
        {"type": "Rigidbody", "isKinematic": True, "mass": 900},
        # The spawner turns the taxi round, so its own forward is the road's -x.
        {"type": "Tween", "kind": "Move", "to": [drive, 0, 0], "relative": True, "duration": seconds, "ease": "Linear"},
        sound("horn", 0.25, loop=False)],
        "children": [part("Taxi Body", [0, 0, 0], "traffic", "TrafficCar"),
                     # Down to the road, where the wheels are: a doll lying on it is hit, not passed over;
                     # the sloping nose throws what it hits up over the roof rather than along the road.
                     solid("Taxi Chassis", [0.2, 0.42, 0], [1.5, 0.72, 1.0], tag="breaker"),
                     solid("Taxi Nose", [-0.62, 0.4, 0], [0.5, 0.75, 1.0], tag="breaker", rot=[0, 0, -40]),
                     solid("Taxi Cabin", [0.15, 0.92, 0], [1.05, 0.45, 0.9], tag="breaker")]}
    return [template,
            {"name": "Traffic", "position": [round(v, 3) for v in spawner], "components": [
                {"type": "initiateCar", "objectToInstantiate": "@taxi", "spawnInterval": interval, "rotationAngle": 0.0}]}]


def far_lane_taxi(start, end, seconds=4.0):
    """A taxi in the far lane gliding across again and again (`MovetoTargetGeneric`); it leaves the
    screen at both ends, so its jump back is not seen."""
    return [{"id": "far_lane_end", "name": "Far Lane End", "position": [round(v, 3) for v in end]},
            part("Far Lane Taxi", start, "traffic", "TrafficCar", components=[
                {"type": "MovetoTargetGeneric", "target": "@far_lane_end", "timeToLerp": seconds, "initialWait": 0.5,
                 "AdoptRotation": False}])]


def foot_bridge(pos):
    """A footbridge across the road: a deck 1.45 m up on two legs either side of the lanes."""
    return kit.grounded(part("Foot Bridge", pos, "traffic", "FootBridge", children=[
        solid("Bridge Deck", [0, 1.35, 0], [1.2, 0.2, 2.6]),
        solid("Bridge Leg Front", [0, 0.625, -1.1], [0.3, 1.25, 0.3]),
        solid("Bridge Leg Back", [0, 0.625, 1.1], [0.3, 1.25, 0.3])]), 0.5)
