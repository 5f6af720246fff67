"""Long drop: a tall tower over a yard of rocks; the doll lifted off its top and let fall breaks on them."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Long drop", "#a7b98f", "#dfe9f2", camera=kit.framed(-2.3, 2.6, 0, 6.0),
                   hazard="a tall tower over a yard of rocks; the doll stands on its top",
                   components="impact breaking: the yard and the rocks are \"ground\"; the doll's parts give way to a hit "
                              "above 22 N·s in this level (`headCollisionBreak.impactThresholdOnground` on every part), "
                              "which a fall of about four metres gives and a stumble from standing height does not; a cloud "
                              "drifting across the sky, starting again every 10 s (`resetGameObject2`)",
                   won="lift the doll off the tower, well above it, and let it fall")
    lv.objects[2]["tag"] = "ground"  # the whole yard is hard ground at the foot of the tower
    spot = [-1.45, 3.4, 0]
    lv.add(props.tower([-1.45, 0, 0.3]))
    lv.hazard(props.rock_yard([1.3, 0, 0]))
    lv.add(props.drifting_cloud([-0.2, 5.0, 3.2]))
    lv.add(kit.embers("Dust", [1.3, 0.5, 0], "#d8cfbd", active=False, burst=50))
    # Only a real fall gives way: a drop from the tower's top, not a stumble from standing height.
    kit.giving_way(lv.doll(spot), "impactThresholdOnground", 22.0)
    lv.finish("dust")
    lv.solution = Solution("Long drop: lift the doll off the tower onto the rocks.", lv.camera).drag_part(
        spot, [1.7, 5.6, 0], hold=1.5)
    return lv
