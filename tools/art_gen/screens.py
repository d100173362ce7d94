"""Pictures of the screens around play: the title, the world map's pieces, path stones and
level buttons, the avatar and light ring, and the icon buttons of the menus."""

import math
import random

from balls import bird_face, BIRD
from palette import COLOURS, GOLD, INK, WHITE
from svg_kit import (circle, ellipse, group, linear, num, path, polygon, radial, rect,
                     star_points, svg)
from ui import BOOSTER, BUTTON, gold_defs, gold_star, round_button

MAP_W, MAP_H = 800, 1400

# ---------------------------------------------------------------- the title

# Letters as stroke paths in a 64 x 96 box, like the score digits.
LETTERS = {
    "H": "M14,14 L14,82 M50,14 L50,82 M14,48 L50,48",
    "E": "M48,14 L16,14 L16,82 L48,82 M16,48 L42,48",
    "X": "M14,14 L50,82 M50,14 L14,82",
    "P": "M16,82 L16,14 L34,14 C56,14 56,50 34,50 L16,50",
    "O": "M32,14 C54,14 54,82 32,82 C10,82 10,14 32,14 Z",
}
TITLE_COLOURS = ["red", "yellow", "green", "blue", "purple", "red"]


def letter(stroke_d, tones, x, y, tilt):
    common = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round"}
    body = (path(stroke_d, stroke=INK, stroke_width="30", **common, transform="translate(0 5)")
            + path(stroke_d, stroke=tones["rim"], stroke_width="30", **common)
            + path(stroke_d, stroke=tones["base"], stroke_width="19", **common)
            + path(stroke_d, stroke=tones["light"], stroke_width="6", stroke_opacity="0.9",
                   **common, transform="translate(-2 -3)"))
    return group(body, transform=f"translate({num(x)} {num(y)}) rotate({num(tilt)} 32 48)")


def title():
    width, height = 900, 420
    word_top, word_bottom = "HEX", "POP"
    body = ellipse(450, 236, 420, 170, fill="#FFFFFF", opacity="0.35")
    body += ellipse(450, 236, 390, 150, fill="#FFE7F3", opacity="0.55")
    for row, word in enumerate((word_top, word_bottom)):
        for i, ch in enumerate(word):
            tones = COLOURS[TITLE_COLOURS[row * 3 + i]]
            x = 228 + i * 150 + row * 40
            y = 40 + row * 170 + (12 if i == 1 else 0)
            body += group(letter(LETTERS[ch], tones, 0, 0, (i - 1) * 6),
                          transform=f"translate({num(x)} {num(y)}) scale(1.55)")
    # Bubbles around the word.
    rng = random.Random(3)
    for cx, cy, r in ((96, 120, 46), (150, 330, 34), (800, 100, 40), (826, 300, 52),
                      (70, 250, 22), (700, 380, 24)):
        tones = COLOURS[rng.choice(list(COLOURS))]
        body += circle(cx, cy, r, fill=tones["rim"]) + circle(cx, cy - 2, r * 0.88,
                                                               fill=tones["base"])
        body += ellipse(cx - r * 0.3, cy - r * 0.38, r * 0.34, r * 0.2, fill=WHITE,
                        opacity="0.8")
    return svg(width, height, body)


# ---------------------------------------------------------------- the map's pieces

def tree(x, y, s, leaf="#3FA34D", light="#6DCC5F"):
    return (ellipse(x, y + 36 * s, 34 * s, 10 * s, fill="#2E6B2E", opacity="0.35")
            + rect(x - 7 * s, y, 14 * s, 38 * s, rx=num(4 * s), fill="#8A5527")
            + circle(x, y - 18 * s, 34 * s, fill=leaf)
            + circle(x - 18 * s, y - 2 * s, 22 * s, fill=leaf)
            + circle(x + 18 * s, y - 4 * s, 24 * s, fill=leaf)
            + circle(x - 8 * s, y - 30 * s, 14 * s, fill=light, opacity="0.8"))


def pine(x, y, s, leaf="#2F8A55"):
    return (ellipse(x, y + 6 * s, 26 * s, 8 * s, fill="#1E4F30", opacity="0.35")
            + rect(x - 5 * s, y - 8 * s, 10 * s, 16 * s, fill="#6E4020")
            + polygon([(x, y - 90 * s), (x - 34 * s, y - 8 * s), (x + 34 * s, y - 8 * s)],
                      fill=leaf)
            + polygon([(x, y - 90 * s), (x - 10 * s, y - 40 * s), (x + 8 * s, y - 50 * s)],
                      fill=WHITE, opacity="0.25"))


def bush(x, y, s, fill="#4DB85A"):
    return (circle(x - 16 * s, y, 16 * s, fill=fill) + circle(x + 14 * s, y, 18 * s, fill=fill)
            + circle(x, y - 10 * s, 18 * s, fill=fill)
            + circle(x - 4 * s, y - 16 * s, 6 * s, fill=WHITE, opacity="0.35"))


def flower(x, y, colour):
    petals = "".join(circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 5, fill=colour)
                     for a in (i * math.pi * 2 / 5 for i in range(5)))
    return petals + circle(x, y, 4, fill="#FFE23A")


def rock(x, y, s):
    return (ellipse(x, y, 30 * s, 20 * s, fill="#8C93A6")
            + ellipse(x - 6 * s, y - 6 * s, 16 * s, 8 * s, fill="#C3CAD6", opacity="0.8"))


def pond(x, y, rx, ry):
    return (ellipse(x, y, rx + 10, ry + 8, fill="#C9E8A8")
            + ellipse(x, y, rx, ry, fill="#4FB4F0")
            + ellipse(x - rx * 0.2, y - ry * 0.3, rx * 0.5, ry * 0.25, fill=WHITE,
                      opacity="0.45"))


def house(x, y, roof):
    return (rect(x - 34, y - 30, 68, 50, fill="#FFF0D8", stroke=INK, stroke_width="3")
            + polygon([(x - 44, y - 28), (x, y - 70), (x + 44, y - 28)], fill=roof, stroke=INK,
                      stroke_width="3", stroke_linejoin="round")
            + rect(x - 10, y - 6, 20, 26, fill="#8A5527")
            + rect(x + 14, y - 22, 12, 12, fill="#8FD3FF"))


SEAM = "#5FAE55"  # every piece starts and ends in this green, so the pieces join unseen
SEAM_BAND = 70


def meadow_ground(top, bottom, stripes):
    defs = linear("ground", 0, 0, 0, 100, (0, SEAM), (6, top), (94, bottom), (100, SEAM))
    body = rect(0, 0, MAP_W, MAP_H, fill="url(#ground)")
    for i, (y, colour) in enumerate(stripes):
        wave = " ".join(f"L{num(x)},{num(y + 18 * math.sin(x / 120 + i))}"
                        for x in range(0, MAP_W + 1, 80))
        body += path(f"M0,{num(y)} {wave} L{MAP_W},{MAP_H - SEAM_BAND} L0,{MAP_H - SEAM_BAND} Z",
                     fill=colour, opacity="0.35")
    return defs, body


def hedges():
    """Rows of bushes along the top and bottom edges, where one piece meets the next."""
    rng = random.Random(5)
    body = ""
    for y in (SEAM_BAND * 0.35, MAP_H - SEAM_BAND * 0.35):
        for x in range(20, MAP_W, 70):
            if 250 < x < 550:
                continue  # the path's gap
            body += bush(x + rng.uniform(-10, 10), y + rng.uniform(-6, 6), 0.8, "#3F9A48")
    return body


def edge_scenery(rng, maker, count):
    """Scenery along both edges, leaving the middle band to the path and the edges to the
    hedges."""
    body = ""
    for i in range(count):
        side = i % 2
        x = rng.uniform(30, 150) if side == 0 else rng.uniform(MAP_W - 150, MAP_W - 30)
        y = 150 + (MAP_H - 300) * i / max(count - 1, 1) + rng.uniform(-30, 30)
        body += maker(x, y)
    return body


def scattered_flowers(rng, count):
    colours = ["#FF6F91", "#FFFFFF", "#B58BFF", "#FFB347"]
    return "".join(flower(rng.uniform(20, MAP_W - 20), rng.uniform(20, MAP_H - 20),
                          rng.choice(colours)) for _ in range(count))


def map_piece_meadow():
    rng = random.Random(11)
    defs, body = meadow_ground("#9EE08A", "#7CCB6E", [(300, "#B8EC9C"), (900, "#6CBB60")])
    body += scattered_flowers(rng, 40)
    body += pond(640, 620, 90, 50)
    body += edge_scenery(rng, lambda x, y: tree(x, y, rng.uniform(0.9, 1.3)), 10)
    body += house(110, 1040, "#F23A4E")
    body += bush(700, 1180, 1.2) + bush(90, 380, 1.0) + rock(680, 240, 1.0)
    return svg(MAP_W, MAP_H, body + hedges(), defs)


def map_piece_forest():
    rng = random.Random(12)
    defs, body = meadow_ground("#7CCB6E", "#5DB66A", [(200, "#8ED67A"), (1100, "#4FA65E")])
    body += scattered_flowers(rng, 18)
    body += edge_scenery(rng, lambda x, y: pine(x, y, rng.uniform(0.9, 1.4)), 14)
    body += edge_scenery(rng, lambda x, y: bush(x, y + 40, 0.9, "#3FA34D"), 8)
    body += rock(120, 700, 1.3) + rock(690, 980, 0.9)
    return svg(MAP_W, MAP_H, body + hedges(), defs)


def map_piece_lake():
    rng = random.Random(13)
    defs, body = meadow_ground("#A6E39A", "#86D07E", [(500, "#BDEDA6"), (1150, "#77C46C")])
    river = ("M-20,980 C160,930 240,1060 400,1000 C560,940 640,1040 820,990 "
             "L820,1060 C640,1110 560,1010 400,1070 C240,1130 160,1000 -20,1050 Z")
    body += path(river, fill="#4FB4F0") + path(river, fill=WHITE, opacity="0.15",
                                                 transform="translate(0 -8)")
    body += rect(340, 990, 120, 70, rx="10", fill="#C98A4B", stroke="#8A5527",
                 stroke_width="5")  # the bridge
    body += pond(150, 420, 110, 60) + pond(660, 300, 80, 44)
    body += scattered_flowers(rng, 30)
    body += edge_scenery(rng, lambda x, y: tree(x, y, rng.uniform(0.8, 1.1), "#46B04F"), 8)
    body += house(690, 620, "#2F9BFF") + house(100, 1200, "#A758F0")
    return svg(MAP_W, MAP_H, body + hedges(), defs)


def map_piece_candy():
    rng = random.Random(14)
    defs, body = meadow_ground("#FFD6EC", "#F7B7DA", [(400, "#FFE7F3"), (1000, "#F29CCB")])
    for _ in range(22):
        x, y = rng.uniform(20, MAP_W - 20), rng.uniform(20, MAP_H - 20)
        tones = COLOURS[rng.choice(list(COLOURS))]
        r = rng.uniform(10, 22)
        body += circle(x, y, r, fill=tones["rim"]) + circle(x, y - 1, r * 0.85, fill=tones["base"])
        body += circle(x - r * 0.3, y - r * 0.35, r * 0.25, fill=WHITE, opacity="0.8")

    def lollipop(x, y):
        s = rng.uniform(0.9, 1.3)
        tones = COLOURS[rng.choice(list(COLOURS))]
        return (rect(x - 4 * s, y - 10 * s, 8 * s, 70 * s, rx=num(3 * s), fill=WHITE)
                + circle(x, y - 30 * s, 32 * s, fill=tones["rim"])
                + circle(x, y - 31 * s, 27 * s, fill=tones["base"])
                + circle(x, y - 31 * s, 15 * s, fill=tones["light"])
                + circle(x - 10 * s, y - 42 * s, 6 * s, fill=WHITE, opacity="0.8"))
    body += edge_scenery(rng, lollipop, 12)
    return svg(MAP_W, MAP_H, body + hedges(), defs)


# ---------------------------------------------------------------- path, buttons, avatar

def stone():
    body = (ellipse(32, 36, 28, 18, fill="#B08A5A", opacity="0.55")
            + ellipse(32, 30, 28, 18, fill="#FFF2D6", stroke="#C9A06A", stroke_width="4")
            + ellipse(26, 25, 12, 6, fill=WHITE, opacity="0.7"))
    return svg(64, 64, body)


def level_button(tones, locked=False):
    size = 160
    c = size / 2
    defs = (radial("lvBody", 40, 30, 75, (0, tones["light"]), (55, tones["base"]),
                   (100, tones["dark"]))
            + linear("lvGloss", 0, 0, 0, 100, (0, WHITE, 0.85), (100, WHITE, 0.05)))
    body = (ellipse(c, c + 54, 58, 16, fill="#1E3A1E", opacity="0.3")
            + circle(c, c, 66, fill=tones["rim"])
            + circle(c, c - 4, 58, fill="url(#lvBody)")
            + ellipse(c, c - 36, 36, 16, fill="url(#lvGloss)", opacity="0.8"))
    if locked:
        body += (path("M62,78 L62,64 C62,44 98,44 98,64 L98,78", fill="none", stroke="#4A5263",
                      stroke_width="10", stroke_linecap="round")
                 + rect(52, 74, 56, 44, rx="9", fill="#FFC21A", stroke="#9A4500",
                        stroke_width="5")
                 + circle(c, 92, 6, fill="#9A4500") + rect(c - 3, 92, 6, 14, fill="#9A4500"))
    return svg(size, size, body, defs)


LOCKED = {"light": "#E4E8F0", "base": "#A9B0C0", "dark": "#7D8798", "rim": "#4A5263"}
NEWEST = {"light": "#FFD0E6", "base": "#FF5CA8", "dark": "#C21A66", "rim": "#6E1E4C"}


def avatar():
    """A bird in a bubble standing on a marker pin."""
    defs = radial("avBody", 40, 30, 75, (0, BIRD["light"]), (60, BIRD["body"]), (100, "#D9531C"))
    defs += radial("avRing", 50, 50, 50, (70, WHITE, 0.1), (100, "#BFEFFF", 0.9))
    body = (path("M80,196 C60,160 22,140 22,92 A58,58 0 0 1 138,92 C138,140 100,160 80,196 Z",
                 fill="#F23A4E", stroke=INK, stroke_width="5")
            + circle(80, 90, 48, fill="url(#avRing)", stroke=WHITE, stroke_width="3")
            + group(ellipse(128, 136, 62, 64, fill="url(#avBody)", stroke=INK, stroke_width="5")
                    + bird_face(136), transform="translate(32 22) scale(0.5)")
            + path("M44,64 A40,40 0 0 1 70,46", fill="none", stroke=WHITE, stroke_width="6",
                   stroke_linecap="round", stroke_opacity="0.85"))
    return svg(160, 200, body, defs)


def light_ring():
    defs = radial("ring", 50, 50, 50, (0, "#FFF7C2", 0), (62, "#FFF7C2", 0),
                  (74, "#FFE23A", 0.85), (84, "#FFF7C2", 0.6), (100, "#FFF7C2", 0))
    rays = ""
    for i in range(12):
        rays += polygon([(128, 128), (120, 6), (136, 6)], fill="#FFF2A0", opacity="0.35",
                        transform=f"rotate({i * 30} 128 128)")
    return svg(256, 256, rays + circle(128, 128, 124, fill="url(#ring)"), defs)


# ---------------------------------------------------------------- menu icons
# (close, home, levels, plus and the sound and music switches are the popups' own.)

def icon_gear():
    teeth = "".join(rect(58, 22, 12, 18, rx="3", fill=WHITE, transform=f"rotate({i * 45} 64 64)")
                    for i in range(8))
    return teeth + circle(64, 64, 26, fill=WHITE) + circle(64, 64, 11, fill=BOOSTER["dark"])


def icon_back():
    return path("M78,36 L48,64 L78,92", fill="none", stroke=WHITE, stroke_width="14",
                stroke_linecap="round", stroke_linejoin="round")


def icon_star():
    return gold_star(64, 66, 34, 15)


def pill(width, height):
    """A rounded plate for counters and bars: gold rim, deep purple inside."""
    r = height / 2
    defs = linear("pillBody", 0, 0, 0, 100, (0, "#6A4BB0"), (100, "#34205E")) + gold_defs("pillRim")
    body = (rect(2, 6, width - 4, height - 8, rx=num(r - 2), fill="#1E1236", opacity="0.5")
            + rect(2, 2, width - 4, height - 8, rx=num(r - 2), fill="url(#pillRim)")
            + rect(9, 9, width - 18, height - 22, rx=num(r - 9), fill="url(#pillBody)")
            + rect(r, 14, width - 2 * r, (height - 22) * 0.28, rx=num(r * 0.2), fill=WHITE,
                   opacity="0.18"))
    return svg(width, height, body, defs)




def screen_files():
    files = {
        "screens/title.svg": title(),
        "map/piece_meadow.svg": map_piece_meadow(),
        "map/piece_forest.svg": map_piece_forest(),
        "map/piece_lake.svg": map_piece_lake(),
        "map/piece_candy.svg": map_piece_candy(),
        "map/stone.svg": stone(),
        "map/level_open.svg": level_button(BUTTON),
        "map/level_newest.svg": level_button(NEWEST),
        "map/level_locked.svg": level_button(LOCKED, locked=True),
        "map/avatar.svg": avatar(),
        "map/light_ring.svg": light_ring(),
        "ui/button_settings.svg": round_button(BOOSTER, 128, icon_gear(), "set"),
        "ui/button_back.svg": round_button(BOOSTER, 128, icon_back(), "back"),
        "ui/button_rate.svg": round_button(BOOSTER, 128, icon_star(), "rate")
        .replace("<defs>", "<defs>" + gold_defs(), 1),
        "ui/coin_pill.svg": pill(360, 120),
        "ui/setting_bar.svg": pill(1000, 240),
    }
    return files
