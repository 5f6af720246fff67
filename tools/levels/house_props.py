"""Props of the household joint-break levels: the delivery boy's parcels, the basketball hoop, the
big baby's crib and the piano on the crane. Each builder returns the objects of its prop placed
where the level says, with the doll's tether on the prop that sets the hazard off."""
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
