"""Jelly button: the doll stands on a trapdoor over a pot of boiling caramel; the player lifts a
wobbly jelly off its stand and drops it on the big red button, which springs the trapdoor."""
import gadget_props
import kit
import soft_props
from solution import Solution


def build():
    lv = kit.Level("Jelly button", "#c9b6d6", "#efe6f3", camera=kit.framed(-1.95, 1.85, 0, 3.15),
                   hazard="a pot of boiling caramel under a trapdoor the doll stands on; a big red button and a jelly",
                   components="a soft-body jelly (`SoftBody` from its model's skin, `SoftBodySolver`, "
                              "`SoftBodyFixedUpdater`, `SoftBodyParticlePicker`) taken by the finger through "
                              "`forcePointObi`; the button's cap on a breakable `FixedJoint` with `JointBreakProxy`, "
                              "whose break makes `JointBreakManager` release the trapdoor's latch; the "
                              "swinging trapdoor, a \"breaker\", wakes a volume under the doll that drops its pose "
                              "(a `Tween` on its model) into the pot; "
                              "`BreakRagdollWithTimeForceAndChangeColor` in the pot (fade to caramel, a splash, the "
                              "sizzle, a camera jolt, break after 0.8 s), `Liquid` (the caramel), `LevelManager`",
                   won="lift the jelly by its side, carry it over the red button and let it drop")
    pot_at = [0.95, 0, 0]
    button_at = [-0.5, 0, 0.22]
    jelly_at = [-1.45, 0.92, 0]
    spot = [pot_at[0], soft_props.DECK + 0.04, 0]
    splash = kit.embers("Caramel Splash", [pot_at[0], 0.7, 0], "#e0902c", active=False, burst=60, sprite="Disc")
    splash["id"] = "caramel_splash"
    splash["components"][0].update({"gravityModifier": 0.6, "startSpeed": 3.0})
    sizzle = {"id": "sizzle", "name": "Sizzle", "position": [pot_at[0], 0.7, 0], "active": False,
              "components": [kit.sound("sizzle", 0.7, loop=False)]}
    jolt = gadget_props.camera_jolt("jolt", [pot_at[0], 0.5, 0], extra=[
        {"type": "Tween", "kind": "PunchPosition", "target": "@pot", "to": [0.05, 0.02, 0], "duration": 0.6,
         "vibrato": 6, "elasticity": 0.6}])
    hazard, dressing = soft_props.caramel_trap(pot_at)
    lv.hazard(*hazard)
    lv.add(*dressing, splash, sizzle, jolt,
           kit.fading_hazard("Hot Caramel", [pot_at[0], 0.62, 0], [1.2, 1.04, 1.2], [0.72, 0.42, 0.12, 1.0],
                             extra_objects=["caramel_splash", "sizzle", "jolt"], break_after=0.8, push=1.0,
                             sound_clip="bubbling", sound_volume=0.25))
    lv.add(soft_props.trap_button(button_at), soft_props.jelly_stand(jelly_at),
           soft_props.soft_solver([soft_props.jelly(jelly_at)]))
    soft_props.grab_soft_bodies(lv.doll(spot))
    lv.finish("caramel_splash")
    hand = next(o for o in lv.objects if o.get("id") == "hand")
    hand["position"] = [jelly_at[0], jelly_at[1] + 0.45, 0]
    lv.solution = (Solution("Jelly button: drop the jelly on the button.", lv.camera)
                   .drag([jelly_at[0], jelly_at[1] + 0.2, 0], [button_at[0] + 0.1, 1.9, 0], duration=1.2, hold=1.6)
                   .wait_for("the trapdoor swings down and the doll drops into the caramel", 3.0))
    return lv
