"""Pictures of the level's popups and panels: result banners, round icon buttons, the sound and
music switches, the smaller panel."""

from palette import GOLD, INK, SILVER, STEEL, WHITE
from svg_kit import circle, ellipse, group, linear, path, polygon, rect, star_points, svg
from ui import BOOSTER, BUTTON, gold_defs, gold_star, panel, round_button

RED = {"light": "#FFB0B8", "base": "#F04A5C", "dark": "#B81E34", "rim": "#6E0A1C"}
ORANGE = {"light": "#FFE0A0", "base": "#FF9F2E", "dark": "#D96A00", "rim": "#7A3A00"}
GREY = {"light": "#E4E8F0", "base": "#9AA3B5", "dark": "#616A7E", "rim": "#3A4150"}


def stroke_icon(d, width="12"):
    return path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def icon_close():
    return stroke_icon("M42,42 L86,86 M86,42 L42,86", "14")


def icon_replay():
    return (stroke_icon("M88,50 A30,30 0 1 0 94,70")
            + polygon([(74, 32), (100, 40), (86, 60)], fill=WHITE, stroke=WHITE,
                      stroke_width="4", stroke_linejoin="round"))


def icon_home():
    return (polygon([(64, 30), (100, 62), (28, 62)], fill=WHITE, stroke=WHITE, stroke_width="6",
                    stroke_linejoin="round")
            + rect(40, 60, 48, 36, rx="4", fill=WHITE)
            + rect(58, 72, 14, 24, rx="3", fill=INK, opacity="0.5"))


def icon_next():
    return polygon([(50, 36), (94, 64), (50, 92)], fill=WHITE, stroke=WHITE, stroke_width="8",
                   stroke_linejoin="round")


def icon_levels():
    body = ""
    for x in (38, 68):
        for y in (38, 68):
            body += rect(x, y, 24, 24, rx="5", fill=WHITE)
    return body


def icon_speaker(on):
    body = polygon([(34, 52), (50, 52), (70, 34), (70, 94), (50, 76), (34, 76)], fill=WHITE,
                   stroke=WHITE, stroke_width="4", stroke_linejoin="round")
    if on:
        body += stroke_icon("M80,50 A20,20 0 0 1 80,78 M88,40 A32,32 0 0 1 88,88", "7")
    else:
        body += stroke_icon("M80,50 L100,78 M100,50 L80,78", "8")
    return body


def icon_note(on):
    body = (ellipse(48, 86, 13, 10, fill=WHITE) + ellipse(84, 78, 13, 10, fill=WHITE)
            + stroke_icon("M60,86 L60,40 L96,32 L96,78", "8"))
    if not on:
        body += path("M30,30 L100,100", stroke=RED["rim"], stroke_width="14",
                     stroke_linecap="round") + stroke_icon("M30,30 L100,100", "7")
    return body


def icon_video():
    return (rect(30, 40, 54, 48, rx="8", fill=WHITE)
            + polygon([(84, 56), (102, 44), (102, 84), (84, 72)], fill=WHITE, stroke=WHITE,
                      stroke_width="4", stroke_linejoin="round")
            + polygon([(50, 52), (68, 64), (50, 76)], fill=ORANGE["dark"]))


def icon_plus():
    return stroke_icon("M64,36 L64,92 M36,64 L92,64", "16")


def ribbon(width, height, tones, gid):
    """A wide ribbon banner with folded ends."""
    defs = linear(gid, 0, 0, 0, 100, (0, tones["light"]), (50, tones["base"]),
                  (100, tones["dark"]))
    mid = height / 2
    tail = (f"M10,{mid - 40} L110,{mid - 40} L110,{mid + 60} L10,{mid + 60} L50,{mid + 10} Z")
    body = (path(tail, fill=tones["dark"], stroke=tones["rim"], stroke_width="6",
                 stroke_linejoin="round")
            + group(path(tail, fill=tones["dark"], stroke=tones["rim"], stroke_width="6",
                         stroke_linejoin="round"),
                    transform=f"translate({width} 0) scale(-1 1)")
            + rect(80, mid - 70, width - 160, 120, rx="20", fill=tones["rim"])
            + rect(86, mid - 76, width - 172, 112, rx="18", fill=f"url(#{gid})")
            + rect(110, mid - 66, width - 220, 26, rx="13", fill=WHITE, opacity="0.4"))
    return body, defs


def banner_won():
    width, height = 800, 320
    body, defs = ribbon(width, height, GOLD, "wonRibbon")
    defs += gold_defs()
    for cx, cy, outer in ((260, 98, 46), (400, 74, 62), (540, 98, 46)):
        body += gold_star(cx, cy, outer, outer * 0.45)
    body += polygon([(360, 176), (392, 206), (446, 148)], fill="none", stroke=WHITE,
                    stroke_width="18", stroke_linecap="round", stroke_linejoin="round")
    return svg(width, height, body, defs)


def banner_lost():
    width, height = 800, 320
    body, defs = ribbon(width, height, STEEL, "lostRibbon")
    for cx, cy, outer in ((260, 98, 46), (400, 74, 62), (540, 98, 46)):
        body += polygon(star_points(cx, cy, outer, outer * 0.45), fill=SILVER["dark"],
                        stroke=SILVER["rim"], stroke_width="6", stroke_linejoin="round")
    body += path("M372,150 L428,206 M428,150 L372,206", stroke=WHITE, stroke_width="18",
                 stroke_linecap="round")
    return svg(width, height, body, defs)


def popup_files():
    return {
        "ui/button_close.svg": round_button(RED, 128, icon_close(), "close"),
        "ui/button_replay.svg": round_button(BUTTON, 128, icon_replay(), "replay"),
        "ui/button_home.svg": round_button(BOOSTER, 128, icon_home(), "home"),
        "ui/button_next.svg": round_button(BUTTON, 128, icon_next(), "next"),
        "ui/button_levels.svg": round_button(BOOSTER, 128, icon_levels(), "levels"),
        "ui/button_video.svg": round_button(ORANGE, 128, icon_video(), "video"),
        "ui/button_plus.svg": round_button(BUTTON, 128, icon_plus(), "plus"),
        "ui/sound_on.svg": round_button(BOOSTER, 128, icon_speaker(True), "soundOn"),
        "ui/sound_off.svg": round_button(GREY, 128, icon_speaker(False), "soundOff"),
        "ui/music_on.svg": round_button(BOOSTER, 128, icon_note(True), "musicOn"),
        "ui/music_off.svg": round_button(GREY, 128, icon_note(False), "musicOff"),
        "ui/banner_won.svg": banner_won(),
        "ui/banner_lost.svg": banner_lost(),
        "ui/panel_small.svg": panel(800, 620),
    }
