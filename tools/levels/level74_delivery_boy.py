"""Delivery boy: a delivery boy holds up a leaning tower of parcels, strapped to the doll's chest; pull
the doll away until the strap snaps, and the tower comes down on it."""
import house_props
import kit
from solution import Solution


def build():
    lv = kit.Level("Delivery boy", "#c7d8a8", "#f4ead8", camera=kit.framed(-2.0, 2.3, 0, 4.6),
                   hazard="a delivery boy in a red cap, arms up under a tall, leaning tower of cardboard parcels; a strap "
                          "runs from the tower down to the doll's chest",
                   components="`DeliveryBoyController` on the strap's knot (the doll's tether, 1000 N, round its chest): "
                              "the snap makes the frozen parcels over the boy's hands (`boxes`) dynamic and the tower "
                              "topples, thumping as it falls (`SpeedBasedSoundEffect`); each parcel is a \"breaker\" and "
                              "its blow (above 12 N·s here) breaks the doll, `LevelManager`",
                   won="pull the doll away to the left by its hips until the strap snaps, and hold it under the tower")
    spot = [0.2, 0, 0]
    chest = [spot[0], 1.25, 0]
    boy, parcels, strap, knot = house_props.delivery_boy(
        [1.55, 0, 0], [("Parcel", 1.55), ("ParcelLong", 1.3), ("Parcel", 0.95), ("ParcelLong", 0.55), ("Parcel", 0.15),
                       ("Parcel", -0.3)], chest)
    lv.hazard(boy, *parcels)
    lv.add(strap, knot)
    lv.add(kit.embers("Shreds", [-1.0, 0.8, 0], "#d23a3a", active=False, burst=50, sprite="Disc"))
    kit.giving_way(lv.doll(spot), "breakerImpact", 12.0)
    lv.finish("shreds")
    lv.solution = Solution("Delivery boy: pull the doll away until the strap snaps.", lv.camera).pull_until_snaps(
        [spot[0], 1.0, 0], [-0.97, 0.25, 0], distance=1.3, seconds=2.5)
    return lv
