"""Socket: a giant power socket crackling beside the doll, a desk fan blowing at its back; the doll pushed against the socket is shocked apart."""
import kit
import props
from solution import Solution


def build():
    lv = kit.Level("Socket", "#b9c3d6", "#e8edf5", camera=kit.framed(-1.85, 1.75, 0, 2.3),
                   hazard="a giant power socket with a half-pulled plug, sparks fizzing at its holes; a desk fan blows "
                          "at the doll's back",
                   components="`electricSocket` (the first touch of the doll shows a shock at a part and breaks every "
                              "part within 1.1 m of the socket's face; a touch that breaks none leaves it live), `fan` "
                              "(the breeze sways the doll), `LevelManager`",
                   won="push the doll against the socket")
    spot = [-0.75, 0.0, 0]
    socket, spark = props.power_socket([0.45, 0, 0.1])
    lv.hazard(socket)
    lv.add(spark, *props.desk_fan([-1.55, 0, 0.2], 12.0))
    lv.add(kit.embers("Scorch", [0.1, 1.0, 0], "#5a5a66", active=False, burst=40))
    lv.doll(spot)
    lv.finish("scorch")
    lv.solution = Solution("Socket: push the doll against the socket.", lv.camera).drag_part(
        spot, [0.0, 1.05, 0], hold=1.2)
    return lv
