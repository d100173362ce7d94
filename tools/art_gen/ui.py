"""Interface pictures and the score digits."""

from balls import bird_face, dragon_defs, dragon_figure, BIRD
from palette import COLOURS, GOLD, INK, WHITE
from svg_kit import (arc_path, circle, ellipse, group, linear, num, path, polygon, radial, rect,
                     star_points, svg)

BUTTON = {"light": "#B9F58A", "base": "#4CC93A", "dark": "#2A8A22", "rim": "#15521A"}
BOOSTER = {"light": "#C9D8FF", "base": "#5E7CF0", "dark": "#3446B0", "rim": "#1C2470"}
TRACK = "#3A2458"


# ---------------------------------------------------------------- shared pieces

def round_button(tones, size, icon, prefix="btn"):
    """Glossy round button filling a square picture, with the icon on top."""
    c = size / 2
    k = size / 128
    defs = (radial(f"{prefix}Body", 40, 30, 75, (0, tones["light"]), (55, tones["base"]),
                   (100, tones["dark"]))
            + linear(f"{prefix}Gloss", 0, 0, 0, 100, (0, WHITE, 0.8), (100, WHITE, 0.05)))
    body = (circle(c, c, c - 2, fill=tones["rim"])
            + circle(c, c - 3 * k, c - 7 * k, fill=f"url(#{prefix}Body)")
            + icon
            + ellipse(c, c - 34 * k, 40 * k, 18 * k, fill=f"url(#{prefix}Gloss)", opacity="0.7"))
    return svg(size, size, body, defs)


def gold_star(cx, cy, outer, inner, gid="starGold"):
    pts = star_points(cx, cy, outer, inner)
    return (polygon(pts, fill=GOLD["rim"], stroke=GOLD["rim"], stroke_width=num(outer * 0.22),
                    stroke_linejoin="round")
            + polygon(pts, fill=f"url(#{gid})", stroke=f"url(#{gid})",
                      stroke_width=num(outer * 0.06), stroke_linejoin="round")
            + polygon(star_points(cx - outer * 0.08, cy - outer * 0.12, outer * 0.42, inner * 0.42),
                      fill=WHITE, opacity="0.45"))


def gold_defs(gid="starGold"):
    return linear(gid, 0, 0, 0, 100, (0, GOLD["light"]), (50, GOLD["base"]), (100, GOLD["dark"]))


def capsule(width, height, inset, fill):
    """Rounded bar inside a frame of the same size, with a shine along its top."""
    radius = (height - 2 * inset) / 2
    return (rect(inset, inset, width - 2 * inset, height - 2 * inset, rx=num(radius), fill=fill)
            + rect(inset + radius * 0.6, inset + 4, width - 2 * inset - radius * 1.2,
                   (height - 2 * inset) * 0.3, rx=num(radius * 0.3), fill=WHITE,
                   opacity="0.45"))


def bar_frame(width, height):
    defs = linear("frame", 0, 0, 0, 100, (0, "#FFFFFF"), (100, "#D9C7F2"))
    body = (rect(2, 2, width - 4, height - 4, rx=num(height / 2 - 2), fill="url(#frame)",
                 stroke="#5B3C8C", stroke_width="4")
            + rect(8, 8, width - 16, height - 16, rx=num(height / 2 - 8), fill=TRACK,
                   opacity="0.85"))
    return svg(width, height, body, defs)


def bar_fill(width, height, colour_stops):
    defs = linear("fill", 0, 0, 0, 100, *colour_stops)
    return svg(width, height, capsule(width, height, 10, "url(#fill)"), defs)


# ---------------------------------------------------------------- stars and missions

def star_on():
    return svg(128, 128, gold_star(64, 68, 56, 25), gold_defs())


def star_off():
    pts = star_points(64, 68, 56, 25)
    body = (polygon(pts, fill="#2A1A40", fill_opacity="0.55", stroke="#FFFFFF",
                    stroke_opacity="0.55", stroke_width="8", stroke_linejoin="round")
            + polygon(star_points(64, 72, 46, 20), fill="#000000", opacity="0.25",
                      stroke_linejoin="round"))
    return svg(128, 128, body)


def star_marker():
    return svg(64, 64, gold_star(32, 34, 26, 11), gold_defs())


def mission_clear_top():
    balls = ""
    for i, colour in enumerate(("red", "yellow", "blue")):
        x = 28 + i * 36
        balls += circle(x, 78, 16, fill=COLOURS[colour]["rim"]) + circle(x, 77, 13, fill=COLOURS[colour]["base"])
        balls += circle(x - 5, 72, 4, fill=WHITE, opacity="0.8")
    body = (rect(6, 42, 116, 14, rx="7", fill="#F27AAE", stroke="#6E1E4C", stroke_width="4")
            + balls
            + path("M64,116 L64,96", stroke=WHITE, stroke_width="8", stroke_linecap="round")
            + gold_star(64, 24, 20, 9))
    return svg(128, 128, body, gold_defs())


def mission_bird():
    defs = radial("birdBody", 40, 30, 75, (0, BIRD["light"]), (60, BIRD["body"]), (100, "#D9531C"))
    defs += radial("bubbleRing", 50, 50, 50, (70, WHITE, 0), (100, "#BFEFFF", 0.8))
    cy = 68
    body = (circle(64, 64, 60, fill="url(#bubbleRing)", stroke=WHITE, stroke_width="3")
            + group(ellipse(128, 2 * cy, 62, 64, fill="url(#birdBody)", stroke=INK,
                            stroke_width="5")
                    + bird_face(2 * cy),
                    transform="scale(0.5)")
            + path("M22,42 A48,48 0 0 1 50,16", fill="none", stroke=WHITE, stroke_width="6",
                   stroke_linecap="round", stroke_opacity="0.85"))
    return svg(128, 128, body, defs)


def mission_dragon():
    return svg(128, 128, dragon_figure(64, 70, 0.5), dragon_defs())


def mission_timer():
    defs = radial("face", 45, 40, 70, (0, "#FFFFFF"), (100, "#E6EEF8"))
    body = (rect(54, 6, 20, 14, rx="4", fill="#E0456A", stroke=INK, stroke_width="4")
            + path("M98,26 L108,36", stroke=INK, stroke_width="8", stroke_linecap="round")
            + circle(64, 72, 50, fill="#E0456A", stroke=INK, stroke_width="5")
            + circle(64, 72, 38, fill="url(#face)")
            + path(arc_path(64, 72, 30, -90, 30) + " L64,72 Z", fill="#FFC2CF")
            + path("M64,72 L64,46 M64,72 L82,80", stroke=INK, stroke_width="6",
                   stroke_linecap="round")
            + circle(64, 72, 5, fill=INK)
            + ellipse(44, 40, 12, 6, fill=WHITE, opacity="0.7", transform="rotate(-35 44 40)"))
    return svg(128, 128, body, defs)


# ---------------------------------------------------------------- buttons

def button_pause():
    icon = (rect(44, 38, 14, 46, rx="5", fill=WHITE) + rect(70, 38, 14, 46, rx="5", fill=WHITE))
    return round_button(BOOSTER, 128, icon)


def swap_arrows():
    arrows = ""
    for rotation in (0, 180):
        arrow = (path(arc_path(64, 62, 30, 200, 330), fill="none", stroke=WHITE,
                      stroke_width="10", stroke_linecap="round")
                 + polygon([(96, 40), (98, 66), (76, 56)], fill=WHITE, stroke=WHITE,
                           stroke_width="4", stroke_linejoin="round"))
        arrows += group(arrow, transform=f"rotate({rotation} 64 62)")
    return arrows


def button_swap():
    return round_button(BOOSTER, 128, swap_arrows())


def booster_bomb():
    icon = (circle(60, 70, 28, fill="#2A2E3F", stroke=INK, stroke_width="3")
            + circle(50, 60, 7, fill=WHITE, opacity="0.6")
            + rect(74, 36, 16, 14, rx="3", fill="#9AA3B5", transform="rotate(40 82 43)")
            + path("M86,38 C92,30 96,30 100,24", fill="none", stroke="#C98A4B",
                   stroke_width="5", stroke_linecap="round")
            + polygon(star_points(100, 24, 12, 5, 6), fill="#FFE23A"))
    return round_button(BOOSTER, 128, icon)


def booster_lightning():
    bolt = "M70,24 L40,70 L60,70 L50,106 L88,56 L68,56 L82,24 Z"
    icon = (path(bolt, fill="#FFF27A", opacity="0.4", stroke="#FFF27A", stroke_width="10",
                 stroke_linejoin="round")
            + path(bolt, fill="#FFE23A", stroke="#E07800", stroke_width="4",
                   stroke_linejoin="round"))
    return round_button(BOOSTER, 128, icon)


def booster_colour():
    colours = ["#FF4D5E", "#FF9F2E", "#FFE23A", "#4BD66A", "#39A8FF", "#A562F2"]
    icon = ""
    for i, colour in enumerate(colours):
        icon += group(path("M0,0 L0,-34 A34,34 0 0 1 29.4,-17 Z", fill=colour),
                      transform=f"translate(64 64) rotate({i * 60})")
    icon += circle(64, 64, 34, fill="none", stroke=WHITE, stroke_width="4")
    icon += circle(64, 64, 10, fill=WHITE)
    return round_button(BOOSTER, 128, icon)


def button_round():
    return round_button(BUTTON, 128, "")


def button_wide():
    width, height = 400, 128
    defs = linear("wideBody", 0, 0, 0, 100, (0, BUTTON["light"]), (50, BUTTON["base"]),
                  (100, BUTTON["dark"]))
    body = (rect(2, 6, width - 4, height - 8, rx="58", fill=BUTTON["rim"])
            + rect(8, 4, width - 16, height - 18, rx="52", fill="url(#wideBody)")
            + rect(36, 14, width - 72, 30, rx="15", fill=WHITE, opacity="0.45"))
    return svg(width, height, body, defs)


def panel(width=800, height=1000):
    defs = linear("panelBody", 0, 0, 0, 100, (0, "#FFF8FF"), (100, "#EADDFB"))
    defs += linear("panelHead", 0, 0, 0, 100, (0, "#C99BFF"), (100, "#8A4FE0"))
    body = (rect(6, 14, width - 12, height - 20, rx="56", fill="#3E1F72", opacity="0.45")
            + rect(6, 6, width - 12, height - 20, rx="56", fill="#5B3C8C")
            + rect(16, 16, width - 32, height - 40, rx="48", fill="url(#panelBody)")
            + path(f"M16,64 A48,48 0 0 1 64,16 L{width - 64},16 A48,48 0 0 1 {width - 16},64 "
                   f"L{width - 16},150 L16,150 Z", fill="url(#panelHead)")
            + rect(60, 28, width - 120, 26, rx="13", fill=WHITE, opacity="0.35")
            + rect(40, 176, width - 80, height - 240, rx="32", fill="#FFFFFF", opacity="0.55"))
    return svg(width, height, body, defs)


def coin():
    defs = gold_defs("coinGold") + gold_defs()
    body = (circle(64, 64, 60, fill=GOLD["rim"])
            + circle(64, 62, 55, fill="url(#coinGold)")
            + circle(64, 62, 42, fill="none", stroke=GOLD["dark"], stroke_width="4",
                     stroke_opacity="0.6")
            + polygon(star_points(64, 64, 28, 12), fill=GOLD["dark"], opacity="0.7",
                      stroke=GOLD["dark"], stroke_width="4", stroke_linejoin="round")
            + polygon(star_points(64, 61, 26, 11), fill="#FFF2A0", stroke="#FFF2A0",
                      stroke_width="3", stroke_linejoin="round")
            + ellipse(42, 34, 16, 8, fill=WHITE, opacity="0.7", transform="rotate(-35 42 34)"))
    return svg(128, 128, body, defs)


def shots_badge():
    defs = radial("badge", 40, 30, 75, (0, "#7B8CFF"), (60, "#3A48C0"), (100, "#1E2670"))
    defs += gold_defs("badgeGold")
    body = (circle(80, 80, 78, fill="url(#badgeGold)")
            + circle(80, 80, 66, fill="url(#badge)")
            + ellipse(80, 40, 44, 18, fill=WHITE, opacity="0.25"))
    return svg(160, 160, body, defs)


# ---------------------------------------------------------------- digits

DIGIT_STROKES = {
    "0": "M32,16 C52,16 52,80 32,80 C12,80 12,16 32,16 Z",
    "1": "M21,27 L34,16 L34,80",
    "2": "M17,30 C17,11 47,11 47,30 C47,47 25,58 17,80 L48,80",
    "3": ("M17,23 C24,11 47,13 46,30 C45,42 36,46 29,46 C40,46 48,52 48,63 "
          "C48,86 21,84 16,73"),
    "4": "M40,80 L40,16 L15,60 L50,60",
    "5": "M46,16 L22,16 L19,44 C29,37 48,40 48,60 C48,86 21,84 16,73",
    "6": ("M45,21 C30,9 16,24 16,54 C16,73 24,80 32,80 C42,80 48,72 48,62 "
          "C48,52 42,44 32,44 C24,44 17,49 16,58"),
    "7": "M16,16 L48,16 L28,80",
    "8": ("M32,46 C21,46 18,38 18,31 C18,20 26,16 32,16 C38,16 46,20 46,31 "
          "C46,38 43,46 32,46 C20,46 16,54 16,63 C16,74 24,80 32,80 C40,80 48,74 48,63 "
          "C48,54 44,46 32,46 Z"),
    "9": ("M19,75 C34,87 48,72 48,42 C48,23 40,16 32,16 C22,16 16,24 16,34 "
          "C16,44 22,52 32,52 C40,52 47,47 48,38"),
}


def digit(stroke_d):
    defs = linear("digitGold", 0, 0, 0, 100, (0, "#FFFBD8"), (45, "#FFD83A"), (100, "#F08A00"))
    common = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round"}
    body = (path(stroke_d, stroke="#5A2A00", stroke_width="24", **common,
                 transform="translate(0 3)")
            + path(stroke_d, stroke="#7A3A00", stroke_width="24", **common)
            + path(stroke_d, stroke="url(#digitGold)", stroke_width="13", **common)
            + path(stroke_d, stroke=WHITE, stroke_width="3.5", stroke_opacity="0.6", **common,
                   transform="translate(-1.5 -2.5)"))
    return svg(64, 96, body, defs)


def ui_files():
    files = {
        "ui/score_bar_frame.svg": bar_frame(800, 80),
        "ui/score_bar_fill.svg": bar_fill(800, 80, ((0, "#FFE08A"), (45, "#FFB020"),
                                                    (100, "#F06A0A"))),
        "ui/power_bar_frame.svg": bar_frame(400, 48),
        "ui/power_bar_fill.svg": bar_fill(400, 48, ((0, "#FFB8E0"), (45, "#FF4D9A"),
                                                    (100, "#C21A66"))),
        "ui/star_on.svg": star_on(),
        "ui/star_off.svg": star_off(),
        "ui/star_marker.svg": star_marker(),
        "ui/mission_clear_top.svg": mission_clear_top(),
        "ui/mission_bird.svg": mission_bird(),
        "ui/mission_dragon.svg": mission_dragon(),
        "ui/mission_timer.svg": mission_timer(),
        "ui/button_pause.svg": button_pause(),
        "ui/button_swap.svg": button_swap(),
        "ui/booster_bomb.svg": booster_bomb(),
        "ui/booster_lightning.svg": booster_lightning(),
        "ui/booster_colour.svg": booster_colour(),
        "ui/button_round.svg": button_round(),
        "ui/button_wide.svg": button_wide(),
        "ui/panel.svg": panel(),
        "ui/coin.svg": coin(),
        "ui/shots_badge.svg": shots_badge(),
    }
    for name, stroke_d in DIGIT_STROKES.items():
        files[f"digits/{name}.svg"] = digit(stroke_d)
    return files
