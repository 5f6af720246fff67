"""Traffic: taxis drive along the road under a footbridge; drop the doll from the bridge into their way."""
import kit
import machine_props
import props
from solution import Solution


def build():
    lv = kit.Level("Traffic", "#9fc48a", "#e3eef6", camera=kit.framed(-2.45, 2.45, 0, 3.1),
                   hazard="a road with taxis coming along it every three seconds, under a footbridge on which the doll "
                          "stands; a traffic light, and a taxi in the far lane",
                   components="`initiateCar` off the screen sends a taxi every 3 s (it drives on by its `Tween` and is "
                              "gone after its lifetime, six at most at once); the taxis are kinematic \"breaker\"s whose "
                              "blow (above 12 N·s here) breaks the doll; `MovetoTargetGeneric` glides the far lane's "
                              "taxi across again and again, `LevelManager`",
                   won="lift the doll off the bridge and drop it on the road in the taxis' way")
    spot = [-1.75, 1.45, 0]
    lv.add(*props.road(0.0))
    lv.add(*props.road(1.9))
    lv.add(*machine_props.far_lane_taxi([9.0, 0, 1.9], [-9.0, 0, 1.9]))
    lv.hazard(kit.grounded({"name": "Traffic Light", "position": [2.25, 0, 1.0], "components": [
        {"type": "MeshFilter", "mesh": "models/traffic.glb#TrafficLight"}, {"type": "MeshRenderer"},
        kit.sound("engine", 0.15)]}, 0.35))
    lv.add(machine_props.foot_bridge([-1.75, 0, 0]))
    lv.add(*machine_props.traffic([-7.5, 0, 0]))
    lv.add(kit.embers("Dust", [0.6, 0.4, 0], "#d8d0c0", active=False, burst=60))
    kit.giving_way(lv.doll(spot), "breakerImpact", 12.0)
    lv.finish("dust")
    lv.solution = Solution("Traffic: drop the doll on the road.", lv.camera).drag_part(spot, [0.6, 2.0, 0], hold=0.5)
    return lv
