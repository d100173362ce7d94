"""Small helpers for writing SVG that the game's loader (nanosvg) draws well.

Only plain shapes, paths, groups, transforms and linear/radial gradients with
percentage coordinates are used. No filters, masks, clip paths, text, <use>,
<style> or patterns.
"""

import math
import os


def svg(width, height, body, defs=""):
    defs_block = f"<defs>{defs}</defs>\n" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{defs_block}{body}</svg>\n'
    )


def write(root, rel_path, content):
    path = os.path.join(root, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(content)


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def stops(*pairs):
    """pairs of (offset %, colour) or (offset %, colour, opacity)."""
    out = []
    for pair in pairs:
        offset, colour = pair[0], pair[1]
        opacity = f' stop-opacity="{num(pair[2])}"' if len(pair) > 2 else ""
        out.append(f'<stop offset="{num(offset)}%" stop-color="{colour}"{opacity}/>')
    return "".join(out)


def radial(gid, cx, cy, r, *pairs):
    return (
        f'<radialGradient id="{gid}" cx="{num(cx)}%" cy="{num(cy)}%" r="{num(r)}%">'
        f"{stops(*pairs)}</radialGradient>\n"
    )


def linear(gid, x1, y1, x2, y2, *pairs):
    return (
        f'<linearGradient id="{gid}" x1="{num(x1)}%" y1="{num(y1)}%" x2="{num(x2)}%" '
        f'y2="{num(y2)}%">{stops(*pairs)}</linearGradient>\n'
    )


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, float) else value}"')
    return " ".join(parts)


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(**kw)}/>\n'


def ellipse(cx, cy, rx, ry, **kw):
    return (
        f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
        f"{attrs(**kw)}/>\n"
    )


def rect(x, y, w, h, **kw):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" {attrs(**kw)}/>\n'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>\n'


def polygon(points, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>\n'


def polyline(points, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polyline points="{pts}" {attrs(**kw)}/>\n'


def line(x1, y1, x2, y2, **kw):
    return (
        f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" {attrs(**kw)}/>\n'
    )


def group(body, **kw):
    return f"<g {attrs(**kw)}>\n{body}</g>\n"


def star_points(cx, cy, outer, inner, count=5, rotation=-90.0):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def crescent(cx, cy, radius, dx, dy, inner_radius):
    """Path of the part of circle (cx, cy, radius) outside the circle moved by
    (dx, dy) with inner_radius. The circles must intersect."""
    d = math.hypot(dx, dy)
    a = (radius * radius - inner_radius * inner_radius + d * d) / (2 * d)
    h = math.sqrt(max(radius * radius - a * a, 0.0))
    ux, uy = dx / d, dy / d
    mx, my = cx + a * ux, cy + a * uy
    p1 = (mx - h * uy, my + h * ux)
    p2 = (mx + h * uy, my - h * ux)
    # The outer arc runs away from the moved circle: large when the chord lies
    # on the moved circle's side of the centre.
    outer_large = 1 if a > 0 else 0
    inner_large = 1 if a - d > 0 else 0
    return (
        f"M{num(p1[0])},{num(p1[1])} "
        f"A{num(radius)},{num(radius)} 0 {outer_large} 1 {num(p2[0])},{num(p2[1])} "
        f"A{num(inner_radius)},{num(inner_radius)} 0 {inner_large} 0 {num(p1[0])},{num(p1[1])} Z"
    )


def arc_path(cx, cy, radius, start_deg, end_deg):
    """Open arc path from start to end angle (degrees, clockwise on screen)."""
    sx = cx + radius * math.cos(math.radians(start_deg))
    sy = cy + radius * math.sin(math.radians(start_deg))
    ex = cx + radius * math.cos(math.radians(end_deg))
    ey = cy + radius * math.sin(math.radians(end_deg))
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    return f"M{num(sx)},{num(sy)} A{num(radius)},{num(radius)} 0 {large} 1 {num(ex)},{num(ey)}"
