"""Props of the trades' joint-break levels (the decorator's ladder, the coal mine, the yacht, the
dog on its lead, the museum's guard): each holds the doll by its tether and sets off its show."""
import math

import clips
import kit
import props
import tether_props
from kit import embers, sound


def rope_between(name, a, b):
    """The rope drawn from `a` to `b` (the vault's rope hangs 1 m down from its pivot: turned and stretched)."""
    length = round(math.dist(a[:2], b[:2]), 3)
    lean = round(-math.degrees(math.atan2(a[0] - b[0], a[1] - b[1])), 2)
    rope = props.part(name, a, "vault", "Rope", rot=[0, 0, lean])
    rope["scale"] = [1, length, 1]
    return rope


def loose_rope(name, a, b, oid, mass=0.5):
    """A rope from `a` to `b` that hangs still until its hazard lets it drop (a kinematic body,
    listed with the bodies the hazard sets loose, that collides only by a knot at its `a` end, so
    that it never pushes the doll it is tied to)."""
    rope = rope_between(name, a, b)
    rope.update({"id": oid})
    rope["components"] += [{"type": "Rigidbody", "isKinematic": True, "mass": mass},
                           {"type": "SphereCollider", "radius": 0.04, "center": [0, -0.05, 0]}]
    return rope


def _offset(a, b):
    return [round(a[i] - b[i], 4) for i in range(3)]


def _quiet(volume):
    """A break volume whose own sound is left to the show around it."""
    volume["components"].pop()
    return volume


# --- the decorator's ladder ------------------------------------------------------------------

LADDER_TOP = 1.87  # the top step of the stepladder, where the doll stands


def stepladder(x, held_at, floor_to, part="Spine1"):
    """A decorator's stepladder at `x`, the doll standing on its top step and tied by `part` (at
    `held_at`) to the hook of its handrail: the ladder carries the tether and LadderController. The
    snap switches on the hard floor's volume (from the ladder's foot to `floor_to`), which bruises
    the doll and breaks it when it lands, with a splash of paint, the clatter and the camera's jolt;
    half a second on the doll's pinning slackens and the ladder, its paint tin, its tray and the line go loose.
    Returns the ladder with its paint, the floor's volume and where the hook is."""
    tin = props.part("Paint Tin", [x + 0.24, LADDER_TOP, 0.1], "ladder", "PaintCan", oid="painttin", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 3},
        {"type": "CapsuleCollider", "radius": 0.13, "height": 0.26, "center": [0, 0.13, 0]}])
    tray = props.part("Paint Tray", [x + 0.05, 1.195, -0.3], "ladder", "PaintTray", oid="painttray", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 2},
        {"type": "BoxCollider", "size": [0.5, 0.1, 0.34], "center": [0, 0.05, 0]}])
    ladder_at = [x, 1.0, 0]
    ladder = props.sounding(props.part("Step Ladder", ladder_at, "ladder", "StepLadder", oid="ladder", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 12},
        kit.tether_joint(part, anchor=_offset(held_at, ladder_at)),
        {"type": "LadderController", "envObjects": [{"ref": "ladder", "component": "Rigidbody"},
                                                    {"ref": "painttin", "component": "Rigidbody"},
                                                    {"ref": "painttray", "component": "Rigidbody"},
                                                    {"ref": "safetyline", "component": "Rigidbody"}],
         "puppetMaster": {"ref": "doll", "path": "Puppet", "component": "Puppet"}, "trigger": "@hardfloor"}],
        children=[props.solid("Ladder Frame", [0, -0.065, 0], [0.72, 1.87, 0.95]),
                  props.solid("Ladder Post", [-0.42, 1.52, 0.05], [0.08, 1.45, 0.08])]), "ladder_creak", 0.3)
    left = x - 0.6
    splash = embers("Paint Splash", [round((left + floor_to) / 2, 3), 0.2, 0], "#2f7fd8", active=False, burst=70,
                    sprite="Disc")
    splash["components"][0].update({"startSpeed": 4.0, "gravityModifier": 1.0, "startSize": 0.14, "endSize": 0.1,
                                    "boxSize": [1.6, 0.1, 0.6]})
    splash["id"] = "paintsplash"
    floor = kit.fading_hazard("Hard Floor", [round((left + floor_to) / 2, 3), 0.5, 0], [round(floor_to - left, 3), 1.0, 1.6],
                              [0.55, 0.2, 0.45, 1], break_after=0.25, push=2.5, extra_objects=["paintsplash"],
                              sound_clip="ladder_fall", sound_volume=0.9)
    floor["components"][-1]["loop"] = False  # the clatter sounds once, as the ladder goes
    floor.update({"id": "hardfloor", "active": False})
    floor["components"] += [clips.timeline("LadderTopples", 1.0, events=[[0.75, "CameraShake"]]), {"type": "CamShakeOnEnable"}]
    hook = [x - 0.36, 3.05, 0]  # the handrail's hook (ladder.glb)
    line = loose_rope("Safety Line", hook, held_at, "safetyline")
    return [kit.grounded(ladder, 0.55, 0.3), tin, tray], [floor, splash, line]


# --- the guard dog on its lead ---------------------------------------------------------------

def guard_dog(at, run, held_at, part="Spine1"):
    """A guard dog sitting by its kennel at `at`, facing right, growling, its lead running from its
    collar to the doll's `part` (at `held_at`): the lead carries the tether and DogController. When
    the lead snaps it drops, and the dog runs `run` metres at the doll ("Run": galloping legs, a
    bark) and at the end of its run the tween calls AttackDog, which leaps ("AttackJump"): its bite
    volume fades the doll red and breaks it, with the camera's jolt."""
    x, y, z = at
    collar = [0.55, 1.0, 0.0]
    collar_world = [x + collar[0], y + collar[1], z + collar[2]]
    still = [[0.0, [0, 0, 0]]]
    clips.timeline("DogIdle", 1.2, tracks=[
        {"path": "Tail", "rotation": [[0.0, [0, -25, 0]], [0.3, [0, 25, 0]], [0.6, [0, -25, 0]], [0.9, [0, 25, 0]],
                                      [1.2, [0, -25, 0]]]},
        {"path": "Body", "scale": [[0.0, [1, 1, 1]], [0.6, [1.0, 1.03, 1.03]], [1.2, [1, 1, 1]]]}], wrap="loop")
    clips.timeline("DogRuns", 0.36, tracks=[
        {"path": "Body", "position": [[0.0, [0, 0, 0]], [0.18, [0, 0.08, 0]], [0.36, [0, 0, 0]]]},
        {"path": "Tail", "position": [[0.0, [0, 0, 0]], [0.18, [0, 0.08, 0]], [0.36, [0, 0, 0]]],
         "rotation": [[0.0, [0, 0, 20]], [0.36, [0, 0, 20]]]},
        {"path": "Legs", "rotation": [[0.0, [0, 0, -14]], [0.18, [0, 0, 14]], [0.36, [0, 0, -14]]]}],
        active={"Bark": [[0.0, True]]}, wrap="loop")
    leap = [[0.0, [0, 0, 0]], [0.22, [0.45, 0.55, 0]], [0.45, [0.7, 0.35, 0]], [0.7, [0.7, 0.0, 0]]]
    tilt = [[0.0, [0, 0, 0]], [0.2, [0, 0, 28]], [0.45, [0, 0, 10]], [0.7, [0, 0, 0]]]
    clips.timeline("DogLeaps", 0.7, tracks=[{"path": p, "position": leap, "rotation": tilt} for p in ("Body", "Legs", "Tail")],
                   active={"Bite": [[0.0, False], [0.12, True]]})
    bite = _quiet(kit.fading_hazard("Bite", [1.2, 1.15, 0], [1.5, 1.9, 1.2], [0.85, 0.1, 0.1, 1], break_after=0.2,
                                    push=3.0, sound_clip="dog_bark", sound_volume=0.0))
    bite.update({"active": False})
    bite["components"] += [clips.timeline("DogBites", 0.3, events=[[0.05, "CameraShake"]]), {"type": "CamShakeOnEnable"}]
    bark = {"name": "Bark", "active": False, "position": [1.0, 1.1, 0], "components": [sound("dog_bark", 0.9, loop=False)]}
    lead = loose_rope("Dog Lead", collar, [held_at[i] - at[i] for i in range(3)], "doglead")
    lead["components"] += [kit.tether_joint(part, anchor=_offset(held_at, collar_world)),
                           {"type": "DogController", "upperBones": [{"ref": "doglead", "component": "Rigidbody"}],
                            "dog": {"ref": "dog", "component": "Animator"}}]
    dog = props.sounding({"id": "dog", "name": "Guard Dog", "position": list(at), "components": [
        {"type": "Tween", "kind": "Move", "to": [run, 0, 0], "relative": True, "duration": 0.8, "ease": "InQuad",
         "autoPlay": False, "onComplete": "AttackDog", "onCompleteTarget": "@doglead"},
        {"type": "Animator", "states": [{"name": "Idle", "clip": "DogIdle", "loop": True},
                                        {"name": "Run", "clip": "DogRuns", "loop": True},
                                        {"name": "AttackJump", "clip": "DogLeaps"}], "defaultState": "Idle"}],
        "children": [props.part("Body", [0, 0, 0], "dog", "DogBody"), props.part("Legs", [0, 0, 0], "dog", "DogLegs"),
                     props.part("Tail", [-0.6, 0.8, 0], "dog", "DogTail"), bite, bark, lead]}, "dog_growl", 0.4)
    return kit.grounded(dog, 0.55, 0.3)


def kennel(at):
    """The dog's kennel, with a couple of its bones lying in front."""
    x, y, z = at
    return [kit.grounded(props.part("Kennel", at, "dog", "Kennel", children=[props.solid("Kennel Box", [0, 0.6, 0], [1.3, 1.2, 1.1])]),
                         0.8, 0.3),
            props.part("Bone", [x + 0.75, 0.06, z - 0.75], "dog", "DogBone", rot=[0, 30, 0]),
            props.part("Bone 2", [x - 0.55, 0.06, z - 0.8], "dog", "DogBone", rot=[0, -50, 0])]


# --- the coal mine ---------------------------------------------------------------------------

def coal_mine(gallery_at, prop_at, held_at, rocks, part="Spine1"):
    """A coal mine's gallery at `gallery_at`, loose lumps of coal wedged under its roof at `rocks`
    (points), and the pit prop at `prop_at` the doll is tied to by `part` (at `held_at`): the prop
    carries the tether and CoalMineController. Every 2.6 s its clip calls VibrateRocks: the coal
    trembles with a creak and a trickle of grit; when the rope snaps the coal (and the rope) falls.
    The lumps are "breaker"s: their blow breaks the part it lands on, with the rumble of the fall.
    Returns the gallery, the prop, the rope and the coal."""
    gx, gy, gz = gallery_at
    gallery = props.sounding(props.part("Mine Gallery", gallery_at, "coal_mine", "MineGallery", children=[
        props.part("Mine Lamp", [-1.3, 2.5, -0.3], "coal_mine", "MineLamp",
                   components=[props.flicker("MineLampFlicker", 0.5, 2.0)])]), "mine_drips", 0.35)
    coal = []
    for i, p in enumerate(rocks):
        oid = "coal%d" % i
        lump = props.part("Coal %d" % i, p, "coal_mine", "CoalRockB" if i % 2 else "CoalRock", oid=oid, tag="breaker",
                          rot=[0, 40 * i, 15 * (i % 3)], components=[
                              {"type": "Rigidbody", "isKinematic": True, "mass": 20},
                              {"type": "SphereCollider", "radius": 0.19},
                              {"type": "Tween", "kind": "ShakePosition", "to": [0.04, 0.03, 0.02], "duration": 0.45,
                               "vibrato": 18, "ease": "Linear", "autoPlay": False, "autoKill": False}])
        if i == 0:
            lump["components"] += [sound("rockfall", 0.9, loop=False, play_on_awake=False),
                                   {"type": "SpeedBasedSoundEffect", "audioSource": {"ref": oid, "component": "AudioSource"},
                                    "minSpeedThreshold": 1.5, "speedToPitchMultiplier": 0.0, "maxPitch": 1.0}]
        coal.append(lump)
    rope_from = [prop_at[0] + 0.14, held_at[1] + 0.05, 0]
    rope = loose_rope("Prop Rope", rope_from, held_at, "proprope")
    # The rope quivers with the coal while the prop holds, and drops with it.
    rope["components"].append({"type": "Tween", "kind": "ShakePosition", "to": [0.0, 0.015, 0.0], "duration": 0.45,
                               "vibrato": 18, "ease": "Linear", "autoPlay": False, "autoKill": False})
    grit = embers("Grit", [round(gx - prop_at[0] + 0.4, 3), 3.1, 0], "#5a544c", active=False)
    grit["components"][0].update({"boxSize": [1.8, 0.4, 0.1], "rateOverTime": 40, "startSpeed": 0.2, "startSize": 0.05,
                                  "endSize": 0.04, "startLifetime": 1.2, "gravityModifier": 0.7, "sprite": "Disc"})
    grit["components"].append(sound("coal_creak", 0.7, loop=False))
    grit.pop("id")
    tremble = clips.timeline("CoalTrembles", 2.6, active={"Grit": [[0.0, False], [0.4, True], [1.4, False]]},
                             events=[[0.4, "VibrateRocks"]], wrap="loop")
    pit_prop = kit.grounded(props.part("Pit Prop", prop_at, "coal_mine", "PitProp", oid="pitprop", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=_offset(held_at, prop_at)),
        {"type": "CoalMineController", "coalRocks": [{"ref": c["id"], "component": "Rigidbody"} for c in coal] +
         [{"ref": "proprope", "component": "Rigidbody"}]},
        tremble], children=[props.solid("Prop Log", [0, 1.6, 0], [0.26, 3.2, 0.26]), grit]), 0.3, 0.3)
    return kit.grounded(gallery, 0.9, 0.25), pit_prop, rope, coal


# --- the museum's guard and his taser --------------------------------------------------------

def museum_guard(door_at, exhibit_at, held_at, shot_to, part="Spine1"):
    """A golden trophy on a plinth at `exhibit_at`, an alarm cord from its handle to the doll's
    `part` (at `held_at`): the trophy carries the tether and TaserController. When the cord snaps
    the trophy stays put, the door at `door_at` swings open and the guard (off until then) comes in
    with the alarm ringing; when his walk ends its tween calls Shoot: the taser's crackling shot
    runs to `shot_to`, where the shock's volume fades the doll to soot and breaks it, with bolts,
    sparks, the short circuit's crack and the camera's jolt; the broken cord springs back and hangs
    from the trophy. Returns the hazard's objects, the cord and the shot's effects."""
    dx, dy, dz = door_at
    frame = kit.grounded(props.part("Door Frame", door_at, "museum", "DoorFrame", children=[
        props.part("Door", [-0.59, 0, -0.02], "museum", "Door", oid="door", components=[
            {"type": "Tween", "kind": "LocalRotate", "to": [0, 100, 0], "relative": True, "duration": 0.45,
             "ease": "OutBack", "autoPlay": False}])]), 0.7, 0.25)
    # He stops at the plinth's left, in front of it, with a clear shot at the doll.
    walk_to = [round(exhibit_at[0] - 0.7 - dx, 3), 0.0, round(-0.15 - dz - 0.25, 3)]
    bob = [[round(0.15 * k, 2), [0, 0.05 if k % 2 else 0.0, 0]] for k in range(7)]
    clips.timeline("GuardComesIn", 1.3, tracks=[{"path": "Body", "position": bob + [[1.3, [0, 0, 0]]]}])
    guard = {"id": "guard", "name": "Security Guard", "position": [dx, 0, dz + 0.25], "active": False, "components": [
        {"type": "Tween", "kind": "Move", "to": walk_to, "relative": True, "duration": 0.9, "delay": 0.35, "ease": "OutQuad",
         "onComplete": "Shoot", "onCompleteTarget": "@exhibit"},
        {"type": "Animation", "clip": "GuardComesIn"}, sound("museum_alarm", 0.8, loop=False)],
        "children": [props.part("Body", [0, 0, 0], "museum", "Guard")]}
    muzzle = [dx + walk_to[0] + 0.79, 1.39, -0.1]
    length = round(shot_to[0] - muzzle[0], 3)
    shot = embers("Taser Shot", [round(muzzle[0] + length / 2, 3), muzzle[1], -0.05], "#ffe45a", glow=True)
    shot.update({"id": "tasershot", "active": False, "rotation": [0, 0, 0]})
    shot["components"][0].update({"boxSize": [length, 0.05, 0.05], "rateOverTime": 160, "startSpeed": 0.15,
                                  "startSize": 0.1, "endSize": 0.03, "startLifetime": 0.4, "gravityModifier": 0.0})
    shock = props.zap("Shock", "shock", size=1.2)
    shock["position"] = list(shot_to)
    volume = _quiet(kit.fading_hazard("Shock Volume", [0, -0.1, 0], [2.0, 2.2, 1.4], [0.16, 0.18, 0.3, 1], break_after=0.4,
                                      push=2.5, sound_clip="short_circuit", sound_volume=0.0))
    shock["children"].append(volume)
    plinth = props.sounding(kit.grounded(props.part("Plinth", [exhibit_at[0], 0, exhibit_at[2]], "museum", "Plinth",
                                                    children=[props.solid("Plinth Block", [0, 0.57, 0], [0.9, 1.14, 0.9])]),
                                         0.6, 0.3), "gallery_hush", 0.35)
    trophy = props.part("Trophy", exhibit_at, "museum", "Trophy", oid="exhibit", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint(part, anchor=_offset(held_at, exhibit_at)),
        {"type": "TaserController", "hand": "@hand", "doorOpen": {"ref": "door", "component": "Tween"},
         "securityMan": "@guard", "shootParticles": "@tasershot", "electricParticles": "@shock"}])
    handle = [exhibit_at[0] + 0.36, exhibit_at[1] + 0.6, exhibit_at[2]]
    cord = rope_between("Alarm Cord", handle, held_at)
    trophy["components"].append(tether_props.snapping(cord, "alarmcord"))
    lamp = props.part("Alarm Lamp", [dx + 0.95, 2.55, dz - 0.1], "museum", "AlarmLamp")
    return [frame, guard, plinth, trophy, lamp], cord, [shot, shock]


# --- the yacht at its mooring ----------------------------------------------------------------

def yacht(at, sail, held_at, part="Spine1"):
    """A sailing yacht afloat at `at` (its waterline), bow to the right, its mooring line running
    from the bow cleat to the doll's `part` (at `held_at`): the hull carries the tether and
    YachtController. When the line snaps the yacht sails `sail` metres to the right (its tween); its
    hull is a "breaker" whose blow breaks the doll it runs into, and every hit on a "breaker" (the
    doll's hands and feet in this level) knocks the mast and the cabin roof loose, with the crack
    of the mast. The broken line springs back to the cleat and goes with the yacht. Returns the
    yacht and its mooring line."""
    x, y, z = at
    cleat = [x + 1.15, y + 0.5, z]

    def loose(name, oid, node, pos, box_centre, box_size, mass):
        return props.part(name, pos, "yacht", node, oid=oid, tag="breaker", components=[
            {"type": "Rigidbody", "isKinematic": True, "mass": mass},
            {"type": "BoxCollider", "center": box_centre, "size": box_size}])

    mast = loose("Yacht Mast", "yachtmast", "YachtMast", [0.2, 0.46, 0], [-0.3, 1.5, 0], [1.3, 2.9, 0.15], 25)
    mast["children"] = [props.part("Yacht Boom", [0, 0.39, 0], "yacht", "YachtBoom")]
    cabin = loose("Yacht Cabin", "yachtcabin", "YachtCabin", [-0.55, 0.46, 0], [0, 0.2, 0], [0.95, 0.4, 0.65], 15)
    rock = {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 2.5], "relative": True, "duration": 1.6,
            "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}
    boat = ({"id": "yacht", "name": "Yacht", "position": list(at), "components": [
        {"type": "Rigidbody", "isKinematic": True},
        # The rush and the crack as it gets under way: only the sailing moves the yacht itself.
        sound("mast_crash", 0.9, loop=False, play_on_awake=False),
        {"type": "SpeedBasedSoundEffect", "audioSource": {"ref": "yacht", "component": "AudioSource"},
         "minSpeedThreshold": 0.5, "speedToPitchMultiplier": 0.0, "maxPitch": 1.0},
        kit.tether_joint(part, anchor=_offset(held_at, at)),
        {"type": "Tween", "id": "sail", "kind": "Move", "to": [sail, 0, 0], "relative": True, "duration": 1.0, "ease": "InQuad",
         "autoPlay": False},
        {"type": "YachtController", "hand": "@hand", "yacht": {"ref": "yacht", "component": "Tween"},
         "boatParts": [{"ref": "yachtmast", "component": "Rigidbody"}, {"ref": "yachtcabin", "component": "Rigidbody"}]}],
        "children": [{"name": "Hull", "components": props.model("yacht", "YachtHull") + [rock, sound("rigging", 0.35)],
                      "children": [props.solid("Hull Box", [0.0, -0.02, 0], [2.9, 0.9, 0.85], tag="breaker"),
                                   props.solid("Bow Box", [1.35, 0.1, 0], [0.4, 0.6, 0.5], tag="breaker")]},
                     mast, cabin]})
    line = rope_between("Mooring Line", cleat, held_at)
    boat["components"].append(tether_props.snapping(line, "mooringline"))
    return boat, line


def jetty(at):
    """A wooden jetty on posts, its deck 0.84 m up, standing in the water."""
    return props.part("Jetty", at, "yacht", "Jetty", children=[props.solid("Jetty Deck", [0, 0.8, 0], [2.4, 0.1, 1.2])])
