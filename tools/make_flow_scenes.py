#!/usr/bin/env python3
"""Writes the boot and gameplay scenes (splash, Gameplay).

Run from the repository root: python3 tools/make_flow_scenes.py
The interface is laid out on the 720 x 1280 reference canvas; everything a player must read or
press sits in the upper nine tenths of the screen.
"""
import json

WHITE = "#ffffff"
DIM = "#0b1020c8"
PANEL = "#26334d"
BLUE = "#1c7ed6"
GREEN = "#2f9e44"
GREY = "#495057"
RED = "#e03131"


def rect(anchor_min, anchor_max, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}


def fill():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def centred(size, pos=(0, 0)):
    return rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(size), list(pos))


def text(name, value, size, layout, color=WHITE, oid=None, align="MiddleCenter", enabled=True, extra=()):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if not enabled:
        t["enabled"] = False
    o = {"name": name, "components": [layout, t, *extra]}
    if oid:
        o["id"] = oid
    return o


def image(name, color, layout, oid=None, children=(), active=True, raycast=True):
    o = {"name": name, "components": [layout, {"type": "Image", "color": color, "raycastTarget": raycast}]}
    if oid:
        o["id"] = oid
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def button(name, label, layout, calls, color=BLUE, oid=None, label_id=None, label_size=40, children=()):
    o = image(name, color, layout, oid, [text("Label", label, label_size, fill(), oid=label_id), *children])
    o["components"].append({"type": "Button", "onClick": calls})
    return o


def call(target, method, component=None):
    c = {"target": "@" + target, "method": method}
    if component:
        c["component"] = component
    return c


def canvas(name, children, order=0, extra=()):
    return {"name": name, "components": [{"type": "Canvas", "sortingOrder": order}, {"type": "RectTransform"},
                                         *extra], "children": children}


def modal(name, oid, title, body, buttons, height=560):
    window = image("Window", PANEL, centred((600, height)), children=[
        text("Title", title, 56, rect([0, 1], [1, 1], [0.5, 1], [-40, 100], [0, -30])),
        *([text("Body", body, 36, rect([0, 1], [1, 1], [0.5, 1], [-80, 160], [0, -140]))] if body else []),
        *buttons,
    ])
    return image(name, DIM, fill(), oid, [window], active=False)


def no_internet_panel():
    """Over everything but the adverts, and it takes every touch: the game waits for a network."""
    window = image("Window", PANEL, centred((600, 640)), children=[
        image("Signal", "#00000000", rect([0.5, 1], [0.5, 1], [0.5, 1], [200, 170], [0, -50]), raycast=False,
              children=[
                  *[image("Bar %d" % i, "#8b9bb8" if i < 2 else "#4a5a78",
                          rect([0, 0], [0, 0], [0, 0], [34, 40 + 36 * i], [8 + 48 * i, 0]), raycast=False)
                    for i in range(4)],
                  text("Cross", "\u2716", 64, rect([1, 1], [1, 1], [1, 1], [80, 80], [10, 10]), color=RED),
              ]),
        text("Title", "No internet", 56, rect([0, 1], [1, 1], [0.5, 1], [-40, 80], [0, -250])),
        text("Body", "Check your Wi-Fi or mobile data, then try again.", 34,
             rect([0, 1], [1, 1], [0.5, 1], [-100, 120], [0, -330])),
        button("Retry Button", "Retry", rect([0.5, 0], [0.5, 0], [0.5, 0], [420, 110], [0, 40]),
               [call("connectivity", "Retry", "CheckInternet")], color=GREEN),
    ])
    return image("No Internet Panel", DIM, fill(), "noInternet", [window], active=False)


def splash():
    services = {
        "name": "Services",
        "components": [
            {"type": "LogDebug"},
            {"type": "firebasecall"},
            {"type": "AdsManager"},
            {"type": "RewardedAdsController"},
            {"type": "AdjustCustomEvent"},
            {"type": "ByteBrewCustom"},
            {"type": "ABTestController"},
            {"type": "CheckInternetPing_GP"},
        ],
    }
    # The publisher plugin's bridge keeps its own object across scene loads.
    publisher = {"name": "Publisher Plugin", "components": [{"type": "UseOfPrefListner"}]}
    connectivity = canvas("Connectivity", [no_internet_panel()], order=800,
                          extra=[{"type": "CheckInternet", "PanelToShow": "@noInternet"}])
    connectivity["id"] = "connectivity"
    consent = modal("Consent Panel", "consent", "Your privacy",
                    "We use your data to show adverts and improve the game.", [
                        button("Privacy Policy", "Privacy policy", rect([0.5, 0], [0.5, 0], [0.5, 0], [480, 100],
                                                                         [0, 160]),
                               [call("splash", "VisitPolicy")], color=GREY),
                        button("Accept", "Accept", rect([0.5, 0], [0.5, 0], [0.5, 0], [480, 110], [0, 36]),
                               [call("splash", "Accept")], color=GREEN, oid="accept"),
                    ], height=600)
    ui = canvas("Canvas", [
        image("Background", "#1b2233", fill()),
        text("Title", "Seams", 120, centred((680, 180), (0, 220))),
        image("Loading", "#00000000", centred((600, 120), (0, -180)), oid="loading", active=False, children=[
            text("Label", "Loading...", 48, fill()),
        ]),
        consent,
    ])
    return {"objects": [
        {"name": "Splash Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "backgroundColor": "#1b2233"}]},
        services,
        publisher,
        connectivity,
        {"id": "splash", "name": "Splash",
         "components": [{"type": "SplashController", "privacyPolicyPannel": "@consent"},
                        {"type": "SplashToGameplay", "loading": "@loading", "loadingDelay": 2.0}]},
        ui,
    ]}


PRAISE = [("Excellent!", "#d9480f"), ("Awesome!", "#5f3dc4"), ("Brutal!", "#c2255c")]


def gameplay(unique_levels):
    top = [0, 1]
    buttons = [
        button("Restart Button", "Restart", rect(top, top, [0, 1], [180, 100], [24, -24]),
               [call("gm", "reloadLevel")], oid="restart"),
        button("Previous Button", "Prev", rect(top, top, [0, 1], [150, 100], [220, -24]),
               [call("gm", "prevLevel")], color=GREY, oid="previous"),
        button("Settings Button", "Settings", rect([1, 1], [1, 1], [1, 1], [220, 100], [-24, -24]),
               [call("canvas", "OpenCloseSettingsPanel")], color=GREY, oid="settingsButton"),
    ]
    level_badge = image("Level Badge", "#0b102099", rect([0.5, 1], [0.5, 1], [0.5, 1], [360, 96], [0, -150]),
                        raycast=False, children=[text("Level Text", "Level 1", 64, fill(), oid="levelText")])
    strike = lambda oid: image("Off Bar", RED, rect([0.1, 0.5], [0.9, 0.5], [0.5, 0.5], [0, 8], [0, 0]), oid=oid,
                               active=False, raycast=False)
    settings = modal("Settings Window", "settingsWindow", "Settings", None, [
        button("Sound Button", "Sound: ON", rect(top, [1, 1], [0.5, 1], [-120, 110], [0, -160]),
               [call("canvas", "SoundONOFF")], label_id="soundText", children=[strike("offSound")]),
        button("Vibration Button", "Vibration: ON", rect(top, [1, 1], [0.5, 1], [-120, 110], [0, -290]),
               [call("canvas", "VibrationONOFF")], label_id="vibrationText", children=[strike("offVibration")]),
        button("Ads Debugger Button", "Ads debugger", rect(top, [1, 1], [0.5, 1], [-220, 80], [0, -420]),
               [call("canvas", "ShowConcent")], color=GREY, label_size=32),
        button("Close Button", "Close", rect([0.5, 0], [0.5, 0], [0.5, 0], [300, 100], [0, 30]),
               [call("canvas", "OpenCloseSettingsPanel")], color=GREEN),
    ], height=700)
    rate_us = modal("Rate Us Panel", "rateUs", "Enjoying Seams?", "Tell us with a rating in the store.", [
        button("Rate Button", "Rate us", rect([0.5, 0], [0.5, 0], [0.5, 0], [420, 110], [0, 150]),
               [call("rateUs", "ShowTheReview", "MyReviewManager"), call("gm", "ClickedRateUs", "GameManager")],
               color=GREEN),
        button("Later Button", "Later", rect([0.5, 0], [0.5, 0], [0.5, 0], [300, 90], [0, 36]),
               [call("gm", "ClickedRateUs", "GameManager")], color=GREY),
    ])
    # The panel carries the store's review client; its rate button asks for the review sheet.
    rate_us["components"].append({"type": "MyReviewManager"})
    bonus = modal("Bonus Level Panel", "bonusPanel", "Bonus level!", "Watch a video to unlock the shooting range.",
                  [])
    # While the panel comes up, a short cover says that the advert is on its way.
    bonus["components"].append({"type": "TurnOnOffOnEnableDisable", "object_": "@adLoading", "useOnEnable": True,
                                "onEnableState": True})
    ad_loading = image("Advert Loading Cover", DIM, fill(), "adLoading", active=False, children=[
        text("Label", "Loading advert...", 44, centred((600, 100)))])
    ad_loading["components"].append({"type": "DestroyAdsLoadPannel"})
    finger = text("Finger Icon", "\u261d", 160, centred((200, 200), (120, -200)), oid="finger")
    praise = [text(label, label, 104, centred((680, 160), (0, 260)), color=color, oid="praise%d" % i, enabled=False,
                   extra=[{"type": "Tween", "kind": "Fade", "alpha": 0, "from": True, "duration": 0.35,
                           "autoPlay": False, "autoKill": False},
                          {"type": "AudioSource", "clip": "cheer", "playOnAwake": False}])
              for i, (label, color) in enumerate(PRAISE)]
    loading = image("Loading Cover", "#1b2233", fill(), oid="loadingCover", children=[
        text("Label", "Loading...", 48, centred((600, 100)))])
    panels = [settings, rate_us, bonus, ad_loading, loading]
    ui = canvas("Canvas", [*buttons, level_badge, finger, *praise, *panels], extra=[
        {"type": "Settings", "offSoundBar": "@offSound", "offVibrationsBar": "@offVibration",
         "soundText": "@soundText", "vibrationsText": "@vibrationText"}])
    ui["id"] = "canvas"
    sounds = {"name": "Sounds", "children": [
        {"id": "breakSound", "name": "Break Sound", "components": [{"type": "AudioSource", "playOnAwake": False}]},
        {"id": "pickSound", "name": "Pick Sound",
         "components": [{"type": "AudioSource", "clip": "pick", "playOnAwake": False}]},
        {"id": "music", "name": "Gameplay Music",
         "components": [{"type": "AudioSource", "clip": "music_gameplay", "loop": True, "volume": 0.35}]},
        {"id": "bonusMusic", "name": "Bonus Music",
         "components": [{"type": "AudioSource", "clip": "music_bonus", "loop": True, "playOnAwake": False}]},
    ]}
    celebration = {"id": "celebration", "name": "Celebration", "active": False, "position": [0, 2.5, 0],
                   "rotation": [-90, 0, 0], "components": [{
                       "type": "ParticleSystem", "loop": False, "duration": 0.5, "rateOverTime": 0,
                       "bursts": [{"time": 0, "count": 90}], "shape": "Cone", "angle": 60, "radius": 0.3,
                       "startSpeed": 6, "speedVariation": 0.7, "startLifetime": 1.8, "startSize": 0.15,
                       "gravityModifier": 0.6, "startColor": "#ffe066", "endColor": "#ff6b6b00",
                       "simulationSpace": "World"}]}
    skull = {"id": "skull", "name": "Skull Particles", "active": False, "position": [0, 1.5, 0],
             "components": [{"type": "ParticleSystem", "loop": False, "duration": 0.4, "rateOverTime": 0,
                             "bursts": [{"time": 0, "count": 30}], "shape": "Sphere", "radius": 0.4,
                             "startSpeed": 2, "startLifetime": 1.2, "startSize": 0.25, "gravityModifier": -0.2,
                             "startColor": "#f1f3f5", "endColor": "#868e9600", "simulationSpace": "World"}]}
    manager = {
        "id": "gm", "name": "GameManager",
        "components": [
            {"type": "DontDestroy"},
            {"type": "BannerManager"},
            {"type": "GameManager", "minLevel": 1, "maxLevel": unique_levels, "uniqueLevels": unique_levels,
             "skullParticle": "@skull", "ExcellentVariations": ["@praise%d" % i for i in range(len(PRAISE))],
             "buttonsMainCanvas": ["@restart", "@previous", "@settingsButton"],
             "celebrationParticles": "@celebration", "RateUsPanel": "@rateUs", "loadingPanel": "@loadingCover",
             "settingsWindow": "@settingsWindow", "LevelText": {"ref": "levelText", "component": "Text"},
             "fingerIcon": {"ref": "finger", "component": "RectTransform"}, "bonousLevelPanel": "@bonusPanel"},
            {"type": "SoundManager", "breakRagdoll": "@breakSound", "pickRagdoll": "@pickSound",
             "gamePlayAudioSource": "@music", "bonusLevelBGSound": "@bonusMusic", "ragdollBreakSound": "break"},
        ],
        "children": [sounds, ui, celebration, skull],
    }
    return {"objects": [manager]}


def write(path, scene):
    with open(path, "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("assets/scenes/splash.json", splash())
    # Every level scene after the gameplay scene in the build list is a designed level.
    with open("assets/scenes/build.json") as f:
        levels = len(json.load(f)["scenes"]) - 2
    write("assets/scenes/Gameplay.json", gameplay(unique_levels=levels))
    # The designed levels come from tools/make_levels.py, which also writes the build list.
