"""Props of the joint-break levels in the ward, the swamp, the woods, the golf course and the car
wash: the doll's tether on each and the hazard its snap sets off."""
import math

import clips
import kit
import make_character
import props
from kit import embers, sound


def _lean(top, bottom):
    """Length and roll (degrees about z) of a rope or hose hanging from `top` down to `bottom`."""
    length = round(math.dist(top[:2], bottom[:2]), 3)
    return length, round(-math.degrees(math.atan2(top[0] - bottom[0], top[1] - bottom[1])), 2)


def rope(name, top, bottom, family="vault", node="Rope"):
    """A rope (or hose) from `top` down to `bottom`, drawn by a model hanging 1 m down from its pivot."""
    length, roll = _lean(top, bottom)
    r = props.part(name, top, family, node, rot=[0, 0, roll] if roll else None)
    r["scale"] = [1, length, 1]
    return r


def quiet_volume(name, pos, size, colour, break_after, push, the_doll="doll"):
    """The fade-and-break volume of a hazard that plays its own sound elsewhere."""
    v = kit.fading_hazard(name, pos, size, colour, the_doll=the_doll, break_after=break_after, push=push,
                          sound_clip="fire", sound_volume=0.0)
    v["components"].pop()
    return v


def bone_at(spot, part):
    """Where a bone of the doll standing at `spot` is, in the world."""
    bones = {b[0]: b for b in make_character.BONES}
    x, y, name = 0.0, 0.0, part
    while name:
        x += bones[name][2][0]
        y += bones[name][2][1]
        name = bones[name][1]
    return [round(spot[0] + x, 3), round(spot[1] + y, 3), spot[2]]


# --- the ward: an oxygen mask on the doll's face, a heart monitor beside it --------------------

def oxygen_ward(machine_at, face, chest, outlet_y=2.55, oid="icu"):
    """A heart monitor at `machine_at` beeping its steady trace, an oxygen tank beside it and the
    mask at `face`, hanging on its hose from the ceiling's outlet: the mask carries the tether
    round the doll's chest (at `chest`) and OxygenMaskController. The snap starts the ward's
    break component (the doll fades to a cold blue, sinks in the dying pose and breaks) and half
    a second later the monitor's screen runs flat."""
    monitor = props.sounding(kit.grounded(props.part("Heart Monitor", machine_at, "icu", "IcuMachine", oid=oid), 0.35, 0.3),
                             "monitor", 0.35)
    monitor["scale"] = [1.25, 1.25, 1.25]
    bed = kit.grounded(props.part("Hospital Bed", [face[0] + 1.05, 0, 1.1], "icu", "HospitalBed"), 0.9, 0.25)
    tank = kit.grounded(props.part("Oxygen Tank", [machine_at[0] - 0.55, 0, machine_at[2] + 0.25], "icu", "OxygenTank"),
                        0.22, 0.3)
    still = quiet_volume("Suffocation", [face[0], 1.0, 0], [0.1, 0.1, 0.1], [0.4, 0.5, 0.82, 1], break_after=1.1, push=1.5)
    still["id"] = "suffocation"
    # Nothing enters it: the mask's snap starts its routines.
    still["components"] = [c for c in still["components"] if c["type"] != "BoxCollider"]
    still["components"][0]["startDelayToDie"] = 0.15
    mask = props.part("Oxygen Mask", face, "icu", "OxygenMask", oid="oxygenmask", components=[
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint("Spine1", anchor=[chest[i] - face[i] for i in range(3)]),
        {"type": "OxygenMaskController",
         "breakRagdollWithTimeForceAndChangeColor": {"ref": "suffocation", "component": "BreakRagdollWithTimeForceAndChangeColor"},
         "iCUMachine": {"ref": oid, "component": "MeshRenderer"}, "heartBeat": "textures/heartbeat.png", "hand": "@hand"}])
    hose = rope("Mask Hose", [face[0], outlet_y, face[2]], [face[0], face[1] + 0.12, face[2]], "icu", "MaskHose")
    outlet = kit.box("Oxygen Outlet", [face[0], outlet_y + 0.06, face[2]], [0.3, 0.14, 0.22], "#dfe7ea", collider=False)
    return [monitor, tank, mask], [bed, hose, outlet, still]


# --- the swamp: the doll hangs from a tree over a bog; a raft of reeds floats under it -----------

def swamp_rescue(centre, chest, top, the_doll="doll", oid="swampraft"):
    """A bog at `centre` and the doll hanging over it from a rope (from `top` to its knot round the
    chest at `chest`). The knot carries the tether and ResqueSwampController, whose volume is the
    raft of reeds floating on the bog under the doll: when the rope snaps the bog's break volume
    comes on and the doll's parts are "ragdoll" again; the first of them to land on the raft makes
    it solid for a moment, then the raft goes under and the bog swallows the doll (it fades to
    slime green, breaks, a gulp and a splash of mud)."""
    cx, cy, cz = centre
    raft_y = cy + 0.22
    bog = props.sounding(kit.grounded(props.part("Swamp", centre, "swamp", "Swamp", children=[
        props.part("Swamp Mud", [0, 0, 0], "swamp", "SwampMud", components=[
            clips.clip("SwampMudHeaves", 3.0, [clips.heave("", [0, 0, 0], 0.015, 3.0)])])]), 1.6, 0.25), "swamp", 0.3)
    # The bog's volume comes on at the snap; its gulp and splash wait for the doll to land in it.
    gulp = kit.fading_hazard("Bog", [cx, cy + 0.45, 0], [3.0, 0.9, 1.4], [0.36, 0.5, 0.16, 1], break_after=0.5, push=1.2,
                             extra_objects=["mudsplash"], sound_clip="swamp_gulp", sound_volume=0.0)
    gulp["components"].pop()
    gulp.update({"id": "bogvolume", "active": False})
    splash = embers("Mud Splash", [0, -0.15, 0], "#6b5a2a", burst=40, sprite="Disc")
    splash.update({"id": "mudsplash", "active": False})
    splash["components"][0].update({"startSpeed": 2.5, "gravityModifier": 1.0, "startLifetime": 0.8})
    splash["components"].append(sound("swamp_gulp", 0.9, loop=False))
    gulp["children"] = [splash]
    knot = [chest[i] for i in range(3)]
    mat_local = [cx - knot[0], raft_y - knot[1], 0 - knot[2]]
    bones = [{"ref": the_doll, "path": "Puppet/" + make_character.path_of(b[0])} for b in make_character.BONES]
    length = round(top[1] - knot[1], 3)
    line = props.part("Rope", top, "vault", "Rope")
    line["scale"] = [1, length, 1]
    holder = {"id": oid, "name": "Rope Knot", "position": knot, "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint("Spine1"),
        {"type": "BoxCollider", "isTrigger": True, "center": mat_local, "size": [1.4, 0.3, 1.0]},
        {"type": "ResqueSwampController", "playerOne": bones, "trigger": "@bogvolume"}],
        "children": [props.part("Reed Raft", mat_local, "swamp", "ReedMat")]}
    return bog, [line, holder], gulp


# --- the woods: the doll hangs from a log frame over an open bear trap ---------------------------

def bear_trap(base, chest, top, oid="beartrap"):
    """A log frame over an open bear trap at `base`; the doll hangs from the frame's pulley (at
    `top`) by a rope round its chest (at `chest`). The rope's knot carries the tether and
    BearTrapController, whose volume is the trap's mouth: when the rope snaps the trap is let go
    of the frame and made too heavy to knock aside; the doll's sensor landing in its mouth
    snaps the jaws shut (the trap's clip: the jaws stand up, their bite fades the doll red and
    breaks it, a clank and a jolt) and a moment later the trap itself is a breaker."""
    bx, by, bz = base
    snap = clips.timeline("BearTrapSnaps", 0.3, tracks=[
        clips.keyed("Jaw Front", "rotation", [(0.0, [0, 0, 0]), (0.08, [84, 0, 0]), (0.12, [80, 0, 0])]),
        clips.keyed("Jaw Back", "rotation", [(0.0, [0, 0, 0]), (0.08, [-84, 0, 0]), (0.12, [-80, 0, 0])])],
        active={"Bite": [[0.0, False], [0.06, True]]}, events=[[0.08, "CameraShake"]], play=False)
    bite = quiet_volume("Bite", [0, 0.35, 0], [1.1, 0.8, 1.1], [0.85, 0.1, 0.1, 1], break_after=0.15, push=2.5)
    bite["active"] = False
    bite["components"].append(sound("trap_snap", 0.9, loop=False))
    trap = {"id": oid, "name": "Bear Trap", "position": [0, 0, 0], "scale": [1.3, 1.3, 1.3], "components": [
        {"type": "Rigidbody", "mass": 12}, {"type": "BoxCollider", "center": [0, 0.03, 0], "size": [1.4, 0.06, 1.0]},
        snap, {"type": "CamShakeOnEnable"}],
        "children": [props.part("Trap Base", [0, 0, 0], "bear_trap", "TrapBase"),
                     props.part("Jaw Front", [0, 0, 0], "bear_trap", "TrapJawFront"),
                     props.part("Jaw Back", [0, 0, 0], "bear_trap", "TrapJawBack"), bite]}
    frame = props.sounding(kit.grounded(props.part("Trap Frame", [bx, by, bz], "bear_trap", "TrapFrame", children=[trap]), 1.4,
                                        0.25), "wind", 0.25)
    # The trap lies in front of the frame's feet, on the doll's plane.
    trap["position"] = [0, 0.0, round(-bz, 3)]
    mouth = [bx - chest[0], by + 0.3 - chest[1], 0 - chest[2]]
    line = props.part("Trap Rope", top, "vault", "Rope")
    line["scale"] = [1, round(top[1] - chest[1], 3), 1]
    knot = {"id": oid + "knot", "name": "Rope Knot", "position": list(chest), "components": [
        {"type": "Rigidbody", "isKinematic": True}, kit.tether_joint("Spine1"),
        {"type": "BoxCollider", "isTrigger": True, "center": [round(v, 3) for v in mouth], "size": [1.0, 0.6, 1.0]},
        {"type": "BearTrapController", "bearTrap": "@" + oid, "trap": {"ref": oid, "component": "Animation"}}]}
    return frame, [line, knot]


# --- the golf course: the doll tied to a golf cart's bumper on the green -----------------------

def golf_cart(at, chest, flag_at, oid="golfcart"):
    """A golf cart parked at `at`, facing right, with a rope from its front bumper to the doll's
    chest (at `chest`); a putting green with its flag at `flag_at`. The cart's tow hook carries the
    tether and GolfController: the snap hides the hint and plays the cart's "GolfCarMove" (it
    lurches off and drives across the green, dust flying, its motor whining); its bumper's
    volume breaks the doll it runs into; three seconds on, the dust and the bumper's volume go
    (the flag, first of the list, stays). The rope, a part of the cart, goes as the cart moves off."""
    ax, ay, az = at
    drive = 2.6
    clips.timed("GolfCartParked", 2.0, [clips.keyed("Cart", "position", [(0.0, [0, 0, 0]), (2.0, [0, 0, 0])])])
    clips.timed("GolfCartDrives", 1.3, [
        clips.keyed("Cart", "position", [(0.0, [0, 0, 0]), (0.25, [0.25, 0.04, 0]), (0.5, [0.9, 0.0, 0]),
                                         (0.75, [1.5, 0.04, 0]), (1.0, [2.1, 0.0, 0]), (1.3, [drive, 0.0, 0])]),
        clips.keyed("Cart", "rotation", [(0.0, [0, 0, 0]), (0.2, [0, 0, 4]), (0.45, [0, 0, -1.5]), (0.8, [0, 0, 1]),
                                         (1.3, [0, 0, 0])])],
        active=[("Cart/Cart Dust", [(0.0, True)]), ("Cart Rope", [(0.0, False)])])
    dust = embers("Cart Dust", [-0.9, 0.15, 0], "#d9caa0")
    dust.update({"id": "cartdust", "active": False})
    dust["components"][0].update({"rateOverTime": 30, "startSpeed": 0.8, "startSize": 0.2, "endSize": 1.0,
                                  "boxSize": [0.3, 0.1, 0.8], "startLifetime": 0.8, "gravityModifier": -0.05})
    dust["components"] += [sound("golf_cart", 0.7, loop=False), clips.timeline("GolfCartLurches", 0.3, events=[[0.0, "CameraShake"]]),
                           {"type": "CamShakeOnEnable"}]
    bumper = quiet_volume("Bumper", [1.05, 0.75, 0], [0.7, 1.5, 1.1], [0.85, 0.1, 0.1, 1], break_after=0.12, push=3.5)
    bumper["id"] = "cartbumper"
    hook = [1.08, 0.35, 0.0]
    hook_world = [ax + hook[0], ay + hook[1], az + hook[2]]
    cart = {"id": oid, "name": "Golf Cart", "position": list(at), "components": [
        clips.states("Parked", ("Parked", "GolfCartParked", True), ("GolfCarMove", "GolfCartDrives", False))],
        "children": [kit.grounded(props.part("Cart", [0, 0, 0], "golf_cart", "GolfCart", children=[dust, bumper]), 0.9, 0.3),
                     rope("Cart Rope", [chest[i] - at[i] for i in range(3)], hook),
                     {"name": "Tow Hook", "position": hook, "components": [
                         {"type": "Rigidbody", "isKinematic": True},
                         kit.tether_joint("Spine1", anchor=[chest[i] - hook_world[i] for i in range(3)]),
                         {"type": "GolfController", "golfCar": {"ref": oid, "component": "Animator"},
                          "player": {"ref": "doll", "path": "Model", "component": "Animator"},
                          "objectsToDisable": ["@golfflag", "@cartdust", "@cartbumper"], "hand": "@hand"}]}]}
    green = props.part("Putting Green", [flag_at[0] - 0.6, 0.0, flag_at[2]], "golf_cart", "PuttingGreen")
    flag = props.sounding(props.part("Flag", flag_at, "golf_cart", "FlagPin", oid="golfflag"), "birdsong", 0.3)
    return cart, [green, flag]


# --- the car wash: the doll strapped between two brushes ---------------------------------------

def car_wash(centre, spot, chest, hand, out=1.55, reach=1.0):
    """A car-wash portal at `centre` with a spinning brush either side of the doll (standing at
    `spot`), each on its trolley under the portal's rail. The doll is held by two straps from the
    wash bay: round its chest (the right brush's joint) and round its wrist (the left brush's:
    the arm gives, so a pull snaps the chest's first).
    BrushesController sends in the brush whose strap gave (its tween rolls it `reach` metres
    towards the middle, to stop beside the doll); its bristles scrub the doll blue and break it, the
    foam flies."""
    cx, cy, cz = centre
    gantry = props.sounding(kit.grounded(props.part("Car Wash", [cx, 0, cz], "car_wash", "CarWashGantry"), 1.2, 0.25),
                            "car_wash", 0.4)
    spray = embers("Spray", [cx, 2.95, cz - 0.25], "#cfeaff")
    spray.pop("id")
    spray["rotation"] = [90, 0, 0]
    spray["components"][0].update({"boxSize": [2.6, 0.1, 0.1], "rateOverTime": 30, "startSpeed": 1.5, "startSize": 0.07,
                                   "endSize": 0.3, "startLifetime": 0.8, "gravityModifier": 0.6})

    def brush(name, side):
        # The bristles reach past the brush's side: it stops beside the doll, scrubbing it in view.
        scrub = quiet_volume(name + " Bristles", [-side * 0.3, 0, 0], [1.2, 1.9, 1.0], [0.35, 0.55, 0.95, 1], break_after=0.2,
                             push=3.0)
        oid = name.lower().replace(" ", "")
        return {"id": oid, "name": name, "position": [round(cx + side * out, 3), 1.15, 0], "components": [
            {"type": "Tween", "kind": "Move", "to": [round(-side * reach, 3), 0, 0], "relative": True, "duration": 0.55,
             "ease": "OutQuad", "autoPlay": False, "onComplete": "CameraShake"}, {"type": "CamShakeOnEnable"}],
            "children": [props.part(name + " Brush", [0, 0, 0], "car_wash", "WashBrush",
                                    components=[props.spin([0, 720, 0], 1.0)]),
                         props.part(name + " Trolley", [0, 1.05, 0], "car_wash", "BrushCarriage"), scrub]}

    right, left = brush("Right Brush", 1), brush("Left Brush", -1)
    bay = {"id": "washbay", "name": "Wash Bay", "position": list(chest), "components": [
        {"type": "Rigidbody", "isKinematic": True},
        kit.tether_joint("Spine1"),
        kit.tether_joint("RightHand", anchor=[hand[i] - chest[i] for i in range(3)]),
        {"type": "BrushesController", "brushRight": {"ref": "washbay", "component": "FixedJoint", "index": 0},
         "brushLeft": {"ref": "washbay", "component": "FixedJoint", "index": 1},
         "breakRightBrush": {"ref": "rightbrush", "component": "Tween"},
         "breakLeftBrush": {"ref": "leftbrush", "component": "Tween"}, "hand": "@hand"}]}
    pillar = cx + 1.77
    straps = [rope("Chest Strap", [pillar, chest[1] + 0.02, 0], [chest[0] + 0.15, chest[1], 0]),
              rope("Wrist Strap", [cx - 1.77, hand[1] + 0.02, 0], [hand[0] - 0.03, hand[1], 0])]
    return [gantry, right, left], [bay, spray] + straps
