#!/usr/bin/env python3
"""Writes the classic levels into assets/data/GameData.xml and their difficulty curve into
tools/level_design/curve.json.

Each level is drawn from a small recipe: a board shape (which cells hold balls), a colour pattern
over the hexagonal grid, the special balls placed on it, the mission, and the shots or seconds.
The recipes are below in LEVELS; the shots, seconds and score targets come from measurements of
the level checker (tools/level_check, `hexpop_level_check --json FILE`, both player models) and
the curve below (CURVE_ABOUT says what it is and why):

    make_levels.py                                  # provisional numbers: 999 shots, 600 s
    make_levels.py --measured runs.json             # shots and seconds from a run on those
    make_levels.py --measured runs.json --scored checked.json
                                                    # and score targets from a run on the result

tools/level_design/tune_levels.sh runs the whole chain and writes docs/levels.md.

The output is deterministic: the same recipes and tuning give the same file.
"""

import argparse
import json
import math
import random
from pathlib import Path

WIDTH = 11  # cells of an even row; odd rows have 10, shifted half a cell right

COLOURS = "12345"
COVERED = {"1": "6", "2": "7", "3": "8", "4": "9", "5": "m"}


def row_width(r):
    return WIDTH if r % 2 == 0 else WIDTH - 1


def cells(rows):
    for r in range(rows):
        for c in range(row_width(r)):
            yield r, c


def neighbours(r, c, rows):
    """The six hexagonal neighbours of a cell (odd rows shifted right)."""
    if r % 2 == 0:
        around = [(r, c - 1), (r, c + 1), (r - 1, c - 1), (r - 1, c), (r + 1, c - 1), (r + 1, c)]
    else:
        around = [(r, c - 1), (r, c + 1), (r - 1, c), (r - 1, c + 1), (r + 1, c), (r + 1, c + 1)]
    return [(a, b) for a, b in around if 0 <= a < rows and 0 <= b < row_width(a)]


def centre(r, c):
    """Position of a cell in units of one cell, x across, y down."""
    return c + (0.5 if r % 2 else 0.0), r * 0.866


# ---- Shapes: which cells hold a ball. Each returns a predicate over (r, c, rows). ----

def shape_full(r, c, rows):
    return True


def shape_pyramid(r, c, rows):
    """A triangle hanging point down from the whole top row."""
    x, _ = centre(r, c)
    half = 5.5 * (1 - r / (rows + 0.5))
    return abs(x - 5) <= half + 0.01


def shape_diamond(r, c, rows):
    x, y = centre(r, c)
    cy = (rows - 1) * 0.866 / 2
    return abs(x - 5) / 5.6 + abs(y - cy) / (cy + 0.9) <= 1.0 or r == 0


def shape_pillars(r, c, rows):
    """Three pillars hanging from a full top band."""
    x, _ = centre(r, c)
    return r < 2 or min(abs(x - 1), abs(x - 5), abs(x - 9)) <= 1.3


def shape_curtains(r, c, rows):
    """Two side curtains and a short middle, like an open stage."""
    x, _ = centre(r, c)
    return r < 2 or abs(x - 5) >= 2.6 or r < rows // 2


def shape_ring(r, c, rows):
    x, y = centre(r, c)
    cy = (rows - 1) * 0.866 / 2
    d = math.hypot((x - 5) / 5.5, (y - cy) / (cy + 0.6))
    return d >= 0.42 or r < 2


def shape_vee(r, c, rows):
    """Deep at the sides, shallow in the middle."""
    x, _ = centre(r, c)
    depth = 2 + (rows - 2) * abs(x - 5) / 5
    return r < depth


def shape_arch(r, c, rows):
    """Deep in the middle, shallow at the sides."""
    x, _ = centre(r, c)
    depth = rows - (rows - 3) * abs(x - 5) / 5
    return r < depth


def shape_zigzag(r, c, rows):
    x, _ = centre(r, c)
    depth = 3 + (rows - 3) * (0.5 + 0.5 * math.cos(x * math.pi / 2.5))
    return r < depth


SHAPES = {
    "full": shape_full, "pyramid": shape_pyramid, "diamond": shape_diamond,
    "pillars": shape_pillars, "curtains": shape_curtains, "ring": shape_ring,
    "vee": shape_vee, "arch": shape_arch, "zigzag": shape_zigzag,
}


# ---- Colour patterns: which colour index a cell gets. Each returns 0 .. n-1. ----

def pattern_bands(r, c, n, rng):
    return (r // 2) % n


def pattern_columns(r, c, n, rng):
    x, _ = centre(r, c)
    return int(x // 2.2) % n


def pattern_diagonal(r, c, n, rng):
    x, y = centre(r, c)
    return int((x + y * 1.15) // 2.0) % n


def pattern_chevron(r, c, n, rng):
    x, y = centre(r, c)
    return int((abs(x - 5) + y * 1.15) // 2.0) % n


def pattern_rings(r, c, n, rng):
    x, y = centre(r, c)
    return int(math.hypot(x - 5, y - 2.5) // 1.7) % n


def pattern_triads(r, c, n, rng):
    """Small triangles of three: the hexagonal grid's own tiling."""
    x, y = centre(r, c)
    return (int(x // 1.5) + 2 * int(y // 1.6)) % n


def pattern_clusters(r, c, n, rng):
    """Seeded blobs: each cell copies a neighbour's colour often, so runs grow in all directions."""
    return None  # filled by the board builder, which knows the neighbours


PATTERNS = {
    "bands": pattern_bands, "columns": pattern_columns, "diagonal": pattern_diagonal,
    "chevron": pattern_chevron, "rings": pattern_rings, "triads": pattern_triads,
    "clusters": pattern_clusters,
}


def build_board(recipe, rng):
    rows = recipe["rows"]
    n = recipe["colours"]
    shape = SHAPES[recipe["shape"]]
    pattern = PATTERNS[recipe["pattern"]]
    grid = {}
    palette = list(COLOURS[:n])
    rng.shuffle(palette)
    for r, c in cells(rows):
        if not shape(r, c, rows):
            continue
        if recipe["pattern"] == "clusters":
            known = [grid[p] for p in neighbours(r, c, rows) if p in grid]
            grid[(r, c)] = rng.choice(known) if known and rng.random() < 0.62 else rng.choice(palette)
        else:
            grid[(r, c)] = palette[pattern(r, c, n, rng)]
    fragment_top(grid, recipe["top"], palette, rows, rng)
    keep_hanging(grid, rows)
    place_specials(grid, recipe, rows, rng)
    return rows_text(grid, rows)


def fragment_top(grid, top_rows, palette, rows, rng):
    """Breaks the top rows into pairs and singles of mixed colours, so that the top is cleared
    ball by ball instead of all at once: a board hangs from its top row, and one big group there
    would drop everything at the first match."""
    for r in range(min(top_rows, rows)):
        for c in range(row_width(r)):
            if (r, c) not in grid:
                continue
            for colour in rng.sample(palette, len(palette)):
                grid[(r, c)] = colour
                if group_size(grid, (r, c), rows, top_rows) <= 2:
                    break


def group_size(grid, start, rows, top_rows):
    kind = grid[start]
    seen = {start}
    todo = [start]
    while todo:
        p = todo.pop()
        for q in neighbours(*p, rows):
            if q[0] < top_rows and q not in seen and grid.get(q) == kind:
                seen.add(q)
                todo.append(q)
    return len(seen)


def keep_hanging(grid, rows):
    """Drops every ball that is not joined to the top row through other balls."""
    seen = {p for p in grid if p[0] == 0}
    todo = list(seen)
    while todo:
        p = todo.pop()
        for q in neighbours(*p, rows):
            if q in grid and q not in seen:
                seen.add(q)
                todo.append(q)
    for p in list(grid):
        if p not in seen:
            del grid[p]


def lowest_cells(grid, count, rng):
    """Cells near the bottom of the board, spread across it."""
    by_depth = sorted(grid, key=lambda p: (-p[0], rng.random()))
    chosen = []
    for p in by_depth:
        if all(abs(p[1] - q[1]) > 2 or abs(p[0] - q[0]) > 1 for q in chosen):
            chosen.append(p)
        if len(chosen) == count:
            break
    return chosen


def spread_cells(grid, count, rng, min_row=1, max_row=None):
    """`count` cells in the rows given, kept apart where the board has room for it."""
    pool = [p for p in grid if p[0] >= min_row and (max_row is None or p[0] <= max_row)]
    rng.shuffle(pool)
    chosen = []
    for gap in (2, 1, 0):
        for p in pool:
            if p not in chosen and all(abs(p[0] - q[0]) + abs(p[1] - q[1]) > gap for q in chosen):
                chosen.append(p)
            if len(chosen) == count:
                return chosen
    return chosen


def place_specials(grid, recipe, rows, rng):
    specials = recipe.get("specials", {})
    for code, count in specials.items():
        if code == "covered":
            for p in spread_cells(grid, count, rng, min_row=0):
                grid[p] = COVERED.get(grid[p], grid[p])
        elif code in ("b", "i"):
            # Birds and dragons hang in the middle: a rescue needs a drop, not one lucky match.
            low = max(recipe["top"], rows // 3)
            for p in spread_cells(grid, count, rng, min_row=low, max_row=max(low + 1, rows // 2 + 1)):
                grid[p] = code
        else:
            for p in spread_cells(grid, count, rng, min_row=1, max_row=rows - 2):
                grid[p] = code


def rows_text(grid, rows):
    out = []
    for r in range(rows):
        line = "".join(grid.get((r, c), "0") for c in range(row_width(r)))
        out.append(line)
    while out and set(out[-1]) == {"0"}:
        out.pop()
    return out


# ---- The levels. ----
# mission: 1 clear the top row, 2 rescue 5 birds, 4 rescue the dragons, 5 against the clock.
# Each special kind is met first alone in an easy level, then mixed with the others.

def L(mission, colours, rows, shape, pattern, note, board=None, **specials):
    """`board`: the number whose random draws lay out this board, for a level moved to another place
    in the list (by default its own number)."""
    return {"mission": mission, "colours": colours, "rows": rows, "shape": shape,
            "pattern": pattern, "note": note, "board": board, "specials": specials}


def top_rows_for(number, mission):
    """How many top rows are broken into pairs and singles: more as the game goes on, where the
    mission is the top row itself. A rescue needs the balls above the birds or dragons cut
    away, which a wide broken band would make a chore rather than a puzzle."""
    if mission in (2, 4):
        return 1
    return 1 if number <= 4 else 2 if number <= 30 else 3


LEVELS = [
    L(1, 3, 6, "full", "bands", "three colours in wide bands"),
    L(1, 3, 6, "pyramid", "columns", "a hanging triangle"),
    L(1, 3, 7, "full", "diagonal", "bubbles, which shots burst and fly through", a=4),
    L(2, 3, 7, "full", "bands", "birds to rescue by dropping them", b=6),
    L(1, 4, 7, "diamond", "chevron", "a fourth colour"),
    L(1, 3, 7, "full", "triads", "covered colours, uncovered when a neighbour is hit", covered=6),
    L(2, 4, 7, "pillars", "columns", "birds under three pillars", b=6),
    L(5, 3, 6, "full", "bands", "against the clock"),
    L(1, 4, 8, "vee", "diagonal", "covered colours and bubbles", covered=6, a=3),
    L(2, 4, 8, "arch", "clusters", "birds in an arch", b=7, a=2),
    # 11-20
    L(1, 3, 7, "full", "columns", "two-stage blocks: one hit cracks, the next clears", d=4),
    L(2, 4, 8, "curtains", "chevron", "birds behind curtains, blocks", b=6, d=3),
    L(1, 3, 7, "diamond", "bands", "bombs", n=3),
    L(5, 4, 7, "pyramid", "triads", "the clock with covered colours", covered=6),
    L(4, 3, 8, "full", "columns", "a dragon to rescue", i=1),
    L(1, 4, 8, "zigzag", "clusters", "bombs and blocks", n=2, d=3),
    L(1, 3, 7, "full", "diagonal", "lightning takes a whole row down", p=3),
    L(2, 4, 9, "full", "rings", "birds, lightning and blocks", b=7, p=2, d=3, board=41),
    L(4, 4, 8, "arch", "chevron", "two dragons", i=2, a=3),
    L(1, 5, 7, "full", "bands", "the fifth colour"),
    # 21-30
    L(1, 4, 8, "full", "triads", "shields shelter balls from bombs", j=3, n=2),
    L(5, 4, 7, "diamond", "diagonal", "the clock with bombs", n=3),
    L(2, 5, 11, "ring", "rings", "birds, shields and bubbles", b=8, j=3, a=3, board=70),
    L(1, 3, 7, "full", "columns", "same-colour balls match any colour", e=3),
    L(4, 4, 9, "vee", "rings", "dragons at the sides", i=2, covered=5),
    L(1, 4, 8, "curtains", "diagonal", "same-colour balls and lightning", e=2, p=2),
    L(1, 3, 7, "full", "bands", "painters recolour their neighbours", l=3),
    L(2, 4, 9, "diamond", "chevron", "birds and painters", b=6, l=2),
    L(5, 4, 8, "zigzag", "triads", "the clock with blocks", d=4),
    L(4, 5, 8, "full", "clusters", "a dragon under five colours", i=2, n=2),
    # 31-40
    L(1, 4, 8, "pyramid", "rings", "inert balls match only each other", c=4),
    L(2, 5, 10, "zigzag", "columns", "birds and inert balls", b=7, c=4, board=65),
    L(1, 3, 7, "full", "columns", "fans swallow the shots that touch them", k=2),
    L(4, 4, 9, "ring", "clusters", "dragons near fans", i=2, k=2),
    L(1, 4, 8, "full", "triads", "animals: they only fall", g=3, h=2),
    L(5, 4, 8, "curtains", "bands", "the clock with painters", l=3),
    L(2, 5, 11, "zigzag", "rings", "birds in the valleys, shields", b=8, j=3, board=84),
    L(1, 4, 9, "vee", "clusters", "covered colours everywhere", covered=12),
    L(4, 4, 9, "diamond", "diagonal", "three dragons", i=3, a=3),
    L(1, 5, 8, "zigzag", "triads", "bombs under shields", n=3, j=3),
    # 41-50
    L(2, 4, 8, "ring", "rings", "birds around a hole, lightning", b=6, p=2, board=18),
    L(1, 4, 9, "ring", "chevron", "same colour around a hole", e=3, covered=6),
    L(5, 5, 8, "full", "clusters", "five colours on the clock"),
    L(4, 4, 10, "arch", "triads", "dragons deep in an arch", i=2, d=4),
    L(1, 5, 9, "curtains", "columns", "painters and fans", l=2, k=2),
    L(2, 5, 11, "full", "chevron", "birds among everything", b=8, n=2, c=2, k=1, board=80),
    L(1, 4, 9, "pyramid", "clusters", "animals and inert balls", g=2, h=2, c=3),
    L(4, 5, 9, "full", "bands", "dragons and bombs", i=2, n=3),
    L(5, 4, 9, "vee", "rings", "the clock with shields", j=3, covered=5),
    L(1, 5, 10, "diamond", "triads", "half-way: a bit of everything", n=2, p=1, d=2, a=2, covered=4),
    # 51-60
    L(2, 5, 9, "ring", "clusters", "birds around a hole, five colours", b=7, e=2),
    L(1, 4, 10, "full", "diagonal", "lightning and painters", p=2, l=2),
    L(4, 4, 10, "pillars", "chevron", "dragons under pillars", i=3, j=2),
    L(1, 5, 9, "arch", "rings", "blocks and covered colours", d=4, covered=6),
    L(5, 5, 9, "pyramid", "bands", "the clock with bubbles", a=4, n=2),
    L(2, 5, 10, "curtains", "triads", "birds behind curtains, fans", b=7, k=2),
    L(1, 4, 10, "zigzag", "clusters", "inert balls and shields", c=4, j=2),
    L(4, 5, 10, "full", "columns", "dragons, animals", i=3, g=2, h=2),
    L(1, 5, 10, "vee", "diagonal", "same colour and lightning", e=2, p=2, covered=4),
    L(2, 5, 10, "diamond", "chevron", "birds, painters, bombs", b=7, l=2, n=2),
    # 61-70
    L(5, 5, 9, "ring", "triads", "the clock around a hole", d=3),
    L(1, 5, 10, "full", "rings", "shields and bombs", j=3, n=3, a=2),
    L(4, 5, 10, "arch", "clusters", "three dragons in an arch", i=3, covered=6),
    L(1, 4, 11, "pillars", "bands", "deep pillars", d=4, p=2),
    L(2, 4, 9, "arch", "diagonal", "birds among inert balls", b=6, c=3, board=32),
    L(1, 5, 10, "curtains", "chevron", "fans and painters", k=2, l=3),
    L(5, 5, 10, "full", "diagonal", "the clock, full board", n=2, e=2),
    L(4, 5, 11, "vee", "triads", "dragons at the sides, blocks", i=3, d=4),
    L(1, 5, 10, "diamond", "clusters", "covered colours and lightning", covered=10, p=2),
    L(2, 4, 9, "pillars", "clusters", "birds, shields and bubbles", b=7, j=2, a=3, board=23),
    # 71-80
    L(1, 5, 10, "pyramid", "diagonal", "animals under bombs", g=2, h=2, n=3),
    L(4, 5, 11, "full", "chevron", "four dragons", i=4, e=2),
    L(5, 5, 10, "arch", "bands", "the clock with fans", k=2, covered=6),
    L(1, 5, 11, "zigzag", "triads", "blocks, painters, same colour", d=3, l=2, e=2),
    L(2, 5, 11, "pillars", "clusters", "birds under deep pillars", b=8, p=2),
    L(1, 5, 11, "full", "columns", "inert balls everywhere", c=6, n=2),
    L(4, 5, 11, "curtains", "diagonal", "dragons behind curtains", i=3, j=3),
    L(1, 5, 11, "vee", "rings", "covered colours and shields", covered=10, j=2),
    L(5, 5, 11, "diamond", "triads", "the clock, deep diamond", d=4, a=3),
    L(2, 4, 10, "zigzag", "diagonal", "birds in the valleys", b=7, a=4, board=46),
    # 81-90
    L(1, 5, 11, "ring", "clusters", "lightning around a hole", p=3, covered=6),
    L(4, 5, 11, "arch", "triads", "dragons deep, painters", i=4, l=2),
    L(1, 5, 11, "pyramid", "bands", "blocks and fans", d=5, k=2),
    L(2, 5, 9, "pillars", "chevron", "five colours of birds", b=7, board=37),
    L(5, 5, 11, "full", "clusters", "the clock, full and deep", n=2, covered=6),
    L(1, 5, 11, "curtains", "triads", "animals and inert balls", g=3, h=2, c=3),
    L(4, 5, 11, "pillars", "diagonal", "four dragons under pillars", i=4, d=3),
    L(1, 5, 11, "full", "chevron", "same colour, lightning, bombs", e=2, p=2, n=2, covered=6),
    L(2, 5, 11, "diamond", "clusters", "birds, painters and fans", b=8, l=2, k=2),
    L(1, 5, 11, "vee", "columns", "shields, blocks, bubbles", j=3, d=4, a=3),
    # 91-99
    L(5, 5, 11, "ring", "diagonal", "the clock around a hole, blocks", d=4, j=2),
    L(4, 5, 11, "full", "triads", "five dragons", i=5, covered=6),
    L(1, 5, 11, "arch", "clusters", "everything covered", covered=14, n=2),
    L(2, 5, 11, "pyramid", "chevron", "birds under a triangle", b=8, c=3, p=2),
    L(1, 5, 11, "zigzag", "rings", "fans, painters, inert balls", k=2, l=2, c=3),
    L(4, 5, 11, "curtains", "clusters", "dragons behind curtains, bombs", i=4, n=3, j=2),
    L(5, 5, 11, "full", "bands", "the last clock", d=4, e=2, covered=6),
    L(2, 5, 11, "full", "triads", "the last birds", b=9, d=3, j=2, a=2),
    L(1, 5, 11, "diamond", "clusters", "the finale: everything at once",
      n=2, p=2, d=3, j=2, l=2, e=1, k=1, a=2, covered=6),
]

# Numbers used until a level has been measured.
PROVISIONAL_SHOTS = 999
PROVISIONAL_TIMER = 600
PROVISIONAL_MAXSCORE = 30000


# ---- The difficulty curve. ----

EXPERT_FLOOR = 0.80      # no level is unfair: the expert wins at least this share anywhere
EXPERT_TUNED = 0.90      # and the shots are set so that it wins this share on the tuning seeds
TOLERANCE = 0.15         # the check fails a casual win rate further than this from its target
STEP_RATES = [1.00, 0.90, 0.84, 0.78, 0.72, 0.66, 0.60, 0.55, 0.50, 0.46]  # per ten levels
# The hard levels, seven to nine apart: levels where the casual player can be held well under its
# step while the expert still wins nine games in ten (a wall made of skill, not of luck).
HARD_LEVELS = (13, 20, 27, 35, 43, 50, 57, 66, 73, 82, 90, 98)
HARD_DROP = 0.20         # a hard level is this far under its step ...
RELIEF_RISE = 0.08       # ... and the level after it this much easier than its step
RELIEF_CAP = 0.97

CURVE_ABOUT = [
    "The levels are tuned to the casual player: a player who aims with a person's spread and "
    "does not always see the best shot, the one most of our players are. Its win rate per level is the "
    "target; the expert only has to win at least 80 % everywhere, so that no level is unfair to the "
    "player who plays it well.",
    "",
    "- **Win rate in steps.** Levels 1–10 teach the game: their shots are what the casual player needed "
    "in every tuning game, so it wins nearly always (and at least nine games in ten). From there "
    "the casual win rate falls by about six points every ten levels: 90, 84, 78, 72, 66, 60, 55, 50 "
    "and 46 % for levels 91–99. A step that stays put for ten levels lets a player get the feel of "
    "the new specials before the next step asks more.",
    "- **Hard levels and the relief after them.** Every seven to nine levels one is hard: levels 13, "
    "20, 27, 35, 43, 50, 57, 66, 73, 82, 90 and 98 are 20 points under their step, where a player may "
    "need a few tries or a booster; the level after each is 8 points easier than its step, so a win "
    "follows the wall. The hard ones are levels where aim and choice matter more than the colours "
    "dealt: there the casual player can be held low while the expert still wins nine games in ten.",
    "- **Stars.** The casual player's mean stars in won games fall evenly from 2.5 in level 1 to 1.5 "
    "in level 99: three stars stay the mark of a fine game, not of any win.",
    "- **Shots.** The target for the shots given (or seconds, on the clock) over the expert's median "
    "used falls evenly from 2.0 in level 1 to 1.2 in level 99: early levels forgive a lot, late ones "
    "leave little room beyond a good game. It follows from the win rates and is measured, not set, "
    "and the levels stay above it (see the table): the shots that hold a casual player who aims like "
    "a person to its target win rate are about 1.7 to 2 times what the expert uses in the late "
    "levels, and more in the first ten, which it wins nearly always. A ratio of 1.2 would need a "
    "casual player aiming nearly as true as the expert.",
    "- **The check.** A level fails when its casual win rate is more than 15 points off its target "
    "or the expert wins it less than 80 % of the time. The shots, seconds and score targets are "
    "tuned on one set of seeds and checked on another.",
]


def is_hard(number):
    return number in HARD_LEVELS


def casual_target(number):
    """The share of the casual player's games that a level is tuned to be won."""
    rate = STEP_RATES[min((number - 1) // 10, len(STEP_RATES) - 1)]
    if is_hard(number):
        return round(rate - HARD_DROP, 2)
    if is_hard(number - 1):
        return round(min(RELIEF_CAP, rate + RELIEF_RISE), 2)
    return rate


def stars_target(number, last=99):
    """The casual player's mean stars over its won games."""
    return round(2.5 - (number - 1) / (last - 1), 3)


def given_over_expert_target(number, last=99):
    return round(2.0 - 0.8 * (number - 1) / (last - 1), 3)


def write_curve(path, count):
    levels = {str(n): {"casualWinRate": casual_target(n), "casualStars": stars_target(n, count),
                       "givenOverExpert": given_over_expert_target(n, count)} for n in range(1, count + 1)}
    curve = {"tolerance": TOLERANCE, "expertFloor": EXPERT_FLOOR, "about": CURVE_ABOUT, "levels": levels}
    Path(path).write_text(json.dumps(curve, indent=1) + "\n")


def quantile(values, q):
    values = sorted(values)
    index = min(len(values) - 1, max(0, math.ceil(q * len(values)) - 1))
    return values[index]


def runs_by_level(runs_path, player):
    by_level = {}
    for run in json.loads(Path(runs_path).read_text()):
        if run.get("player", "expert") == player:
            by_level.setdefault(run["level"], []).append(run)
    return by_level


def needed(runs, key):
    """What each game needed (shots or seconds), infinite for a game not won at all."""
    return [r[key] if r["won"] else math.inf for r in runs]


def share_within(needs, amount):
    return sum(1 for x in needs if x <= amount) / len(needs)


def closest_amount(needs, target):
    """The amount (shots or seconds) whose share of won games is closest to `target`; of two as
    close, the larger."""
    finite = sorted(set(x for x in needs if x != math.inf))
    if not finite:
        return math.inf
    return min(reversed(finite), key=lambda a: abs(share_within(needs, a) - target))


def tune_from_runs(runs_path):
    """Shots or seconds per level, from games with unlimited shots and time: what gives the casual
    player its target share of won games, or what the expert needed in its tuned share, whichever
    is more (a level is never set below fair for the expert)."""
    casual = runs_by_level(runs_path, "casual")
    expert = runs_by_level(runs_path, "expert")
    tuning = {}
    for number in sorted(set(casual) | set(expert)):
        runs = casual.get(number) or expert[number]
        key = "seconds" if runs[0]["mission"] == 5 else "shots"
        want = []
        if number in casual:
            want.append(closest_amount(needed(casual[number], key), casual_target(number)))
        if number in expert:
            want.append(quantile(needed(expert[number], key), EXPERT_TUNED))
        amount = max(want)
        if key == "seconds":
            tuning[str(number)] = {"timer": int(math.ceil(amount)) if amount != math.inf else PROVISIONAL_TIMER}
        else:
            tuning[str(number)] = {"bubble": int(amount) if amount != math.inf else PROVISIONAL_SHOTS}
    return tuning


def apply_boosts(boosts_path, tuning):
    """Shots or seconds moved for levels that the tuning run found off the curve: {"level": factor}."""
    for number, factor in json.loads(Path(boosts_path).read_text()).items():
        entry = tuning.setdefault(number, {})
        for key in ("bubble", "timer"):
            if key in entry:
                entry[key] = max(1, int(round(entry[key] * factor)))


ADJUST_MARGIN = 0.05  # a tuning run closer than this to the target leaves a level alone


def adjust_boosts(runs_path, boosts_path):
    """Moves the factors of the levels whose casual win rate on a run of the tuned levels is off its
    target, or whose expert wins too rarely, by about as much as they are off; writes the levels moved
    (one line, nothing when none was) to BOOSTS.moved."""
    boosts = json.loads(Path(boosts_path).read_text())
    casual = runs_by_level(runs_path, "casual")
    expert = runs_by_level(runs_path, "expert")
    moved = []
    for number in sorted(set(casual) | set(expert)):
        rate = lambda runs: sum(r["won"] for r in runs) / len(runs)
        off = casual_target(number) - rate(casual[number]) if number in casual else 0
        if number in expert and rate(expert[number]) < EXPERT_TUNED - ADJUST_MARGIN:
            off = max(off, EXPERT_TUNED - rate(expert[number]))
        expert_at_floor = number in expert and rate(expert[number]) <= EXPERT_TUNED
        if abs(off) <= ADJUST_MARGIN or (off < 0 and expert_at_floor):
            continue  # close enough, or fewer shots would be unfair to the expert
        factor = boosts.get(str(number), 1.0) * (1 + max(-0.3, min(0.3, off)) * 0.6)
        boosts[str(number)] = round(factor, 3)
        moved.append(str(number))
    Path(boosts_path).write_text(json.dumps(boosts) + "\n")
    Path(boosts_path + ".moved").write_text(" ".join(moved))


def stars_of(score, maxscore):
    """The game's stars for a score (LevelControl::CalcStar)."""
    fill = min(1.0, score / maxscore)
    return 3 if fill > 0.914 else 2 if fill >= 0.583 else 1 if fill >= 0.266 else 0


def score_from_runs(runs_path, tuning):
    """Score targets: the one (in steps of 500) that gives the casual player's won games their target
    mean stars; the expert, scoring more, earns more."""
    by_level = runs_by_level(runs_path, "casual") or runs_by_level(runs_path, "expert")
    for number, runs in by_level.items():
        scores = [r["score"] for r in runs if r["won"]]
        if not scores:
            continue
        want = stars_target(number)
        def miss(maxscore):
            return abs(sum(stars_of(v, maxscore) for v in scores) / len(scores) - want)
        candidates = range(1000, 500 * (int(max(scores) * 4 / 500) + 2), 500)
        tuning.setdefault(str(number), {})["maxscore"] = min(candidates, key=lambda m: (miss(m), m))


def count_code(rows, code):
    return sum(row.count(code) for row in rows)


def level_element(number, recipe, rows, tuning):
    t = tuning.get(str(number), {})
    attrs = [f'id="{number}"', f'mission="{recipe["mission"]}"', 'pos_appear_end="0"',
             f'maxscore="{t.get("maxscore", PROVISIONAL_MAXSCORE)}"']
    if recipe["mission"] == 5:
        attrs.append(f'timer="{t.get("timer", PROVISIONAL_TIMER)}"')
    else:
        attrs.append(f'bubble="{t.get("bubble", PROVISIONAL_SHOTS)}"')
    if recipe["mission"] == 4:
        attrs.append(f'number_animal="{count_code(rows, "i")}"')
    lines = [f'  <!-- {number}: {recipe["note"]}. -->', f'  <level {" ".join(attrs)}>']
    lines += [f"    <row>{row}</row>" for row in rows]
    lines.append("  </level>")
    return "\n".join(lines)


HEADER = """<?xml version="1.0" encoding="utf-8"?>
<!-- The classic levels, written by tools/level_design/make_levels.py (edit the recipes there).
     Each level lists its board rows top first: even rows 11 cells, odd rows 10. Codes: 0 empty,
     1-5 colours, 6-9 and m covered colours, a bubble, b bird, c inert, d two-stage block,
     e same colour, g h animals, i dragon, j shield, k fan, l painter, n bomb, p lightning.
     Missions: 1 clear the top row, 2 rescue 5 birds, 4 rescue the dragons (number_animal),
     5 clear the board before the timer runs out. Shots, timers and score targets are measured
     with the level checker (docs/levels.md). -->
<levels>"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--measured", help="level checker runs (JSON) on the provisional levels")
    parser.add_argument("--scored", help="level checker runs (JSON) on the levels with measured shots")
    parser.add_argument("--boosts", help="JSON of factors for the shots or seconds of some levels")
    parser.add_argument("--adjust", help="level checker runs (JSON) on the tuned levels: moves the factors "
                        "of the levels off the curve in the --boosts file before it is used")
    parser.add_argument("--out", default=str(Path(__file__).resolve().parents[2] / "assets/data/GameData.xml"))
    parser.add_argument("--curve", default=str(Path(__file__).resolve().parent / "curve.json"))
    args = parser.parse_args()
    tuning = tune_from_runs(args.measured) if args.measured else {}
    if args.adjust and args.boosts:
        adjust_boosts(args.adjust, args.boosts)
    if args.boosts:
        apply_boosts(args.boosts, tuning)
    if args.scored:
        score_from_runs(args.scored, tuning)
    parts = [HEADER]
    for number, recipe in enumerate(LEVELS, start=1):
        recipe["top"] = top_rows_for(number, recipe["mission"])
        rng = random.Random((recipe["board"] or number) * 7919)
        parts.append(level_element(number, recipe, build_board(recipe, rng), tuning))
    parts.append("</levels>\n")
    Path(args.out).write_text("\n".join(parts))
    write_curve(args.curve, len(LEVELS))
    print(f"wrote {len(LEVELS)} levels to {args.out} and their curve to {args.curve}")


if __name__ == "__main__":
    main()
