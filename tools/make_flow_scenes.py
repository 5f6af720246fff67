#!/usr/bin/env python3
"""Writes the boot and gameplay scenes (splash, Gameplay).

Run from the repository root: python3 tools/make_flow_scenes.py
The interface is laid out on the 720 x 1280 reference canvas; everything a player must read or
press sits in the upper nine tenths of the screen.
"""
import json

# The look: a warm indigo backdrop, white rounded cards with soft shadows, pill and round
# buttons with icons (FontAwesome 4.7), and Quicksand for every word.
WHITE = "#ffffff"
INK = "#2b2d42"
MUTED = "#5c607a"
DIM = "#14182ab4"
BRAND = "#4f5bd5"
BRAND_DARK = "#3a44a8"
CORAL = "#ff6b6b"
GREEN = "#2fbf4f"
LIGHT = "#eef1fa"
RED = "#e03131"
GOLD = "#ffc83d"
SHADOW = "#0b102060"
CLEAR = "#00000000"

TITLE_FONT = "Quicksand Bold"
BODY_FONT = "Quicksand Medium"
ICONS = "FontAwesome"

ICON_RESTART = "\uf01e"
ICON_PREVIOUS = "\uf048"
ICON_SETTINGS = "\uf013"
ICON_SOUND = "\uf028"
ICON_VIBRATION = "\uf10b"
ICON_OFF = "\uf05e"
ICON_CLOSE = "\uf00d"
ICON_BUG = "\uf188"
ICON_STAR = "\uf005"
ICON_SHIELD = "\uf132"
ICON_GIFT = "\uf06b"
ICON_WIFI = "\uf1eb"
ICON_HAND = "\uf25a"
ICON_PLAY = "\uf04b"


def rect(anchor_min, anchor_max, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}


def fill():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def centred(size, pos=(0, 0)):
    return rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], list(size), list(pos))


def text(name, value, size, layout, color=WHITE, oid=None, align="MiddleCenter", enabled=True, extra=(),
         font=TITLE_FONT, shadow=None, wrap=True):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False,
         "font": font}
    if shadow:
        t["shadowColor"] = shadow
        t["shadowOffset"] = [0, -max(2, size // 18)]
    if not wrap:
        t["wrap"] = False
    if not enabled:
        t["enabled"] = False
    o = {"name": name, "components": [layout, t, *extra]}
    if oid:
        o["id"] = oid
    return o


def icon(name, glyph, size, layout, color=INK, oid=None, active=True):
    o = text(name, glyph, size, layout, color=color, oid=oid, font=ICONS, wrap=False)
    if not active:
        o["active"] = False
    return o


def image(name, color, layout, oid=None, children=(), active=True, raycast=True, radius=0, shadow=None, extra=None):
    img = {"type": "Image", "color": color, "raycastTarget": raycast, **(extra or {})}
    if radius:
        img["cornerRadius"] = radius
    if shadow:
        img["shadowColor"] = shadow
    o = {"name": name, "components": [layout, img]}
    if oid:
        o["id"] = oid
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def press(calls, click="clickSound"):
    return {"type": "Button", "onClick": calls, "pressedScale": 0.9, "clickSound": "@" + click,
            "pressedColor": "#dfe3efff"}


def button(name, label, layout, calls, color=GREEN, oid=None, label_id=None, label_size=44, children=(),
           label_color=WHITE, glyph=None, height=110, click="clickSound"):
    """A pill with its label, and an icon at its left when given one."""
    content = []
    if glyph:
        # Icon and label centred together; Quicksand Bold runs about 0.55 of its size a letter.
        text_w = len(label) * label_size * 0.55
        group = label_size + 18 + text_w
        content.append(icon("Icon", glyph, label_size, centred((label_size * 1.4, height), (-group / 2 + label_size / 2,
                                                                                          0)), color=label_color))
        label_layout = centred((text_w + 60, height), (-group / 2 + label_size + 18 + text_w / 2, 0))
    else:
        label_layout = fill()
    content.append(text("Label", label, label_size, label_layout, color=label_color, oid=label_id, wrap=False))
    o = image(name, color, layout, oid, [*content, *children], radius=height // 2,
              shadow=SHADOW if color not in (LIGHT, CLEAR) else None)
    o["components"].append(press(calls, click))
    return o


def round_button(name, glyph, layout, calls, oid=None, size=104, color=WHITE, glyph_color=INK, click="clickSound"):
    """A round icon button, as the corners of the playing screen carry them."""
    o = image(name, color, layout, oid, [icon("Icon", glyph, size * 0.46, fill(), color=glyph_color)],
              radius=size // 2, shadow=SHADOW)
    o["components"].append(press(calls, click))
    return o


def call(target, method, component=None):
    c = {"target": "@" + target, "method": method}
    if component:
        c["component"] = component
    return c


def canvas(name, children, order=0, extra=()):
    return {"name": name, "components": [{"type": "Canvas", "sortingOrder": order}, {"type": "RectTransform"},
                                         *extra], "children": children}


def card(height, children, width=600):
    return image("Window", WHITE, centred((width, height)), radius=44, shadow="#0b102080", children=children)


def emblem(glyph, color, size=132, y=-36):
    """The coloured disc with an icon at the top of a card."""
    return image("Emblem", color, rect([0.5, 1], [0.5, 1], [0.5, 1], [size, size], [0, y]), radius=size // 2,
                 raycast=False, children=[icon("Icon", glyph, size * 0.5, fill(), color=WHITE)])


def modal(name, oid, title, body, buttons, height=560, glyph=None, glyph_color=BRAND, extra=(), body_size=34):
    top = -36
    parts = []
    if glyph:
        parts.append(emblem(glyph, glyph_color))
        top = -186
    parts.append(text("Title", title, 56, rect([0, 1], [1, 1], [0.5, 1], [-60, 80], [0, top]), color=INK))
    if body:
        parts.append(text("Body", body, body_size, rect([0, 1], [1, 1], [0.5, 1], [-100, 130], [0, top - 90]), color=MUTED,
                          font=BODY_FONT))
    window = card(height, [*parts, *extra, *buttons])
    return image(name, DIM, fill(), oid, [window], active=False)


def no_internet_panel():
    """Over everything but the adverts, and it takes every touch: the game waits for a network."""
    retry = button("Retry Button", "Retry", rect([0.5, 0], [0.5, 0], [0.5, 0], [420, 110], [0, 44]),
                   [call("connectivity", "Retry", "CheckInternet")], glyph=ICON_RESTART, click="connectivityClick")
    window = card(620, [
        image("Signal", LIGHT, rect([0.5, 1], [0.5, 1], [0.5, 1], [170, 170], [0, -40]), radius=85, raycast=False,
              children=[
                  icon("Wifi", ICON_WIFI, 84, fill(), color="#9aa3c7"),
                  image("Cross", RED, rect([1, 0], [1, 0], [0.5, 0.5], [64, 64], [-22, 22]), radius=32,
                        raycast=False, children=[icon("Icon", ICON_CLOSE, 34, fill(), color=WHITE)]),
              ]),
        text("Title", "No internet", 56, rect([0, 1], [1, 1], [0.5, 1], [-40, 80], [0, -236]), color=INK),
        text("Body", "Check your Wi-Fi or mobile data, then try again.", 34,
             rect([0, 1], [1, 1], [0.5, 1], [-100, 120], [0, -316]), color=MUTED, font=BODY_FONT),
        retry,
    ])
    return image("No Internet Panel", DIM, fill(), "noInternet", [window], active=False)


def click_source(oid):
    return {"id": oid, "name": "UI Click", "components": [
        {"type": "AudioSource", "clip": "click", "playOnAwake": False, "volume": 0.7}]}


def stitches(width, height, inset, dash=26, gap=16, thickness=8, color="#ffffffc0"):
    """The dashed seam that runs round the logo's patch, inside its edge."""
    out = []
    step = dash + gap
    span_x = width - 2 * inset - 2 * gap
    n = int((span_x + gap) // step)
    x0 = -((n * step - gap) / 2) + dash / 2
    for i in range(n):
        x = x0 + i * step
        for side, y in (("Top", height / 2 - inset), ("Bottom", -height / 2 + inset)):
            out.append(image("Stitch %s %d" % (side, i), color, centred((dash, thickness), (x, y)),
                             radius=thickness // 2, raycast=False))
    span_y = height - 2 * inset - 2 * gap
    m = int((span_y + gap) // step)
    y0 = -((m * step - gap) / 2) + dash / 2
    for i in range(m):
        y = y0 + i * step
        for side, x in (("Left", -width / 2 + inset), ("Right", width / 2 - inset)):
            out.append(image("Stitch %s %d" % (side, i), color, centred((thickness, dash), (x, y)),
                             radius=thickness // 2, raycast=False))
    return out


def logo(pos, scale=1.0):
    """The game's name on a stitched fabric patch with a button sewn to its corner."""
    w, h = 540 * scale, 230 * scale
    patch = image("Patch", CORAL, centred((w, h)), radius=int(56 * scale), shadow="#0b102070", raycast=False,
                  children=[
                      *stitches(w, h, 22 * scale, dash=int(26 * scale), gap=int(16 * scale),
                                thickness=max(4, int(8 * scale))),
                      text("Name", "Seams", int(150 * scale), fill(), shadow="#00000040"),
                  ])
    sewn = image("Sewn Button", GOLD, rect([1, 1], [1, 1], [0.5, 0.5], [70 * scale, 70 * scale], [-30 * scale,
                                                                                                   -8 * scale]),
                 radius=int(35 * scale), shadow="#0b102060", raycast=False,
                 children=[image("Hole %d" % i, "#c9932a", centred((12 * scale, 12 * scale),
                                                                  ((-1) ** i * 11 * scale, (-1) ** (i // 2) * 11 * scale)),
                                 radius=int(6 * scale), raycast=False) for i in range(4)])
    return {"name": "Logo", "components": [centred((w, h), pos)], "children": [patch, sewn]}


def progress_bar(oid_fill):
    return image("Progress Track", "#00000040", centred((460, 34), (0, 0)), radius=17, raycast=False, children=[
        image("Progress Fill", WHITE, rect([0, 0], [1, 1], [0.5, 0.5], [-10, -10], [0, 0]), oid=oid_fill,
              radius=12, raycast=False, extra={"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}),
    ])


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
    connectivity = canvas("Connectivity", [no_internet_panel(), click_source("connectivityClick")], order=800,
                          extra=[{"type": "CheckInternet", "PanelToShow": "@noInternet"}])
    connectivity["id"] = "connectivity"
    # The player taps Accept where the first-launch playthroughs expect it (y 323 of 960).
    consent = modal("Consent Panel", "consent", "Your privacy",
                    "We use your data to show adverts and improve the game.", [
                        button("Privacy Policy", "Privacy policy", rect([0.5, 0], [0.5, 0], [0.5, 0], [440, 90],
                                                                         [0, 204]),
                               [call("splash", "VisitPolicy")], color=LIGHT, label_color=BRAND, label_size=36,
                               height=90),
                        button("Accept", "Accept", rect([0.5, 0], [0.5, 0], [0.5, 0], [440, 116], [0, 60]),
                               [call("splash", "Accept")], oid="accept", glyph="\uf00c", height=116),
                    ], height=720, glyph=ICON_SHIELD, body_size=32)
    loading_bar = progress_bar("splashProgress")
    ui = canvas("Canvas", [
        image("Background", BRAND, fill(), raycast=False),
        image("Glow", "#ffffff10", centred((760, 760), (0, 200)), radius=380, raycast=False),
        logo((0, 220)),
        text("Tagline", "pull it, drop it, pop its seams", 38, centred((640, 60), (0, 50)), color="#ffffffd0",
             font=BODY_FONT),
        {"id": "loading", "name": "Loading", "active": False,
         "components": [centred((600, 140), (0, -380)), {"type": "LoadingBar", "fill": {"ref": "splashProgress",
                                                                                        "component": "Image"},
                                                         "splash": {"ref": "splash",
                                                                    "component": "SplashToGameplay"}}],
         "children": [
             loading_bar,
             text("Label", "Loading\u2026", 36, centred((600, 60), (0, -60)), color="#ffffffd0", font=BODY_FONT),
         ]},
        consent,
        click_source("clickSound"),
    ])
    return {"objects": [
        {"name": "Splash Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "backgroundColor": BRAND}]},
        services,
        publisher,
        connectivity,
        {"id": "splash", "name": "Splash",
         "components": [{"type": "SplashController", "privacyPolicyPannel": "@consent"},
                        {"type": "SplashToGameplay", "loading": "@loading", "loadingDelay": 2.0}]},
        ui,
    ]}


PRAISE = [("Excellent!", "#ff8a00"), ("Awesome!", "#7048e8"), ("Brutal!", "#f03e3e")]


def praise_word(i, label, color):
    """A word of praise that pops in at the win: it grows from small with an overshoot and fades
    in, in real time, so a slow-motion beat does not hold it back."""
    pop = [{"type": "Tween", "kind": "Scale", "to": [0.25, 0.25, 1], "from": True, "duration": 0.45,
            "ease": "OutBack", "autoPlay": False, "autoKill": False, "ignoreTimeScale": True},
           {"type": "Tween", "kind": "Fade", "alpha": 0, "from": True, "duration": 0.3, "autoPlay": False,
            "autoKill": False, "ignoreTimeScale": True},
           {"type": "AudioSource", "clip": "cheer", "playOnAwake": False}]
    o = text(label, label, 112, centred((700, 170), (0, 300)), color=color, oid="praise%d" % i, enabled=False,
             extra=pop, shadow="#ffffffff")
    o["components"][1]["shadowOffset"] = [0, -7]
    return o


def setting_row(name, glyph, label, y, method, label_id, off_id):
    row = button(name, label, rect([0.5, 1], [0.5, 1], [0.5, 1], [480, 110], [0, y]), [call("canvas", method)],
                 color=LIGHT, label_color=INK, label_id=label_id, glyph=glyph, label_size=40)
    # Shown while the choice is off: a red "no" sign over the row's icon.
    row["children"].append(icon("Off Mark", ICON_OFF, 76, rect([0, 0], [0, 1], [0.5, 0.5], [88, 0], [68, 0]),
                                color=RED, oid=off_id, active=False))
    return row


def gameplay(unique_levels):
    top_left, top_right = [0, 1], [1, 1]
    buttons = [
        round_button("Restart Button", ICON_RESTART, rect(top_left, top_left, [0, 1], [96, 96], [24, -24]),
                     [call("gm", "reloadLevel")], oid="restart", size=96),
        round_button("Previous Button", ICON_PREVIOUS, rect(top_left, top_left, [0, 1], [96, 96], [134, -24]),
                     [call("gm", "prevLevel")], oid="previous", size=96),
        round_button("Settings Button", ICON_SETTINGS, rect(top_right, top_right, [1, 1], [96, 96], [-24, -24]),
                     [call("canvas", "OpenCloseSettingsPanel")], oid="settingsButton", size=96),
    ]
    level_badge = image("Level Badge", "#2b2d42d8", rect([0.5, 1], [0.5, 1], [0.5, 1], [224, 80], [0, -32]),
                        raycast=False, radius=40, shadow="#0b102050",
                        children=[text("Level Text", "Level 1", 42, fill(), oid="levelText", wrap=False)])
    debugger = round_button("Ads Debugger Button", ICON_BUG, rect([0, 1], [0, 1], [0.5, 0.5], [76, 76], [20, -20]),
                            [call("canvas", "ShowConcent")], size=76, color=LIGHT, glyph_color=MUTED)
    debugger["components"].append({"type": "DebugOnly"})
    close = round_button("Close Button", ICON_CLOSE, rect([1, 1], [1, 1], [0.5, 0.5], [88, 88], [-20, -20]),
                         [call("canvas", "OpenCloseSettingsPanel")], size=88, color=CORAL, glyph_color=WHITE)
    settings = modal("Settings Window", "settingsWindow", "Settings", None, [
        setting_row("Sound Button", ICON_SOUND, "Sound: ON", -160, "SoundONOFF", "soundText", "offSound"),
        setting_row("Vibration Button", ICON_VIBRATION, "Vibration: ON", -290, "VibrationONOFF", "vibrationText",
                    "offVibration"),
        debugger,
        close,
    ], height=460)
    stars = {"name": "Stars", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [400, 70], [0, -280])],
             "children": [icon("Star %d" % i, ICON_STAR, 60, centred((70, 70), ((i - 2) * 76, 0)), color=GOLD)
                          for i in range(5)]}
    rate_us = modal("Rate Us Panel", "rateUs", "Enjoying Seams?", "Tell us with a rating in the store.", [
        button("Rate Button", "Rate us", rect([0.5, 0], [0.5, 0], [0.5, 0], [420, 110], [0, 150]),
               [call("rateUs", "ShowTheReview", "MyReviewManager"), call("gm", "ClickedRateUs", "GameManager")],
               glyph=ICON_STAR),
        button("Later Button", "Later", rect([0.5, 0], [0.5, 0], [0.5, 0], [300, 90], [0, 40]),
               [call("gm", "ClickedRateUs", "GameManager")], color=LIGHT, label_color=MUTED, label_size=36,
               height=90),
    ], height=770, glyph="\uf004", glyph_color=CORAL, extra=[stars])
    for o in rate_us["children"][0]["children"]:
        if o["name"] == "Body":
            o["components"][0]["anchoredPosition"] = [0, -350]
            o["components"][0]["sizeDelta"] = [-100, 100]
    # The panel carries the store's review client; its rate button asks for the review sheet.
    rate_us["components"].append({"type": "MyReviewManager"})
    bonus = modal("Bonus Level Panel", "bonusPanel", "Bonus level!", "Watch a video to unlock the shooting range.",
                  [], glyph=ICON_GIFT, glyph_color=GOLD, height=480)
    # While the panel comes up, a short cover says that the advert is on its way.
    bonus["components"].append({"type": "TurnOnOffOnEnableDisable", "object_": "@adLoading", "useOnEnable": True,
                                "onEnableState": True})
    ad_loading = image("Advert Loading Cover", DIM, fill(), "adLoading", active=False, children=[
        icon("Icon", ICON_PLAY, 80, centred((120, 120), (0, 70)), color=WHITE),
        text("Label", "Loading advert\u2026", 44, centred((600, 100), (0, -30)), font=BODY_FONT)])
    ad_loading["components"].append({"type": "DestroyAdsLoadPannel"})
    finger = icon("Finger Icon", ICON_HAND, 150, centred((200, 200), (120, -200)), color=WHITE, oid="finger")
    finger["components"][1]["shadowColor"] = "#0b102090"
    finger["components"][1]["shadowOffset"] = [2, -3]
    praise = [praise_word(i, label, color) for i, (label, color) in enumerate(PRAISE)]
    loading = image("Loading Cover", BRAND, fill(), oid="loadingCover", children=[
        logo((0, 120), scale=0.7),
        text("Label", "Loading\u2026", 40, centred((600, 80), (0, -60)), color="#ffffffd0", font=BODY_FONT)])
    # Between levels the scene fades through the loading cover's colour; the buttons stay on top.
    fade = image("Level Fade", BRAND, fill(), raycast=False)
    fade["components"].append({"type": "LevelFade"})
    panels = [settings, rate_us, bonus, ad_loading, loading]
    ui = canvas("Canvas", [fade, *buttons, level_badge, finger, *praise, *panels, click_source("clickSound")],
                extra=[{"type": "Settings", "offSoundBar": "@offSound", "offVibrationsBar": "@offVibration",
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
