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
