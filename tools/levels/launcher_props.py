"""Prop builders of the saw and the launchers (pitching machine, ball machine gun, pirate ship,
cannon) and the effects they share: muzzle flashes, smoke, and the shells and balls they fire.
Like props.py, each builder returns the objects of its prop placed where the level says."""
import clips
from kit import FADE, GLOW, embers, grounded, sound
from props import part, solid, spin


def burst(name, pos, colour, count, speed=3.0, size=0.25, life=0.6, glow=False, sprite="Soft", gravity=0.0, active=False,
          shape="Sphere", radius=0.15, end_size=None, rotation=None):
    """A one-shot puff of particles that plays when its object is switched on."""
    ps = {"type": "ParticleSystem", "shape": shape, "radius": radius, "startLifetime": life, "startSpeed": speed,
          "speedVariation": 0.5, "startSize": size, "sizeVariation": 0.4,
          "endSize": end_size if end_size is not None else size * (1.2 if glow else 3.0),
          "startColor": colour, "colorOverLifetime": GLOW if glow else FADE, "blendMode": "Additive" if glow else "Alpha",
          "sprite": sprite, "gravityModifier": gravity, "rateOverTime": 0, "loop": False, "duration": life,
          "playOnAwake": True, "bursts": [{"time": 0, "count": count}]}
    o = {"name": name, "position": [round(v, 3) for v in pos], "components": [ps]}
    if rotation:
        o["rotation"] = rotation
    if not active:
        o["active"] = False
    return o


def recoiling(blast_obj, gun):
    """The blast object kicks the gun `gun` (an object id) back as it shows."""
    blast_obj["components"].append({"type": "Tween", "target": "@" + gun, "kind": "PunchPosition", "to": [0.18, 0, 0],
                                    "duration": 0.35, "vibrato": 4})
    return blast_obj


def shake_on_show(delay=0.0):
    """Starts the level's camera shake as its object is switched on (a tween that only waits)."""
    return [{"type": "CamShakeOnEnable"},
            {"type": "Tween", "kind": "PunchScale", "to": [0, 0, 0], "duration": 0.01, "delay": delay,
             "onComplete": "CameraShake"}]


def muzzle_blast(name, pos, clip="cannon", volume=0.8, rotation=None, oid=None, active=False):
    """A cannon's shot as it shows: the flash, a cloud of smoke, the boom (none without a `clip`)
    and the camera shake."""
    o = {"name": name, "position": [round(v, 3) for v in pos], "active": active,
         "components": ([sound(clip, volume, loop=False)] if clip else []) + shake_on_show(),
         "children": [burst("Flash", [0, 0, 0], "#ffd27a", 30, speed=4.0, size=0.35, life=0.25, glow=True, active=True),
                      burst("Smoke", [0, 0, 0], "#e9e4dc", 26, speed=1.6, size=0.35, life=1.4, gravity=-0.08, active=True,
                            radius=0.25)]}
    if rotation:
        o["rotation"] = rotation
    if oid:
        o["id"] = oid
    return o


# --- the saw -----------------------------------------------------------------------------------

def saw_bench(pos, plank_lap=3.0):
    """A table saw: its bench, the blade (the `saw` that breaks what hits it) spinning on its axle,
    sawdust flying off it, and a plank gliding along the bench through the blade again and again."""
    x, _, z = pos
    axle = [x + 0.35, 0.9, z]
    blade = {"id": "saw", "name": "Saw Blade", "position": axle, "components": [
        {"type": "SphereCollider", "radius": 0.58},
        {"type": "saw", "forceMagnitude": 250.0},
        sound("saw", 0.35)],
        "children": [part("Blade", [0, 0, 0], "saw", "SawBlade", components=[spin([0, 0, -1080], 1.0)])]}
    bench = grounded(part("Saw Bench", [x, 0, z], "saw", "SawBench", children=[
        solid("Bench Top", [0, 0.84, 0], [2.2, 0.12, 1.0]),
        solid("Bench Legs", [0, 0.4, 0], [2.0, 0.8, 0.9])]), 1.3)
    # The plank glides from the bench's right end through the blade and off its left, then the next comes.
    plank = part("Plank", [x + 0.95, 0.9, z + 0.18], "saw", "Plank", components=[
        {"type": "MovetoTargetGeneric", "target": "@plank_end", "timeToLerp": plank_lap, "initialWait": 0.3}])
    end = {"id": "plank_end", "name": "Plank End", "position": [x - 0.75, 0.9, z + 0.18]}
    dust = embers("Sawdust", [axle[0] - 0.45, 1.0, z], "#f3dcaa", sprite="Disc")
    dust["components"][0].update({"rateOverTime": 30, "startSpeed": 2.2, "startSize": 0.05, "endSize": 0.12,
                                  "boxSize": [0.1, 0.05, 0.1], "startLifetime": 0.7, "gravityModifier": 0.6})
    return [bench, blade], [plank, end, dust]


# --- the pitching machine ------------------------------------------------------------------------

def pitching_machine(pos, throw_force=24.0, ball_mass=2.0):
    """A pitching machine pitching to the right: its two wheels spin at the mouth, and its ball (the
    `BallThrower`, a "breaker") is pitched, put back and pitched again every 2.25 s."""
    x, y, z = pos
    mouth = [round(x + 0.64, 3), round(y + 1.1, 3), z]
    machine = part("Pitching Machine", [x, y, z], "pitching_machine", "PitchingMachine", components=[sound("pitch", 0.45)],
                   children=[part("Wheel Top", [0.42, 1.34, -0.3], "pitching_machine", "PitchWheel",
                                  components=[spin([0, 0, -720], 1.0)]),
                             part("Wheel Bottom", [0.42, 0.86, -0.3], "pitching_machine", "PitchWheel",
                                  components=[spin([0, 0, 720], 1.0)]),
                             solid("Housing", [0.05, 1.1, 0], [0.5, 0.9, 0.5])])
    # The ball's forward points back into the machine: the throw sends it out of the mouth (the
    # thrower turns it back this way before every pitch). Its stitches spin as it flies.
    ball = {"id": "pitch_ball", "name": "Pitched Ball", "tag": "breaker", "position": mouth, "rotation": [0, -90, 0],
            "components": [{"type": "Rigidbody", "mass": ball_mass, "isKinematic": True},
                           {"type": "SphereCollider", "radius": 0.12},
                           {"type": "BallThrower", "throwForce": throw_force,
                            "ball": {"ref": "pitch_ball", "component": "Rigidbody"}}],
            "children": [part("Baseball", [0, 0, 0], "pitching_machine", "Baseball", components=[spin([720, 0, 0], 1.0)])]}
    return machine, ball


def target_net(pos):
    """The net the balls are pitched into, solid, with its target."""
    return grounded(part("Target Net", pos, "pitching_machine", "TargetNet",
                         children=[solid("Net", [0, 1.6, 0.05], [1.2, 3.2, 0.2])]), 0.8)


# --- the ball machine gun ------------------------------------------------------------------------

def ball_machine_gun(pos, target, throw_force=20.0, ball_mass=2.0):
    """A ball machine gun pointing left: a tap (`BallMachineGun`) presses its button, spins its
    barrels (their sleeve turns to speed stripes) and fires its three loaded balls, the fourth
    flying on its tween to `target`; the balls are "breaker"s. Returns the hazard and its effects."""
    x, _, z = pos
    axis = 1.3
    muzzle_x = round(x - 0.95, 3)

    def ball(name, oid, dy, dz, components=()):
        return {"id": oid, "name": name, "tag": "breaker", "position": [muzzle_x, round(axis + dy, 3), round(z + dz, 3)],
                "components": [{"type": "Rigidbody", "mass": ball_mass, "isKinematic": True},
                               {"type": "SphereCollider", "radius": 0.13}] + list(components),
                "children": [part("Ball", [0, 0, 0], "ball_machine_gun", "GunBall")]}

    d = 0.106
    balls = [ball("Ball One", "gun_ball_1", d, -d), ball("Ball Two", "gun_ball_2", -d, -d),
             ball("Ball Three", "gun_ball_3", d, d),
             ball("Ball Four", "gun_ball_4", -d, d, components=[
                 {"type": "Tween", "kind": "Move", "to": [round(v, 3) for v in target], "duration": 0.22, "ease": "Linear",
                  "autoPlay": False}])]
    # The clip the gun's state machine plays (its own player is not wanted).
    clips.clip("BallGunIdle", 1.2, [clips.heave("Barrels", [0, axis, 0], 0.012, 0.3)])
    gun = part("Ball Gun", [x, 0, z], "ball_machine_gun", "BallGunBase", oid="gun", components=[
        {"type": "Animator", "states": [{"name": "Idle", "clip": "BallGunIdle", "loop": True}]},
        sound("engine", 0.15)], children=[
        part("Barrels", [0, axis, 0], "ball_machine_gun", "BallGunBarrels", oid="gun_barrels"),
        part("Button", [0.5, 1.51, 0], "ball_machine_gun", "BallGunButton", oid="gun_button"),
        part("Standard Ball", [0.12, axis + 0.42, 0.0], "ball_machine_gun", "GunBall", oid="standard_ball"),
        solid("Gun Body", [0.3, axis, 0], [0.75, 0.45, 0.5])])
    grounded(gun, 0.8)
    # The gun's `forward` points right, so its throws send the balls out of the muzzles to the left.
    trigger = {"name": "Ball Machine Gun", "position": [round(x + 0.35, 3), 0.9, z], "rotation": [0, 90, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.8, 1.9]},
        {"type": "BallMachineGun", "throwForce": throw_force,
         "ball_One": {"ref": "gun_ball_1", "component": "Rigidbody"},
         "ball_Two": {"ref": "gun_ball_2", "component": "Rigidbody"},
         "ball_Three": {"ref": "gun_ball_3", "component": "Rigidbody"},
         "ball_Four": {"ref": "gun_ball_4", "component": "Tween"},
         "button": {"ref": "gun_press", "component": "Tween"}, "ballThrower": {"ref": "gun_spin", "component": "Tween"},
         "standardBall": "@standard_ball", "player": {"ref": "gun", "component": "Animator"},
         "ballThrowerrr": {"ref": "gun_barrels", "component": "MeshRenderer"}, "speedTexture": "textures/stripes.png"}]}
    # The button's press starts the burst's sound; the barrels' spin, once over, lets out their smoke.
    sound_obj = {"id": "gun_press", "name": "Ball Gun Sound", "position": [x, 1.5, z], "components": [
        sound("ball_burst", 0.8, loop=False, play_on_awake=False),
        {"type": "Tween", "target": "@gun_button", "kind": "LocalMove", "to": [0, -0.05, 0], "relative": True,
         "duration": 0.08, "loops": 2, "loopType": "Yoyo", "autoPlay": False, "onComplete": "Play"}]}
    smoke = {"id": "gun_spin", "name": "Gun Smoke", "position": [muzzle_x, axis, z], "components": [
        {"type": "ParticleSystem", "shape": "Sphere", "radius": 0.15, "startLifetime": 1.6, "startSpeed": 0.6,
         "speedVariation": 0.5, "startSize": 0.18, "sizeVariation": 0.4, "endSize": 0.7, "startColor": "#e6e2da",
         "colorOverLifetime": FADE, "blendMode": "Alpha", "sprite": "Soft", "gravityModifier": -0.12, "rateOverTime": 24,
         "loop": False, "duration": 1.0, "playOnAwake": False},
        {"type": "Tween", "target": "@gun_barrels", "kind": "LocalRotate", "to": [1440, 0, 0], "relative": True,
         "duration": 1.5, "ease": "OutQuad", "autoPlay": False, "onComplete": "Play"}]}
    return [gun, trigger] + balls, [sound_obj, smoke]


# --- the pirate ship ------------------------------------------------------------------------------

def _ship_section(name, oid, pos, node, centre, size, children=()):
    """A hull section: a kinematic body whose box stays off until the ship comes apart."""
    return part(name, pos, "pirate_ship", node, oid=oid, children=children, components=[
        {"type": "Rigidbody", "mass": 60, "isKinematic": True},
        {"type": "BoxCollider", "enabled": False, "center": centre, "size": size}])


def blast(name, oid, colour="#ffb347", clip="explosion", volume=0.9):
    """A blast's show, switched on where something goes off: flash, fireball, smoke, debris, the
    bang and the camera shake."""
    return {"id": oid, "name": name, "position": [0, -5, 0], "active": False,
            "components": [sound(clip, volume, loop=False)] + shake_on_show(),
            "children": [burst("Flash", [0, 0, 0], "#fff2c0", 40, speed=5.0, size=0.45, life=0.3, glow=True, active=True),
                         burst("Fireball", [0, 0, 0], colour, 50, speed=2.5, size=0.35, life=0.7, glow=True, active=True,
                               radius=0.3),
                         burst("Smoke", [0, 0, 0], "#8c8782", 30, speed=1.2, size=0.4, life=1.8, gravity=-0.1, active=True,
                               radius=0.4),
                         burst("Debris", [0, 0, 0], "#5a4632", 30, speed=5.0, size=0.09, life=1.1, gravity=1.0,
                               sprite="Disc", active=True, end_size=0.09)]}


def shell_template(name, oid, node_family, node, radius, blast_ref, mass=5.0, search=1.6, closest=1.1, push=300.0):
    """A projectile template (kept switched off; the launcher fires copies): a body of `radius`
    that blows up (`bomb`) when it hits the doll, showing `blast_ref` where it went off."""
    return {"id": oid, "name": name, "position": [0, -5, 0], "active": False, "components": [
        {"type": "Rigidbody", "mass": mass},
        {"type": "SphereCollider", "radius": radius},
        {"type": "bomb", "searchRadius": search, "closestDistance": closest, "forceMagnitude": push,
         "particle2": "@" + blast_ref}],
        "children": [part("Shell", [0, 0, 0], node_family, node)]}


def pirate_ship(pos, shot_direction, shot_speed):
    """The pirate ship facing left: three hull sections (the `shipParts`), two side cannons that
    run out and fire on the first two taps, and the deck cannon whose shell (a copy of the
    template, a `bomb`) flies at the doll on the third. Returns the hazard and its effects."""
    x, y, z = pos
    sail = part("Ship Sail", [0, 2.0, 0], "pirate_ship", "ShipSail", oid="ship_sail", components=[
        {"type": "Tween", "kind": "LocalRotate", "to": [0, 6, 0], "relative": True, "duration": 1.4, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}])
    flag = part("Ship Flag", [0, 3.3, 0], "pirate_ship", "ShipFlag", oid="ship_flag", components=[
        {"type": "Tween", "kind": "LocalRotate", "to": [0, 14, 0], "relative": True, "duration": 0.7, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}])

    def side_cannon(i, gx):
        cannon = part("Side Cannon", [0, 0, 0], "pirate_ship", "SideCannon", components=[
            {"type": "Tween", "kind": "LocalMove", "to": [0, 0, 0.3], "from": True, "relative": True, "duration": 0.15,
             "ease": "OutBack"}])
        # The controller plays the boom itself: the cannon shows its flash and smoke and shakes the view.
        effect = muzzle_blast("Cannon Smoke", [0, 0, -0.45], clip=None, active=True)
        return {"id": "side_cannon_%d" % i, "name": "Animated Cannon %d" % i, "position": [gx, 0.55, -0.46],
                "active": False, "children": [cannon, effect]}

    deck_cannon = part("Deck Cannon", [-0.3, 0.95, 0], "pirate_ship", "DeckCannon", oid="deck_cannon", components=[
        {"type": "Tween", "kind": "PunchPosition", "to": [0.15, 0, 0], "duration": 0.3, "autoPlay": False}])
    muzzle = [-0.8, 1.23, 0]
    middle = _ship_section("Ship Middle", "ship_middle", [x, y, z], "ShipMiddle", [0, 0.5, 0], [1.2, 1.0, 0.9], children=[
        sail, flag, deck_cannon, side_cannon(0, -0.3), side_cannon(1, 0.3),
        {"id": "shoot_point", "name": "Shoot Point", "position": muzzle},
        recoiling(muzzle_blast("Shoot Explosion", [muzzle[0] + 0.1, muzzle[1], 0], oid="shoot_explosion"), "deck_cannon")])
    bow = _ship_section("Ship Bow", "ship_bow", [x - 1.8, y + 0.3, z], "ShipBow", [0.6, 0.2, 0], [1.2, 0.9, 0.9])
    stern = _ship_section("Ship Stern", "ship_stern", [x + 1.65, y + 0.3, z], "ShipStern", [-0.55, 0.4, 0],
                          [1.0, 1.4, 0.9])
    controller = {"id": "pirate_ship", "name": "Pirate Ship", "position": [x, y + 1.5, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [3.8, 3.4, 1.2]},
        sound("cannon", 0.8, loop=False, play_on_awake=False),
        {"type": "ShipCannonController", "fireSound": {"ref": "pirate_ship", "component": "AudioSource"},
         "shipParts": [{"ref": "ship_middle", "component": "Rigidbody"}, {"ref": "ship_stern", "component": "Rigidbody"},
                       {"ref": "ship_bow", "component": "Rigidbody"}],
         "objectsTobeOff": ["@ship_sail", "@ship_flag"],
         "animatedCannon": ["@side_cannon_0", "@side_cannon_1"],
         "shootExplosion": "@shoot_explosion", "toopAni": {"ref": "deck_cannon", "component": "Tween"},
         "shootPoint": "@shoot_point", "bomb": "@ship_shell", "shootForce": shot_speed, "direction": shot_direction}]}
    effects = [blast("Ship Blast", "ship_blast"),
               shell_template("Ship Shell", "ship_shell", "pirate_ship", "Cannonball", 0.12, "ship_blast")]
    return [middle, bow, stern, controller], effects


def sea(pos):
    """The sea in front of the ship and the island, rolling gently; it has nothing to stand on."""
    return part("Sea", pos, "pirate_ship", "Sea", components=[
        {"type": "Tween", "kind": "Move", "to": [0.2, 0.04, 0], "relative": True, "duration": 1.6, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}, sound("sea", 0.35)])


def island(pos, top):
    """A sandy island with a palm; the doll stands on its top, `top` metres up."""
    y = pos[1]
    return part("Island", pos, "pirate_ship", "Island", children=[solid("Island Top", [0, top - y - 0.1, 0], [1.2, 0.2, 1.0])])


def gull(start, end, seconds, wait=0.0):
    """A gull gliding across the sky again and again (from outside the frame to outside it)."""
    return [part("Seagull", start, "pirate_ship", "Seagull", components=[
                {"type": "MovetoTargetGeneric", "target": "@gull_end", "timeToLerp": seconds, "initialWait": wait}]),
            {"id": "gull_end", "name": "Gull End", "position": end}]


# --- the cannon -----------------------------------------------------------------------------------

def cannon(pos, tilt, shot_speed):
    """A mortar cannon whose barrel is tipped `tilt` degrees (to the left for positive): the doll
    dropped into its mouth (`CannonController`'s trigger, down in the bore) presses the red button,
    swells the barrel and fires a shell (a copy of the template, a `bomb`) up the bore into it.
    Returns the hazard and its effects."""
    x, _, z = pos
    # The bore's walls stop short of the mouth, so that nothing comes to rest on its rim: what is
    # dropped on the mouth sinks into it, into the trigger.
    walls = [solid("Bore Left", [-0.42, 0.55, 0], [0.1, 0.9, 0.9]), solid("Bore Right", [0.42, 0.55, 0], [0.1, 0.9, 0.9]),
             solid("Bore Front", [0, 0.55, -0.42], [0.9, 0.9, 0.1]), solid("Bore Back", [0, 0.55, 0.42], [0.9, 0.9, 0.1]),
             solid("Breech", [0, 0.0, 0], [0.8, 0.3, 0.8])]
    # The lit fuse at the touch-hole: sparks and a sizzle, all level long.
    fuse = embers("Fuse", [0.4, 0.45, -0.3], "#ffb347", glow=True)
    fuse["components"][0].update({"rateOverTime": 34, "startSpeed": 1.1, "startSize": 0.11, "endSize": 0.03,
                                  "boxSize": [0.04, 0.04, 0.04], "startLifetime": 0.45, "gravityModifier": 0.3})
    fuse["components"].append(sound("fire", 0.25))
    barrel = {"name": "Cannon Barrel", "position": [0, 0.75, 0], "rotation": [0, 0, tilt], "children": [
        part("Barrel", [0, 0, 0], "cannon", "CannonBarrel", oid="cannon_barrel", components=[
            {"type": "Tween", "kind": "PunchScale", "to": [0.25, -0.12, 0.25], "duration": 0.45, "vibrato": 6,
             "autoPlay": False}]),
        {"id": "cannon_shoot_point", "name": "Shoot Point", "position": [0, 0.35, 0]},
        fuse,
        muzzle_blast("Shoot Explosion", [0, 1.5, 0], oid="cannon_explosion"),
        {"name": "Cannon Mouth", "position": [0, 1.2, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [0.8, 0.8, 0.8]},
            {"type": "CannonController", "shootExplosion": "@cannon_explosion",
             "redBtnAni": {"ref": "cannon_button", "component": "Tween"},
             "toopAni": {"ref": "cannon_barrel", "component": "Tween"}, "shootPoint": "@cannon_shoot_point",
             "bomb": "@cannon_shell", "shootForce": shot_speed, "direction": [0, 1, 0]}]}] + walls}
    gun = part("Cannon", [x, 0, z], "cannon", "CannonCarriage", children=[
        barrel,
        part("Button", [0.72, 0.62, 0], "cannon", "CannonButton", oid="cannon_button", components=[
            {"type": "Tween", "kind": "LocalMove", "to": [0, -0.05, 0], "relative": True, "duration": 0.1, "loops": 2,
             "loopType": "Yoyo", "autoPlay": False}]),
        solid("Carriage", [0, 0.42, 0], [1.5, 0.5, 0.9]),
        solid("Wheels", [0.1, 0.42, 0], [0.86, 0.84, 1.1])])
    grounded(gun, 1.1)
    effects = [blast("Cannon Blast", "cannon_blast", colour="#ff9a3c"),
               shell_template("Cannon Shell", "cannon_shell", "cannon", "CannonShell", 0.3, "cannon_blast", mass=8.0,
                              search=1.8, closest=1.1, push=320.0)]
    return [gun], effects
