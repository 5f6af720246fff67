"""Radius bomb: a spiked mine bobs on its chain while a floor fan blows across it; push the doll
against the mine and it goes off, and the fan blows the pieces away."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Radius bomb", "#a9cfd6", "#e3f1f2", camera=kit.framed(-2.25, 2.55, 0, 3.0),
                   hazard="a red spiked mine bobbing on its chain over an anchor block, a big floor fan blowing across "
                          "it; the doll stands on a crate",
                   components="`Bomb` on the mine: any touch shows its blast (the effect and a copy of it, the copy "
                              "gone after 5 s) and kills what is killable within 2 m, which breaks the doll's parts "
                              "without a push (`headCollisionBreak` is an `IKillable`), then the mine is gone; "
                              "`fan_trigger` in the fan's air pushes the doll and its pieces to the left, harder near "
                              "the fan, `LevelManager`",
                   won="carry the doll against the mine")
    spot = [-1.8, 0.8, 0]
    lv.add(props.stand("Crate", "Crate", [-1.8, 0, 0], [0.6, 0.8, 0.8]))
    lv.hazard(props.sea_mine([0.3, 0, 0.1], 2.0))
    # The effect's template stands where the mine is: the bomb shows it and a copy of it there.
    lv.add(props.explosion("Mine Blast", [0.3, 1.6, 0.1], size=0.9, clip="mine_blast", volume=0.5, debris="#7a2a24"))
    lv.add(*props.floor_fan([2.05, 0, 0.35], 50, [1.55, 1.3, 0.0], (2.8, 2.6, 1.6), 18.0))
    lv.add(kit.embers("Dust", [0.3, 0.5, 0.1], "#d4c8b8", active=False, burst=50))
    lv.doll(spot)
    lv.finish("dust")
    lv.solution = Solution("Radius bomb: carry the doll against the mine.", lv.camera).drag_part(spot, [0.1, 1.85, 0],
                                                                                                 hold=1.5)
    return lv
