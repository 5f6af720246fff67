"""Giant dart: the doll stands in front of a dartboard; the player throws a giant dart at it by
dragging the dart, never the doll."""
import gadget_props
import kit
import soft_props
from solution import Solution


def build():
    lv = kit.Level("Giant dart", "#b9c9a3", "#eef2e2", camera=kit.framed(-1.9, 1.85, 0, 2.7),
                   hazard="a giant dart on its stand, the doll before a dartboard",
                   components="`forcePointNotForce` (only the dart, the \"spike\", is dragged: a \"breaker\" that "
                              "keeps pointing at the doll), impact breaking: the doll's parts give way to a hit of the "
                              "dart above 8 N·s in this level; a volume round the doll (the doll's own parts ignored "
                              "through `IgnorCollisions`) thuds and jolts the camera as the dart arrives, knocking a pint whose "
                              "beer sloshes (`Liquid`), `LevelManager`",
                   won="drag the dart from its stand into the doll in one quick stroke (a slow push only prods it)")
    stand_at = [-1.35, 0, 0]
    spot = [0.95, 0.0, 0]
    stand, the_dart = soft_props.dart_stand(stand_at)
    lv.hazard(the_dart, soft_props.dartboard([spot[0], 0, 0.55]))
    lv.add(stand, kit.embers("Stuffing", [spot[0], 1.2, -0.1], "#fff6e0", active=False, burst=50))
    # The dart arriving at the doll: a thud and a jolt (the doll's own breaker does not count).
    thud = {"id": "dart_thud", "name": "Dart Thud", "position": [spot[0], 1.2, 0], "active": False,
            "components": [kit.sound("thud", 0.8, loop=False)]}
    hit = gadget_props.effects_on_contact("Dart Hit", [spot[0], 1.0, 0], [0.9, 1.9, 0.8], ["dart_thud", "jolt"])
    hit["components"].insert(1, {"type": "IgnorCollisions", "PM": "@doll/Puppet"})
    lv.add(thud, gadget_props.camera_jolt("jolt", [spot[0], 1.0, 0], extra=[
        {"type": "Tween", "kind": "PunchPosition", "target": "@pint", "to": [0.05, 0.03, 0], "duration": 0.7,
         "vibrato": 7, "elasticity": 0.7}]), hit, soft_props.pint_on_stool([-0.25, 0, 0.6]))
    kit.giving_way(gadget_props.drag_only_the_spike(lv.doll(spot), spring=2.5), "breakerImpact", 8.0)
    lv.finish("stuffing")
    hand = next(o for o in lv.objects if o.get("id") == "hand")
    hand["position"] = [stand_at[0], soft_props.DART_REST + 0.1, 0]
    lv.solution = Solution("Giant dart: throw the dart at the doll.", lv.camera).drag(
        [stand_at[0], soft_props.DART_REST, 0], [spot[0] + 0.2, 1.1, 0], duration=0.5, hold=1.2)
    return lv
