"""Effect sprites: glows, bursts, bolts and flying figures."""

import math
import random

from balls import DRAGON, dragon_defs, dragon_figure
from palette import GOLD, INK, WHITE
from svg_kit import (circle, ellipse, group, linear, num, path, polygon, radial, rect,
                     star_points, svg)


def soft_glow(gid, colour, core_opacity=1.0):
    return radial(gid, 50, 50, 50, (0, WHITE, core_opacity), (35, colour, 0.7 * core_opacity),
                  (100, colour, 0))


def aim_dot():
    body = (circle(32, 32, 31, fill="url(#dotGlow)")
            + circle(32, 32, 12, fill=WHITE)
            + circle(29, 28, 4, fill=WHITE, opacity="0.9"))
    return svg(64, 64, body, soft_glow("dotGlow", "#DDF4FF", 0.8))


def burst_particle():
    body = (circle(32, 32, 31, fill="url(#sparkGlow)")
            + polygon(star_points(32, 32, 30, 5, 4), fill=WHITE, opacity="0.95")
            + polygon(star_points(32, 32, 16, 4, 4, -45), fill=WHITE, opacity="0.7"))
    return svg(64, 64, body, soft_glow("sparkGlow", "#FFF2A0", 0.7))


def jagged_ring(cx, cy, outer, inner, count, rng):
    points = []
    for i in range(count * 2):
        radius = outer * rng.uniform(0.86, 1.0) if i % 2 == 0 else inner * rng.uniform(0.9, 1.05)
        angle = math.radians(i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def bomb_blast():
    rng = random.Random(3)
    defs = radial("blastCore", 50, 50, 50, (0, WHITE, 0.95), (40, "#FFE23A", 0.9),
                  (75, "#FF7A1A", 0.8), (100, "#E0300A", 0))
    defs += radial("blastRing", 50, 50, 50, (55, "#FFB020", 0), (80, "#FFD23A", 0.8),
                   (92, "#FF6A00", 0.5), (100, "#FF6A00", 0))
    body = (circle(256, 256, 254, fill="url(#blastRing)")
            + polygon(jagged_ring(256, 256, 220, 130, 14, rng), fill="#FF7A1A", opacity="0.85",
                      stroke_linejoin="round")
            + polygon(jagged_ring(256, 256, 170, 100, 12, rng), fill="#FFD23A", opacity="0.9")
            + circle(256, 256, 110, fill="url(#blastCore)"))
    for i in range(10):
        angle = math.radians(i * 36 + 10)
        x, y = 256 + 200 * math.cos(angle), 256 + 200 * math.sin(angle)
        body += circle(x, y, rng.uniform(8, 16), fill="#FFF2A0", opacity="0.8")
    return svg(512, 512, body, defs)


def lightning_bolt():
    width, height = 1200, 160
    rng = random.Random(11)
    points = [(0, 80)]
    x = 0
    while x < width:
        x = min(width, x + rng.uniform(28, 56))
        points.append((x, 80 + rng.choice((-1, 1)) * rng.uniform(16, 48) if x < width else 80))
    d = "M" + " L".join(f"{num(px)},{num(py)}" for px, py in points)
    branch = ""
    for i in range(3, len(points) - 2, 4):
        px, py = points[i]
        branch += f"M{num(px)},{num(py)} l{num(rng.uniform(30, 60))},{num(rng.choice((-1, 1)) * rng.uniform(30, 50))} "
    defs = linear("boltHaze", 0, 0, 0, 100, (0, "#9FE3FF", 0), (50, "#9FE3FF", 0.35),
                  (100, "#9FE3FF", 0))
    common = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round"}
    body = (rect(0, 0, width, height, fill="url(#boltHaze)")
            + path(d, stroke="#7FD8FF", stroke_width="30", stroke_opacity="0.35", **common)
            + path(d, stroke="#BFF0FF", stroke_width="14", stroke_opacity="0.8", **common)
            + path(branch, stroke="#BFF0FF", stroke_width="6", stroke_opacity="0.8", **common)
            + path(d, stroke=WHITE, stroke_width="5", **common))
    return svg(width, height, body, defs)


def ice_shards():
    rng = random.Random(5)
    defs = linear("shard", 0, 0, 100, 100, (0, WHITE, 0.95), (100, "#9FE3FF", 0.8))
    body = circle(128, 128, 60, fill="url(#shardGlow)")
    defs += soft_glow("shardGlow", "#DDF6FF", 0.6)
    for i in range(11):
        angle = i * 360 / 11 + rng.uniform(-8, 8)
        dist = rng.uniform(58, 92)
        size = rng.uniform(14, 26)
        shard = polygon([(0, -size), (size * 0.45, 0), (0, size * 0.7), (-size * 0.4, 0)],
                        fill="url(#shard)", stroke=WHITE, stroke_width="2")
        body += group(shard, transform=f"translate(128 128) rotate({num(angle)}) "
                                       f"translate(0 {num(-dist)})")
    return svg(256, 256, body, defs)


def cloud_puff():
    defs = radial("puff", 40, 35, 70, (0, WHITE), (100, "#E3ECF7"))
    puffs = [(128, 140, 70), (72, 150, 48), (184, 150, 48), (100, 100, 46), (156, 96, 50),
             (128, 170, 56)]
    body = "".join(circle(x, y, r, fill="url(#puff)") for x, y, r in puffs)
    body += "".join(circle(x - r * 0.3, y - r * 0.35, r * 0.25, fill=WHITE, opacity="0.7")
                    for x, y, r in puffs[3:5])
    return svg(256, 256, group(body, opacity="0.92"), defs)


def fan_swirl():
    arms = ""
    for i in range(3):
        d = ("M0,0 C30,-10 60,10 64,44 C66,70 48,96 20,110 "
             "C40,86 46,62 38,40 C30,20 14,8 0,0 Z")
        arms += group(path(d, fill=("#9FE3FF", "#FFFFFF", "#C9B8FF")[i], opacity="0.75"),
                      transform=f"translate(128 128) rotate({i * 120})")
    body = (circle(128, 128, 126, fill="url(#swirlGlow)") + arms
            + circle(128, 128, 16, fill=WHITE, opacity="0.9"))
    return svg(256, 256, body, soft_glow("swirlGlow", "#BFE8FF", 0.5))


def swap_trail():
    width, height = 256, 64
    defs = linear("trail", 0, 0, 100, 0, (0, WHITE, 0), (70, "#FFF2A0", 0.6), (100, WHITE, 0.95))
    body = (path("M0,32 C60,22 160,18 232,20 A12,12 0 0 1 232,44 C160,46 60,42 0,32 Z",
                 fill="url(#trail)")
            + polygon(star_points(70, 22, 8, 3, 4), fill=WHITE, opacity="0.7")
            + polygon(star_points(140, 46, 10, 3, 4), fill=WHITE, opacity="0.8")
            + polygon(star_points(200, 18, 7, 3, 4), fill=WHITE, opacity="0.9"))
    return svg(width, height, body, defs)


def dragon_body():
    """The baby dragon whole: tail and body below the head and wings."""
    tail = path("M150,200 C190,214 218,196 222,168 L236,176 L228,150 L214,162 "
                "C210,184 188,194 160,184 Z", fill=DRAGON["body"], stroke=INK, stroke_width="5",
                stroke_linejoin="round")
    torso = (ellipse(128, 186, 46, 40, fill="url(#dragonSkin)", stroke=INK, stroke_width="5")
             + ellipse(128, 194, 28, 26, fill=DRAGON["belly"]))
    feet = "".join(ellipse(128 + s * 26, 222, 14, 9, fill=DRAGON["body"], stroke=INK,
                           stroke_width="4") for s in (-1, 1))
    return tail + torso + feet


def dragon_figure_file():
    body = dragon_body() + dragon_figure(128, 108, 0.92)
    return svg(256, 256, body, dragon_defs())


def flying_star():
    defs = soft_glow("starGlow", "#FFE23A", 0.8)
    defs += linear("flyGold", 0, 0, 0, 100, (0, GOLD["light"]), (50, GOLD["base"]),
                   (100, GOLD["dark"]))
    pts = star_points(64, 66, 44, 20)
    body = (circle(64, 64, 63, fill="url(#starGlow)")
            + polygon(pts, fill=GOLD["rim"], stroke=GOLD["rim"], stroke_width="8",
                      stroke_linejoin="round")
            + polygon(pts, fill="url(#flyGold)")
            + polygon(star_points(60, 60, 18, 8), fill=WHITE, opacity="0.6"))
    return svg(128, 128, body, defs)


def warning_glow():
    width, height = 1080, 1920
    defs = radial("vignette", 50, 50, 72, (55, "#FF1E3C", 0), (85, "#FF1E3C", 0.35),
                  (100, "#FF1E3C", 0.7))
    return svg(width, height, rect(0, 0, width, height, fill="url(#vignette)"), defs)


def light_rays():
    defs = radial("rays", 50, 50, 50, (0, "#FFFBE0", 0.9), (60, "#FFF2A0", 0.35),
                  (100, "#FFF2A0", 0))
    d = ""
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        d += (f"M256,256 L{num(256 + 254 * math.cos(a0))},{num(256 + 254 * math.sin(a0))} "
              f"L{num(256 + 254 * math.cos(a1))},{num(256 + 254 * math.sin(a1))} Z ")
    body = path(d, fill="url(#rays)") + circle(256, 256, 90, fill="url(#rays)")
    return svg(512, 512, body, defs)


def effect_files():
    return {
        "effects/aim_dot.svg": aim_dot(),
        "effects/burst_particle.svg": burst_particle(),
        "effects/bomb_blast.svg": bomb_blast(),
        "effects/lightning_bolt.svg": lightning_bolt(),
        "effects/ice_shards.svg": ice_shards(),
        "effects/cloud_puff.svg": cloud_puff(),
        "effects/fan_swirl.svg": fan_swirl(),
        "effects/swap_trail.svg": swap_trail(),
        "effects/dragon_figure.svg": dragon_figure_file(),
        "effects/flying_star.svg": flying_star(),
        "effects/warning_glow.svg": warning_glow(),
        "effects/light_rays.svg": light_rays(),
    }
