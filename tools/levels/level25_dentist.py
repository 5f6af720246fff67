"""Dentist: the doll waits on a stool beside the dentist's chair; laid in the chair, it gets the
dentist's red-seam treatment and the giant drill comes down on it."""
import kit
import props
from solution import Solution

CHAIR = [0.45, 0, 0]


def dental_chair(pos):
    """The reclining chair, the drill over it and the lamp. The seat's sensor starts the drill's
    plunge (a kinematic "breaker", down and back) a moment after the doll arrives, and the dentist's
    treatment reddens the doll's seams."""
    x, _, z = pos
    plunge = {"type": "Tween", "kind": "Move", "to": [0, -2.3, 0], "relative": True, "duration": 0.45, "ease": "InQuad",
              "delay": 0.6, "loops": 2, "loopType": "Yoyo", "autoPlay": False}
    # What the drill comes down on breaks a moment later, pushed apart, however softly it was hit.
    bite = kit.fading_hazard("Drill Bite", [-0.1, -0.3, 0], [1.5, 0.6, 0.8], [1, 0, 0, 1], break_after=0.05, push=2.0)
    bite["components"][1]["isShouldColorChange"] = False
    bite["components"].pop()
    drill = props.part("Drill Head", [0.05, 3.05, 0], "dentist", "DrillHead", tag="breaker", oid="drill", components=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 200}, {"type": "BoxCollider", "center": [0, -0.06, 0], "size": [1.0, 0.42, 0.4]},
        plunge, kit.sound("drill_whine", 0.25)],
        children=[props.solid("Drill Bit", [0, -0.4, 0], [0.14, 0.32, 0.14], tag="breaker"), bite])
    # The drill hums on its arm until it plunges (the plunge stops the hum).
    arm = {"name": "Drill Arm", "position": [0, 0, 0], "components": [
        {"type": "Tween", "kind": "Move", "to": [0, 0.03, 0], "relative": True, "duration": 0.08, "loops": -1,
         "loopType": "Yoyo"}], "children": [drill]}
    return kit.grounded(props.part("Dental Chair", pos, "dentist", "DentalChair", children=[
        arm,
        props.part("Lamp", [-0.75, 3.2, 0.25], "dentist", "DentalLamp"),
        props.solid("Seat", [0, 0.6, 0], [1.0, 0.2, 0.66]),
        props.solid("Backrest", [-0.82, 0.92, 0], [0.9, 0.14, 0.62], rot=[0, 0, -50]),
        props.solid("Footrest", [0.72, 0.47, 0], [0.6, 0.12, 0.6], rot=[0, 0, 30]),
        props.solid("Chair Column", [0, 0.25, 0], [0.3, 0.5, 0.3]),
        {"name": "Seat Sensor", "position": [0, 0.85, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 0.3, 0.7]},
            {"type": "DestroyWithDragRagdoll", "vehicle": {"ref": "drill", "component": "Tween"}},
            {"type": "DentistController",
             "ragdollRenderer": {"ref": "doll", "path": "Model/Body", "component": "SkinnedMeshRenderer"}}]},
    ]), 0.6)


def build():
    lv = kit.Level("Dentist", "#a6cfdc", "#ddeef3", camera=kit.framed(-2.3, 2.6, 0, 3.6),
                   hazard="a dentist's reclining chair under a giant drill, the dentist beside it",
                   components="`DentistController` on the seat reddens the doll's seams (its material 28) from their "
                              "own colour; `DestroyWithDragRagdoll` on the seat starts the drill's plunge (a `Tween`, "
                              "down and back) a second after the doll arrives; the drill is a kinematic \"breaker\" "
                              "whose blow (above 8 N·s here) breaks the part it meets, and what it comes down on "
                              "breaks a moment later (`BreakRagdollWithTimeForceAndChangeColor` on its tip, with a push), `LevelManager`",
                   won="lift the doll over the backrest and drop it on the seat")
    spot = [-1.85, 0.7, 0]
    lv.add(props.stand("Stool", "Stool", [-1.85, 0, 0], [0.6, 0.7, 0.6]))
    lv.hazard(dental_chair(CHAIR), kit.grounded(props.part("Dentist", [2.1, 0, 0.35], "dentist", "Dentist", components=[
        {"type": "Tween", "kind": "LocalRotate", "to": [0, 0, 4], "relative": True, "duration": 0.7, "ease": "InOutSine",
         "loops": -1, "loopType": "Yoyo"}]), 0.35))
    chips = kit.embers("Chips", [CHAIR[0] + 0.2, 0.9, 0], "#ffffff", active=False, burst=60, sprite="Disc")
    lv.add(chips)
    # Dropped on the seat, the doll meets the drill's blow there.
    kit.giving_way(lv.doll(spot), "breakerImpact", 8.0)
    lv.finish("chips")
    lv.solution = Solution("Dentist: drop the doll on the chair's seat.", lv.camera).drag_part(
        spot, [CHAIR[0], 2.1, 0], hold=1.5)
    return lv
