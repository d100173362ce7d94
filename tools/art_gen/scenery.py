"""Backgrounds, the board's pictures and the jars."""

import math
import random

from palette import WHITE
from svg_kit import (circle, crescent, ellipse, group, linear, num, path, polygon, radial,
                     rect, star_points, svg)

BG_W, BG_H = 1080, 1920


# ---------------------------------------------------------------- backgrounds

def hill(base_y, amplitude, waves, phase, fill):
    """A rolling hill line across the whole width, filled down to the bottom."""
    steps = 12
    points = []
    for i in range(steps + 1):
        x = BG_W * i / steps
        y = base_y - amplitude * math.sin(phase + waves * math.pi * i / steps)
        points.append((x, y))
    d = f"M-20,{num(points[0][1])} "
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        d += f"Q{num(x0)},{num(y0)} {num(mx)},{num((y0 + y1) / 2)} "
    d += f"L{BG_W + 20},{num(points[-1][1])} L{BG_W + 20},{BG_H + 20} L-20,{BG_H + 20} Z"
    return path(d, fill=fill)


def cloud(cx, cy, scale, opacity):
    puffs = [(-70, 10, 46), (-24, -18, 60), (34, -8, 52), (80, 14, 40), (0, 20, 56)]
    shapes = "".join(circle(dx, dy, r) for dx, dy, r in puffs)
    shapes += ellipse(0, 34, 120, 26)
    return group(shapes, fill=WHITE, opacity=num(opacity),
                 transform=f"translate({cx} {cy}) scale({num(scale)})")


def background(sky_defs, sun, clouds, hills, extra=""):
    body = rect(0, 0, BG_W, BG_H, fill="url(#sky)") + sun + extra + clouds + hills
    return svg(BG_W, BG_H, body, sky_defs)


def bg_day():
    defs = linear("sky", 0, 0, 0, 100, (0, "#79C4FA"), (55, "#BFE6FF"), (100, "#E8F8FF"))
    defs += radial("sun", 50, 50, 50, (0, "#FFFBE0", 0.95), (40, "#FFF2B0", 0.5),
                   (100, "#FFF2B0", 0))
    defs += linear("hillA", 0, 0, 0, 100, (0, "#B7E9B0"), (100, "#8FD39A"))
    defs += linear("hillB", 0, 0, 0, 100, (0, "#9EDD92"), (100, "#6FC27E"))
    sun = circle(860, 300, 260, fill="url(#sun)")
    clouds = (cloud(220, 260, 1.3, 0.85) + cloud(760, 560, 1.0, 0.7) + cloud(380, 880, 0.8, 0.55)
              + cloud(920, 1120, 0.9, 0.5))
    hills = (hill(1480, 60, 2.0, 0.3, "#CDEFD8") + hill(1600, 70, 1.6, 1.7, "url(#hillA)")
             + hill(1740, 50, 2.4, 0.9, "url(#hillB)"))
    return background(defs, sun, clouds, hills)


def bg_sunset():
    defs = linear("sky", 0, 0, 0, 100, (0, "#F59BC0"), (50, "#FFC4A8"), (100, "#FFE7BE"))
    defs += radial("sun", 50, 50, 50, (0, "#FFF6D0", 0.95), (45, "#FFD27A", 0.6),
                   (100, "#FFB070", 0))
    sun = circle(540, 1280, 420, fill="url(#sun)") + circle(540, 1280, 120, fill="#FFE9A8",
                                                             opacity="0.9")
    clouds = (cloud(200, 400, 1.2, 0.5) + cloud(820, 700, 1.4, 0.45)
              + cloud(300, 1000, 0.9, 0.4))
    hills = (hill(1440, 70, 1.8, 2.1, "#E8A8C0") + hill(1580, 60, 2.2, 0.4, "#D98FB2")
             + hill(1720, 55, 1.6, 1.2, "#BF7BA6"))
    return background(defs, sun, clouds, hills)


def bg_night():
    defs = linear("sky", 0, 0, 0, 100, (0, "#1F2760"), (55, "#3C4290"), (100, "#6D5DA8"))
    defs += radial("moonGlow", 50, 50, 50, (0, "#FFF6D8", 0.5), (100, "#FFF6D8", 0))
    rng = random.Random(7)
    stars = ""
    for _ in range(70):
        x, y = rng.uniform(20, BG_W - 20), rng.uniform(20, 1300)
        r = rng.uniform(2, 5)
        stars += circle(x, y, r, fill=WHITE, opacity=num(rng.uniform(0.35, 0.85)))
    for _ in range(10):
        x, y = rng.uniform(60, BG_W - 60), rng.uniform(60, 1100)
        stars += polygon(star_points(x, y, 16, 4, 4, -90), fill="#FFF6C8", opacity="0.8")
    moon = (circle(820, 320, 220, fill="url(#moonGlow)")
            + path(crescent(820, 320, 90, 40, -30, 80), fill="#FFF2C4", opacity="0.95"))
    clouds = cloud(260, 640, 1.1, 0.12) + cloud(800, 980, 1.3, 0.1)
    hills = (hill(1460, 60, 2.0, 1.0, "#4E4A94") + hill(1600, 70, 1.7, 2.6, "#3E3C80")
             + hill(1740, 50, 2.3, 0.2, "#2E2E6A"))
    return background(defs, moon, clouds, hills, stars)


# ---------------------------------------------------------------- board

RAIL = {"light": "#FFD7EA", "base": "#F27AAE", "dark": "#B8437E", "rim": "#6E1E4C"}


def rail_defs():
    return linear("rail", 0, 0, 0, 100, (0, RAIL["light"]), (45, RAIL["base"]),
                  (100, RAIL["dark"]))


def rail(width, height):
    """Candy top rail: a rounded bar with a shine and studs."""
    studs = "".join(circle(x, height * 0.55, height * 0.13, fill=RAIL["light"], opacity="0.85")
                    for x in range(40, width - 20, 80))
    return (rect(2, 2, width - 4, height - 4, rx=num(height / 2 - 2), fill="url(#rail)",
                 stroke=RAIL["rim"], stroke_width="4")
            + rect(16, height * 0.18, width - 32, height * 0.18, rx=num(height * 0.09),
                   fill=WHITE, opacity="0.55")
            + studs)


def board():
    """The board's panel, drawn still behind the board: square at the top, where it runs up
    under the rail, so the board can slide up and down over it without a seam. Its own rail is
    a ceiling picture that moves with the board (play_world.cpp)."""
    width, height = 600, 1200
    left, right, top, bottom = 6, width - 6, 20, height - 6
    inner_left, inner_right, inner_bottom = 18, width - 18, height - 16
    defs = linear("panel", 0, 0, 0, 100, (0, WHITE, 0.26), (100, WHITE, 0.1))
    body = (path(f"M{left},{top} H{right} V{bottom - 36} A36,36 0 0 1 {right - 36},{bottom} "
                 f"H{left + 36} A36,36 0 0 1 {left},{bottom - 36} Z", fill="url(#panel)")
            + path(f"M{left},{top} V{bottom - 36} A36,36 0 0 0 {left + 36},{bottom} "
                   f"H{right - 36} A36,36 0 0 0 {right},{bottom - 36} V{top}", fill="none",
                   stroke=WHITE, stroke_opacity="0.45", stroke_width="5")
            + path(f"M{inner_left},{top} V{inner_bottom - 28} "
                   f"A28,28 0 0 0 {inner_left + 28},{inner_bottom} H{inner_right - 28} "
                   f"A28,28 0 0 0 {inner_right},{inner_bottom - 28} V{top}", fill="none",
                   stroke=WHITE, stroke_opacity="0.18", stroke_width="3"))
    return svg(width, height, body, defs)


def ceiling():
    return svg(600, 56, rail(600, 56), rail_defs())


def loss_line():
    width, height = 1200, 24
    dashes = "".join(rect(x, 8, 44, 8, rx="4", fill="#FF3B4E") for x in range(6, width, 64))
    body = (rect(0, 4, width, 16, rx="8", fill="#FF3B4E", opacity="0.22")
            + dashes + "".join(rect(x + 4, 9, 30, 2.5, rx="1.2", fill=WHITE, opacity="0.6")
                               for x in range(6, width, 64)))
    return svg(width, height, body)


def wall():
    width, height = 24, 1200
    defs = linear("wall", 0, 0, 100, 0, (0, WHITE, 0.05), (50, WHITE, 0.45), (100, WHITE, 0.05))
    body = (rect(4, 0, 16, height, rx="8", fill="url(#wall)")
            + rect(10, 0, 4, height, rx="2", fill=WHITE, opacity="0.5"))
    return svg(width, height, body, defs)


# ---------------------------------------------------------------- jars

# A squat jar (256 x 236): low enough to leave a phone's gesture bar free under the jar row and
# the shooter's side row free above it. Heights are laid out from the mouth (y 46) down.
JAR_W, JAR_H = 256, 236
JAR_BOTTOM = 228


def jar_y(y):
    """A height of the first, taller drawing (mouth 46, bottom 292) on the squat jar."""
    return round(46 + (y - 46) * (JAR_BOTTOM - 46) / (292 - 46), 1)


JAR_SIDES = (f"M26,46 C24,{jar_y(80)} 20,{jar_y(110)} 22,{jar_y(190)} "
             f"C24,{jar_y(258)} 46,{jar_y(290)} 90,{JAR_BOTTOM} L166,{JAR_BOTTOM} "
             f"C210,{jar_y(290)} 232,{jar_y(258)} 234,{jar_y(190)} "
             f"C236,{jar_y(110)} 232,{jar_y(80)} 230,46")
JAR_BODY = JAR_SIDES + " Z"
JAR_LABEL_Y = 140  # the label plate's centre; the game draws the jar's colour ball on it


def jar():
    defs = linear("glass", 0, 0, 100, 0, (0, "#BFEFFF", 0.55), (30, "#E9FAFF", 0.22),
                  (75, "#BFEFFF", 0.18), (100, "#7FCFEF", 0.55))
    defs += linear("label", 0, 0, 0, 100, (0, "#FFFBEF"), (100, "#F1E2C4"))
    base = JAR_BOTTOM - 12
    body = (
        ellipse(128, 46, 102, 20, fill="#2A6F8C", opacity="0.35")
        + path(JAR_BODY, fill="url(#glass)")
        + path(JAR_SIDES, fill="none", stroke=WHITE, stroke_width="5", stroke_opacity="0.85")
        + path(f"M40,{base} C80,{base + 14} 176,{base + 14} 216,{base}", fill="none",
               stroke="#7FCFEF", stroke_width="8", stroke_opacity="0.6", stroke_linecap="round")
        # label plate where the game draws the colour ball
        + circle(128, JAR_LABEL_Y, 62, fill="url(#label)", stroke="#C9A46A", stroke_width="5")
        + circle(128, JAR_LABEL_Y, 52, fill="none", stroke="#C9A46A", stroke_width="2",
                 stroke_opacity="0.6")
        # glass shine
        + path(f"M46,{jar_y(74)} C40,{jar_y(130)} 40,{jar_y(190)} 50,{jar_y(246)}", fill="none",
               stroke=WHITE, stroke_width="12", stroke_linecap="round", stroke_opacity="0.7")
        + path(f"M210,{jar_y(90)} C216,{jar_y(130)} 216,{jar_y(170)} 212,{jar_y(210)}",
               fill="none", stroke=WHITE, stroke_width="6", stroke_linecap="round",
               stroke_opacity="0.45")
        # front lip of the opening
        + ellipse(128, 46, 106, 22, fill="none", stroke="#9FE3FF", stroke_width="10")
        + ellipse(128, 46, 106, 22, fill="none", stroke=WHITE, stroke_width="3",
                  stroke_opacity="0.9")
    )
    return svg(JAR_W, JAR_H, body, defs)


def jar_glow():
    defs = radial("glow", 50, 55, 55, (0, "#FFFFFF", 0.9), (45, "#FFF2A0", 0.55),
                  (100, "#FFD23A", 0))
    rays = ""
    for i in range(10):
        rays += group(polygon([(-10, 0), (10, 0), (0, -150)], fill="#FFF6C0", opacity="0.25"),
                      transform=f"translate(128 60) rotate({-70 + i * 15.5})")
    body = (rect(0, 0, JAR_W, JAR_H, fill="url(#glow)") + rays
            + ellipse(128, 46, 106, 22, fill="none", stroke=WHITE, stroke_width="12",
                      stroke_opacity="0.8")
            + path(JAR_SIDES, fill="none", stroke="#FFF2A0", stroke_width="10", stroke_opacity="0.8"))
    return svg(JAR_W, JAR_H, body, defs)


def scenery_files():
    return {
        "backgrounds/bg_1.svg": bg_day(),
        "backgrounds/bg_2.svg": bg_sunset(),
        "backgrounds/bg_3.svg": bg_night(),
        "board/board.svg": board(),
        "board/ceiling.svg": ceiling(),
        "board/loss_line.svg": loss_line(),
        "board/wall.svg": wall(),
        "jars/jar.svg": jar(),
        "jars/jar_glow.svg": jar_glow(),
    }
