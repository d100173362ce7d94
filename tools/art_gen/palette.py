"""The game's palette. Every ball colour has four tones:
light (gradient centre), base (body), dark (gradient edge) and rim (outline)."""

COLOURS = {
    "red": {"light": "#FF9AA0", "base": "#F23A4E", "dark": "#B3122E", "rim": "#7C0A22"},
    "yellow": {"light": "#FFF6A8", "base": "#FFC928", "dark": "#E08A00", "rim": "#9C5A00"},
    "green": {"light": "#B4F7A4", "base": "#3ED35E", "dark": "#178C3C", "rim": "#0C5A28"},
    "blue": {"light": "#A6DDFF", "base": "#2F9BFF", "dark": "#1653C8", "rim": "#0B3486"},
    "purple": {"light": "#E3B8FF", "base": "#A758F0", "dark": "#6322B2", "rim": "#40127A"},
}

# Ball kind number -> colour name and shape mark.
COLOUR_BALLS = [
    ("red", "heart"),
    ("yellow", "star"),
    ("green", "leaf"),
    ("blue", "drop"),
    ("purple", "moon"),
]

SILVER = {"light": "#FFFFFF", "base": "#C3CAD6", "dark": "#7D8798", "rim": "#4A5263"}
WOOD = {"light": "#F3C98E", "base": "#C98A4B", "dark": "#8A5527", "rim": "#5A3315"}
NIGHT = {"light": "#6A5BC8", "base": "#2E2870", "dark": "#16123A", "rim": "#0A0824"}
STEEL = {"light": "#D6E8FF", "base": "#6F93C4", "dark": "#3A5784", "rim": "#213555"}
GOLD = {"light": "#FFF7C2", "base": "#FFC21A", "dark": "#E07800", "rim": "#9A4500"}
ICE = {"tint": "#DDF6FF", "edge": "#9FE3FF", "line": "#FFFFFF"}

INK = "#3A2340"  # outlines of faces and small figures
WHITE = "#FFFFFF"
