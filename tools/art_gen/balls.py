"""Ball sprites: 256x256, ball of radius 124 centred at (128, 128)."""

import math

from palette import (COLOUR_BALLS, COLOURS, GOLD, ICE, INK, NIGHT, SILVER, STEEL, WHITE,
                     WOOD)
from svg_kit import (circle, crescent, ellipse, group, linear, num, path, polygon, rect,
                     radial, star_points, svg)

C = 128.0
R = 124.0
SIZE = 256


# ---------------------------------------------------------------- gloss recipe

def body_defs(tones, prefix="b"):
    return radial(f"{prefix}Body", 40, 34, 72, (0, tones["light"]), (52, tones["base"]),
                  (100, tones["dark"])) + gloss_defs(prefix)


def gloss_defs(prefix="b"):
    return linear(f"{prefix}Gloss", 0, 0, 0, 100, (0, WHITE, 0.85), (100, WHITE, 0.05))


def body(tones, prefix="b", radius=R, cy=C):
    """Rim, gradient body and the soft inner shadow at the bottom."""
    inner = radius - 6
    return (
        circle(C, cy, radius, fill=tones["rim"])
        + circle(C, cy, inner, fill=f"url(#{prefix}Body)")
        + path(crescent(C, cy, inner, 0, -inner * 0.16, inner), fill=tones["dark"],
               fill_opacity="0.45")
        + path(crescent(C, cy, inner - 3, 0, -inner * 0.07, inner - 3), fill=tones["light"],
               fill_opacity="0.35")
    )


def highlight(prefix="b", radius=R, cy=C, strength=1.0):
    """Broad soft sheen plus the crisp specular spot and a small sparkle."""
    k = radius / R
    return (
        ellipse(C - 10 * k, cy - 66 * k, 76 * k, 40 * k, fill=f"url(#{prefix}Gloss)",
                opacity=num(0.75 * strength))
        + ellipse(C - 50 * k, cy - 64 * k, 24 * k, 13 * k, fill=WHITE,
                  opacity=num(0.95 * strength),
                  transform=f"rotate(-35 {num(C - 50 * k)} {num(cy - 64 * k)})")
        + circle(C - 76 * k, cy - 32 * k, 7 * k, fill=WHITE, opacity=num(0.8 * strength))
    )


def glossy_ball(tones, inner="", prefix="b"):
    return svg(SIZE, SIZE, body(tones, prefix) + inner + highlight(prefix),
               body_defs(tones, prefix))


# ---------------------------------------------------------------- colour marks

def crescent_moon():
    return crescent(0, 0, 46, 20, -16, 38)


MARK_PATHS = {
    "heart": ("M0,40 C-12,30 -50,8 -50,-16 C-50,-36 -32,-46 -18,-42 C-9,-39 -3,-32 0,-26 "
              "C3,-32 9,-39 18,-42 C32,-46 50,-36 50,-16 C50,8 12,30 0,40 Z"),
    "star": None,
    "leaf": "M-38,38 C-44,-8 -12,-44 42,-42 C44,12 12,44 -38,38 Z",
    "drop": ("M0,-50 C14,-28 36,-6 36,16 C36,36 20,48 0,48 C-20,48 -36,36 -36,16 "
             "C-36,-6 -14,-28 0,-50 Z"),
    "moon": None,
}


def mark_shape(mark, **kw):
    if mark == "star":
        return polygon(star_points(0, 2, 52, 23), stroke_linejoin="round", **kw)
    if mark == "moon":
        return path(crescent_moon(), **kw)
    return path(MARK_PATHS[mark], **kw)


def mark_detail(mark, tones):
    if mark == "leaf":
        return path("M-30,30 C-8,8 10,-10 30,-30", fill="none", stroke=tones["base"],
                    stroke_width="5", stroke_linecap="round", opacity="0.55")
    return ""


def colour_mark(mark, tones):
    """White mark with a soft drop shadow, centred on the ball."""
    shape_kw = {"stroke_width": "6"} if mark == "star" else {}
    shadow = mark_shape(mark, fill=tones["rim"], stroke=tones["rim"] if mark == "star" else None,
                        opacity="0.4", **shape_kw)
    face = mark_shape(mark, fill="url(#markFill)",
                      stroke="#FFFFFF" if mark == "star" else None, **shape_kw)
    return (
        group(shadow, transform=f"translate({num(C + 2)} {num(C + 8)}) scale(1.04)")
        + group(face + mark_detail(mark, tones), transform=f"translate({num(C)} {num(C + 3)}) scale(1.04)")
    )


def mark_defs(tones):
    return linear("markFill", 0, 0, 0, 100, (0, WHITE), (70, WHITE), (100, tones["light"]))


def colour_ball(colour, mark):
    tones = COLOURS[colour]
    return svg(SIZE, SIZE, body(tones) + colour_mark(mark, tones) + highlight(),
               body_defs(tones) + mark_defs(tones))


# ---------------------------------------------------------------- covered (ice)

def ice_facets():
    """Triangle facets of an ice shell, lighter towards the top left."""
    rim_points = []
    for i in range(10):
        angle = math.radians(-100 + i * 36 + (9 if i % 2 else -5))
        rim_points.append((C + 116 * math.cos(angle), C + 116 * math.sin(angle)))
    hub = (C - 14, C - 16)
    out = ""
    for i in range(10):
        a, b = rim_points[i], rim_points[(i + 1) % 10]
        shade = 0.04 + 0.24 * (0.5 + 0.5 * math.cos(math.radians(i * 36 + 60)))
        out += polygon([hub, a, b], fill=WHITE, fill_opacity=num(shade), stroke=ICE["line"],
                       stroke_opacity="0.55", stroke_width="2.5", stroke_linejoin="round")
    return out


def covered_ball(colour, mark):
    tones = COLOURS[colour]
    shell = (
        circle(C, C, R - 2, fill=ICE["tint"], fill_opacity="0.26")
        + ice_facets()
        + circle(C, C, R - 4, fill="none", stroke=ICE["edge"], stroke_width="8",
                 stroke_opacity="0.9")
        + circle(C, C, R - 1, fill="none", stroke=WHITE, stroke_width="2", stroke_opacity="0.9")
        + path("M40,150 L62,164 L58,186 M196,64 L214,70 M176,206 L196,190", fill="none",
               stroke=WHITE, stroke_width="3", stroke_linecap="round", stroke_opacity="0.8")
    )
    inner = body(tones) + colour_mark(mark, tones)
    return svg(SIZE, SIZE, inner + shell + highlight(strength=1.0),
               body_defs(tones) + mark_defs(tones))


# ---------------------------------------------------------------- bubble

def bubble():
    """A soap bubble: clear inside, with a dark outline and a bright rainbow film at its edge, so
    it stands out on the pale day sky and never reads as an iced colour ball (those are solid
    colour behind faceted ice)."""
    defs = radial("bubbleBody", 50, 50, 50, (0, WHITE, 0.0), (60, "#E6FBFF", 0.08),
                  (86, "#9EE6FF", 0.3), (100, "#FFFFFF", 0.6))
    defs += linear("bubbleTint", 0, 0, 100, 100, (0, "#3FD8FF"), (35, "#FFE45C"),
                   (70, "#FF6FD8"), (100, "#7F6BFF"))
    body_ = (
        circle(C, C, R - 2, fill="url(#bubbleBody)")
        + circle(C, C, R - 10, fill="none", stroke="url(#bubbleTint)", stroke_width="12",
                 stroke_opacity="0.9")
        + circle(C, C, R - 2, fill="none", stroke="#1F3A66", stroke_width="5",
                 stroke_opacity="0.7")
        + circle(C, C, R - 18, fill="none", stroke=WHITE, stroke_width="2",
                 stroke_opacity="0.6")
        + path("M40,80 A100,100 0 0 1 104,26", fill="none", stroke=WHITE, stroke_width="12",
               stroke_linecap="round", stroke_opacity="0.95")
        + circle(C - 92, C + 4, 6, fill=WHITE, opacity="0.9")
        + path("M188,208 A100,100 0 0 0 224,158", fill="none", stroke=WHITE, stroke_width="7",
               stroke_linecap="round", stroke_opacity="0.6")
        # two small bubbles floating inside
        + circle(C + 30, C + 26, 14, fill="none", stroke="#1F3A66", stroke_width="3",
                 stroke_opacity="0.45")
        + circle(C + 30, C + 26, 14, fill="none", stroke=WHITE, stroke_width="2",
                 stroke_opacity="0.8")
        + circle(C - 16, C + 52, 8, fill="none", stroke="#1F3A66", stroke_width="2.5",
                 stroke_opacity="0.45")
    )
    return svg(SIZE, SIZE, body_, defs)


# ---------------------------------------------------------------- bird frames

BIRD = {"body": "#FF8A3D", "light": "#FFC27A", "belly": "#FFF0C8", "wing": "#F2642A",
        "beak": "#FFC21A"}

# Wing angle (degrees, 0 = straight out, negative = raised) and body bob per frame:
# a fast down-stroke and a slower recovery, five distinct poses.
WING_POSES = [(-58, -4), (-12, 0), (34, 5), (14, 3), (-30, -2)]


def bird_wing(side, angle, cy):
    sx = C + side * 52
    sy = cy + 6
    tip = (
        f"M0,0 C{num(side * 20)},-26 {num(side * 62)},-30 {num(side * 76)},-8 "
        f"C{num(side * 64)},2 {num(side * 58)},6 {num(side * 64)},14 "
        f"C{num(side * 44)},20 {num(side * 18)},18 0,12 Z"
    )
    return group(path(tip, fill=BIRD["wing"], stroke=INK, stroke_width="5",
                      stroke_linejoin="round"),
                 transform=f"translate({num(sx)} {num(sy)}) rotate({num(side * angle)})")


def bird_face(cy):
    eyes = ""
    for side in (-1, 1):
        ex = C + side * 22
        eyes += (ellipse(ex, cy - 12, 11, 14, fill=INK)
                 + circle(ex + 4, cy - 17, 4.5, fill=WHITE)
                 + ellipse(C + side * 40, cy + 10, 11, 7, fill="#FF5C7A", opacity="0.55"))
    beak = path(f"M{num(C - 12)},{num(cy + 4)} L{num(C + 12)},{num(cy + 4)} "
                f"L{num(C)},{num(cy + 20)} Z", fill=BIRD["beak"], stroke=INK, stroke_width="4",
                stroke_linejoin="round")
    return eyes + beak


def bird_frame(angle, bob):
    cy = C + 8 + bob
    defs = radial("birdBody", 40, 30, 75, (0, BIRD["light"]), (60, BIRD["body"]),
                  (100, "#D9531C"))
    tuft = path(f"M{num(C - 6)},{num(cy - 60)} C{num(C - 14)},{num(cy - 84)} {num(C + 6)},"
                f"{num(cy - 90)} {num(C + 2)},{num(cy - 66)} C{num(C + 14)},{num(cy - 84)} "
                f"{num(C + 28)},{num(cy - 70)} {num(C + 14)},{num(cy - 58)} Z",
                fill=BIRD["wing"], stroke=INK, stroke_width="4", stroke_linejoin="round")
    feet = ""
    for side in (-1, 1):
        fx = C + side * 18
        feet += path(f"M{num(fx)},{num(cy + 58)} l{num(-6)},12 M{num(fx)},{num(cy + 58)} l6,12 "
                     f"M{num(fx)},{num(cy + 58)} l0,13", fill="none", stroke="#E07800",
                     stroke_width="5", stroke_linecap="round")
    body_ = (
        feet + tuft
        + bird_wing(-1, angle, cy) + bird_wing(1, angle, cy)
        + ellipse(C, cy, 62, 64, fill="url(#birdBody)", stroke=INK, stroke_width="5")
        + ellipse(C, cy + 26, 38, 32, fill=BIRD["belly"])
        + bird_face(cy)
        + ellipse(C - 28, cy - 42, 14, 8, fill=WHITE, opacity="0.7",
                  transform=f"rotate(-30 {num(C - 28)} {num(cy - 42)})")
    )
    # Kept inside the bubble ring that the game draws around every bird.
    return svg(SIZE, SIZE, group(body_, transform=f"translate({C} {C}) scale(0.86) "
                                                  f"translate({-C} {-C})"), defs)


# ---------------------------------------------------------------- blocks

def wood_planks(cracked):
    out = ""
    for y in (84, 128, 172):
        out += path(f"M12,{y} C70,{y - 6} 186,{y + 6} 244,{y}", fill="none",
                    stroke=WOOD["rim"], stroke_width="5", stroke_opacity="0.55")
    out += path("M60,96 C76,100 92,98 104,102 M150,140 C168,136 184,142 200,138 "
                "M70,186 C90,182 110,188 124,184", fill="none", stroke=WOOD["light"],
                stroke_width="3", stroke_opacity="0.6", stroke_linecap="round")
    for bx, by in ((58, 58), (198, 58), (58, 198), (198, 198)):
        out += circle(bx, by, 10, fill="#8E97A6", stroke="#4A5263", stroke_width="3")
        out += circle(bx - 3, by - 3, 3.5, fill=WHITE, opacity="0.8")
    if cracked:
        crack = "M128,10 L116,54 L140,84 L112,126 L146,162 L124,206 L136,246"
        out += path(crack, fill="none", stroke="#3A1E08", stroke_width="9",
                    stroke_linejoin="round", stroke_linecap="round")
        out += path(crack, fill="none", stroke="#F3C98E", stroke_width="2.5",
                    stroke_linejoin="round", transform="translate(4 1)", stroke_opacity="0.7")
        out += path("M140,84 L186,92 L214,76 M112,126 L70,132 L40,118 M146,162 L178,184",
                    fill="none", stroke="#3A1E08", stroke_width="5", stroke_linecap="round",
                    stroke_linejoin="round")
        out += polygon([(196, 20), (226, 44), (206, 50)], fill="#3A1E08", opacity="0.85")
    return out


def block_ball(cracked):
    return glossy_ball(WOOD, wood_planks(cracked))


# ---------------------------------------------------------------- rainbow

RAINBOW = ["#FF4D5E", "#FF9F2E", "#FFE23A", "#4BD66A", "#39A8FF", "#A562F2"]


def rainbow_ball():
    arms = ""
    for i, colour in enumerate(RAINBOW):
        d = ("M0,0 C30,-10 60,-40 70,-96 A118,118 0 0 1 118,-8 C90,-6 40,10 0,0 Z")
        arms += group(path(d, fill=colour), transform=f"translate({C} {C}) rotate({i * 60})")
    inner = (
        arms
        + circle(C, C, 30, fill=WHITE, opacity="0.9")
        + polygon(star_points(C, C, 24, 10), fill="#FFE23A", stroke="#FF9F2E", stroke_width="3",
                  stroke_linejoin="round")
    )
    tones = {"light": "#FFFFFF", "base": "#FFFFFF", "dark": "#E6E0F2", "rim": "#5B3C8C"}
    return glossy_ball(tones, inner)


# ---------------------------------------------------------------- animals

def panda_ball():
    tones = {"light": "#FFFFFF", "base": "#F4F4F8", "dark": "#C9C9D6", "rim": "#34303E"}
    ears = ""
    for side in (-1, 1):
        ears += circle(C + side * 74, C - 78, 30, fill="#2A2631")
        ears += circle(C + side * 74, C - 78, 14, fill="#5A5466")
    patches = ""
    for side in (-1, 1):
        ex = C + side * 40
        patches += ellipse(ex, C - 4, 28, 36, fill="#2A2631",
                           transform=f"rotate({side * -28} {num(ex)} {num(C - 4)})")
        patches += circle(ex + side * 2, C - 8, 11, fill=WHITE)
        patches += circle(ex + side * 4, C - 6, 6, fill="#2A2631")
        patches += circle(ex + side * 2 - 2, C - 12, 3, fill=WHITE)
        patches += ellipse(C + side * 64, C + 40, 13, 8, fill="#FF8FA8", opacity="0.6")
    muzzle = (ellipse(C, C + 46, 34, 26, fill=WHITE, opacity="0.9")
              + ellipse(C, C + 34, 13, 9, fill="#2A2631")
              + path(f"M{C - 16},{C + 52} Q{C - 8},{C + 62} {C},{C + 50} "
                     f"Q{C + 8},{C + 62} {C + 16},{C + 52}", fill="none", stroke="#2A2631",
                     stroke_width="5", stroke_linecap="round"))
    return svg(SIZE, SIZE,
               ears + body(tones, radius=112, cy=C + 10)
               + group(patches, transform="translate(0 10)")
               + group(muzzle, transform="translate(0 6)")
               + highlight(radius=112, cy=C + 10, strength=0.8),
               body_defs(tones))


def frog_ball():
    tones = {"light": "#C9FF9A", "base": "#5FD63E", "dark": "#2E9A2A", "rim": "#175E1A"}
    eyes = ""
    for side in (-1, 1):
        ex = C + side * 56
        eyes += circle(ex, C - 70, 40, fill=tones["rim"])
        eyes += circle(ex, C - 70, 35, fill="#7FE458")
        eyes += circle(ex, C - 70, 24, fill=WHITE)
        eyes += circle(ex + side * 3, C - 66, 14, fill="#1E2A1A")
        eyes += circle(ex - 4, C - 74, 5, fill=WHITE)
    face = (path(f"M{C - 62},{C + 24} Q{C},{C + 80} {C + 62},{C + 24}", fill="#E0456A",
                 stroke="#175E1A", stroke_width="6", stroke_linejoin="round")
            + path(f"M{C - 30},{C + 46} Q{C},{C + 70} {C + 30},{C + 46} "
                   f"Q{C},{C + 58} {C - 30},{C + 46} Z", fill="#FF8FA8")
            + ellipse(C - 78, C + 10, 14, 9, fill="#FF8FA8", opacity="0.7")
            + ellipse(C + 78, C + 10, 14, 9, fill="#FF8FA8", opacity="0.7")
            + circle(C - 10, C, 4, fill="#175E1A") + circle(C + 10, C, 4, fill="#175E1A"))
    inner = body(tones, radius=112, cy=C + 12)
    return svg(SIZE, SIZE,
               inner + face + highlight(radius=112, cy=C + 12, strength=0.7) + eyes,
               body_defs(tones))


# ---------------------------------------------------------------- dragon

DRAGON = {"body": "#4FCB7A", "light": "#A8F0B6", "dark": "#238A52", "belly": "#FFE9A8",
          "horn": "#FFD23A", "wing": "#FF8FB4"}


def dragon_defs():
    return radial("dragonSkin", 40, 30, 80, (0, DRAGON["light"]), (55, DRAGON["body"]),
                  (100, DRAGON["dark"]))


def dragon_figure(cx, cy, scale):
    """Baby dragon head, wings and arms, centred on its face at (cx, cy)."""
    parts = ""
    for side in (-1, 1):
        parts += path(f"M{side * 44},10 C{side * 96},-40 {side * 118},-6 {side * 110},24 "
                      f"C{side * 96},14 {side * 90},30 {side * 76},26 C{side * 70},38 "
                      f"{side * 58},34 {side * 44},34 Z", fill=DRAGON["wing"], stroke=INK,
                      stroke_width="5", stroke_linejoin="round")
        parts += path(f"M{side * 22},-50 C{side * 26},-78 {side * 44},-86 {side * 52},-88 "
                      f"C{side * 46},-72 {side * 44},-60 {side * 40},-42 Z",
                      fill=DRAGON["horn"], stroke=INK, stroke_width="4.5",
                      stroke_linejoin="round")
    parts += ellipse(0, 0, 60, 54, fill="url(#dragonSkin)", stroke=INK, stroke_width="5")
    parts += path("M-12,-54 L-4,-68 L4,-54 Z M8,-53 L16,-64 L22,-50 Z", fill=DRAGON["horn"],
                  stroke=INK, stroke_width="3", stroke_linejoin="round")
    parts += ellipse(0, 22, 34, 22, fill=DRAGON["belly"])
    for side in (-1, 1):
        parts += ellipse(side * 24, -8, 10, 13, fill=INK)
        parts += circle(side * 24 + 3, -13, 4, fill=WHITE)
        parts += ellipse(side * 42, 12, 10, 6, fill="#FF6C8E", opacity="0.6")
        parts += circle(side * 7, 14, 3, fill=DRAGON["dark"])
    parts += path("M-12,28 Q0,38 12,28", fill="none", stroke=INK, stroke_width="4",
                  stroke_linecap="round")
    parts += ellipse(-22, -34, 14, 7, fill=WHITE, opacity="0.55",
                     transform="rotate(-20 -22 -34)")
    return group(parts, transform=f"translate({num(cx)} {num(cy)}) scale({num(scale)})")


def egg_shell_front():
    zig = "M12,150 L40,132 L62,152 L88,128 L112,150 L138,126 L162,150 L188,128 L212,150 L244,134"
    d = zig + " A120,120 0 0 1 12,150 Z"
    return path(d, fill="url(#shell)", stroke="#B58A5A", stroke_width="5",
                stroke_linejoin="round")


def dragon_ball():
    tones = {"light": "#E9F9FF", "base": "#9FD9F5", "dark": "#4E9CCB", "rim": "#24557A"}
    defs = body_defs(tones) + dragon_defs() + linear("shell", 0, 0, 0, 100, (0, "#FFFBEF"),
                                                     (100, "#EBCFA6"))
    paws = ""
    for side in (-1, 1):
        paws += ellipse(C + side * 40, 140, 15, 11, fill=DRAGON["body"], stroke=INK,
                        stroke_width="4.5")
    dots = "".join(circle(x, y, 7, fill="#D9B98C") for x, y in ((70, 190), (150, 214), (196, 180)))
    inner = dragon_figure(C, 92, 0.92) + paws + egg_shell_front() + dots
    return svg(SIZE, SIZE, body(tones) + inner + highlight(strength=0.8), defs)


# ---------------------------------------------------------------- shield, fan, paint

def shield_ball():
    emblem_d = "M0,-62 C22,-48 42,-46 56,-46 C56,8 38,42 0,64 C-38,42 -56,8 -56,-46 C-42,-46 -22,-48 0,-62 Z"
    emblem = (
        group(path(emblem_d, fill=STEEL["rim"], opacity="0.45"), transform=f"translate({C + 2} {C + 10})")
        + group(path(emblem_d, fill="url(#shieldGold)", stroke="#8A4A00", stroke_width="6",
                     stroke_linejoin="round")
                + path("M0,-44 C14,-36 28,-34 38,-34 C38,4 26,28 0,44 Z", fill=WHITE,
                       opacity="0.35")
                + polygon(star_points(0, -2, 22, 9), fill=WHITE, opacity="0.9"),
                transform=f"translate({C} {C + 2})")
    )
    defs = body_defs(STEEL) + linear("shieldGold", 0, 0, 0, 100, (0, GOLD["light"]),
                                     (55, GOLD["base"]), (100, GOLD["dark"]))
    return svg(SIZE, SIZE, body(STEEL) + emblem + highlight(), defs)


def fan_ball():
    """A deep teal ball with three white fan blades: one colour and a plain shape, unlike the
    rainbow swirl of the same-colour ball. Rotation-symmetric, so it looks right as it spins."""
    tones = {"light": "#7FE6E0", "base": "#17A3A8", "dark": "#0B5E6E", "rim": "#07384A"}
    blades = ""
    for i in range(3):
        blade = path("M0,0 C6,-34 34,-84 78,-74 C86,-40 50,-12 0,0 Z", fill=WHITE,
                     stroke="#07384A", stroke_width="5", stroke_linejoin="round")
        blades += group(blade, transform=f"translate({C} {C}) rotate({i * 120})")
    hub = (circle(C, C, 20, fill="#07384A")
           + circle(C, C, 11, fill="#BFF5F2"))
    return glossy_ball(tones, blades + hub, prefix="fan")


def paint_ball():
    tones = {"light": "#FFFFFF", "base": "#F6F3EE", "dark": "#D2CBC0", "rim": "#6B5A48"}
    splat = ("M0,-34 C10,-34 12,-20 22,-24 C34,-28 38,-14 30,-6 C40,0 40,14 28,16 "
             "C30,30 16,36 8,28 C2,40 -14,38 -16,26 C-28,32 -38,20 -30,10 C-42,4 -38,-12 -26,-12 "
             "C-30,-26 -14,-32 -8,-24 C-6,-30 -4,-34 0,-34 Z")
    spots = [(84, 86, 0.95, COLOURS["red"]["base"], 0), (170, 80, 0.8, COLOURS["yellow"]["base"], 40),
             (182, 160, 0.9, COLOURS["blue"]["base"], 80), (94, 170, 0.85, COLOURS["green"]["base"], 20),
             (134, 124, 0.75, COLOURS["purple"]["base"], 60)]
    inner = ""
    for x, y, s, colour, rot in spots:
        inner += group(path(splat, fill=colour), transform=f"translate({x} {y}) rotate({rot}) scale({s})")
    inner += path("M84,108 C86,128 80,136 84,150", fill="none", stroke=COLOURS["red"]["base"],
                  stroke_width="8", stroke_linecap="round")
    inner += circle(84, 156, 6, fill=COLOURS["red"]["base"])
    # a small brush across the splats
    brush = (rect(-9, -74, 18, 70, rx="8", fill="#C98A4B", stroke=INK, stroke_width="4")
             + rect(-12, -10, 24, 18, fill="#C3CAD6", stroke=INK, stroke_width="4")
             + path("M-12,8 C-14,30 -4,44 0,48 C4,44 14,30 12,8 Z", fill=COLOURS["purple"]["base"],
                    stroke=INK, stroke_width="4", stroke_linejoin="round"))
    inner += group(brush, transform=f"translate({C + 18} {C - 8}) rotate(38)")
    return glossy_ball(tones, inner)


# ---------------------------------------------------------------- bomb, lightning, power

def bomb_ball():
    bomb = {"light": "#7E86A8", "base": "#3A3F5C", "dark": "#1A1C2E", "rim": "#0B0C16"}
    r, cy = 108.0, 142.0
    cap = (rect(C + 44, 24, 40, 30, rx="6", fill="#9AA3B5", stroke="#2A2E3F", stroke_width="5",
                transform=f"rotate(40 {C + 64} 39)"))
    fuse = path("M196,34 C206,20 214,22 220,14", fill="none", stroke="#C98A4B",
                stroke_width="8", stroke_linecap="round")
    spark = (polygon(star_points(222, 14, 28, 10, 8, -90), fill="#FFD23A", opacity="0.9")
             + polygon(star_points(222, 14, 16, 7, 6, -60), fill=WHITE))
    shine = path("M60,150 C58,120 72,100 96,88", fill="none", stroke=WHITE, stroke_width="5",
                 stroke_opacity="0.35", stroke_linecap="round")
    return svg(SIZE, SIZE,
               body(bomb, radius=r, cy=cy) + shine + cap + fuse
               + highlight(radius=r, cy=cy, strength=0.85) + spark,
               body_defs(bomb))


def bolt_path():
    return "M146,22 L72,140 L120,140 L96,236 L186,102 L136,102 L170,22 Z"


def lightning_ball():
    defs = body_defs(NIGHT) + linear("bolt", 0, 0, 0, 100, (0, "#FFFFFF"), (45, "#FFF27A"),
                                     (100, "#FFB020"))
    defs += radial("boltGlow", 50, 50, 50, (0, "#FFF27A", 0.55), (100, "#FFF27A", 0))
    bolt = (circle(C, C, 84, fill="url(#boltGlow)")
            + path(bolt_path(), fill="#FFF27A", opacity="0.35", stroke="#FFF27A",
                   stroke_width="18", stroke_linejoin="round")
            + path(bolt_path(), fill="url(#bolt)", stroke="#FF9A1A", stroke_width="5",
                   stroke_linejoin="round"))
    sparks = "".join(circle(x, y, rr, fill="#FFF7B0", opacity="0.85")
                     for x, y, rr in ((62, 88, 4), (196, 170, 5), (188, 66, 3), (70, 196, 3)))
    return svg(SIZE, SIZE, body(NIGHT) + bolt + sparks + highlight(strength=0.8), defs)


def power_ball():
    defs = radial("powerCore", 45, 40, 65, (0, "#FFFFFF"), (30, "#FFF27A"), (70, "#FFA41A"),
                  (100, "#E0460A"))
    defs += radial("powerHalo", 50, 50, 50, (70, "#FFB020", 0.0), (85, "#FFB020", 0.65),
                   (100, "#FF6A00", 0.0))
    defs += gloss_defs()
    flames = ""
    for i in range(12):
        flame = path("M-16,0 C-14,-14 -4,-20 0,-34 C6,-20 16,-14 16,0 Z", fill="#FF7A1A",
                     opacity="0.85")
        flames += group(flame, transform=f"translate({C} {C}) rotate({i * 30}) translate(0 -88)")
    inner_flames = ""
    for i in range(12):
        flame = path("M-10,0 C-8,-9 -2,-13 0,-22 C4,-13 10,-9 10,0 Z", fill="#FFE23A")
        inner_flames += group(flame, transform=f"translate({C} {C}) rotate({i * 30 + 15}) translate(0 -86)")
    core = (circle(C, C, 128, fill="url(#powerHalo)")
            + flames + inner_flames
            + circle(C, C, 92, fill="#C23A06")
            + circle(C, C, 88, fill="url(#powerCore)")
            + polygon(star_points(C, C + 4, 40, 17), fill=WHITE, opacity="0.85",
                      stroke=WHITE, stroke_width="6", stroke_linejoin="round"))
    return svg(SIZE, SIZE, core + highlight(radius=92, strength=0.9), defs)


def silver_ball():
    ring = circle(C, C, 60, fill="none", stroke=SILVER["dark"], stroke_width="4",
                  stroke_opacity="0.35")
    return glossy_ball(SILVER, ring)


def empty_ball():
    return svg(SIZE, SIZE, "")


# ---------------------------------------------------------------- all balls

def ball_files():
    files = {"b_0": empty_ball()}
    covered_names = ["b_6", "b_7", "b_8", "b_9", "b_m"]
    for i, (colour, mark) in enumerate(COLOUR_BALLS):
        files[f"b_{i + 1}"] = colour_ball(colour, mark)
        files[covered_names[i]] = covered_ball(colour, mark)
    files["b_a"] = bubble()
    for i, (angle, bob) in enumerate(WING_POSES):
        files[f"b_b{i + 1}"] = bird_frame(angle, bob)
    files.update({
        "b_c": silver_ball(), "b_d": block_ball(False), "b_d1": block_ball(True),
        "b_e": rainbow_ball(), "b_g": panda_ball(), "b_h": frog_ball(), "b_i": dragon_ball(),
        "b_j": shield_ball(), "b_k": fan_ball(), "b_l": paint_ball(), "b_n": bomb_ball(),
        "b_p": lightning_ball(), "b_power": power_ball(),
    })
    return {f"balls/{name}.svg": content for name, content in files.items()}
