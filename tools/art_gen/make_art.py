"""Writes every SVG of the game's art under assets/art/.

Usage: python3 tools/art_gen/make_art.py [output_root]   (default: assets/art)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from balls import ball_files  # noqa: E402
from effects import effect_files  # noqa: E402
from popups import popup_files  # noqa: E402
from scenery import scenery_files  # noqa: E402
from screens import screen_files  # noqa: E402
from ui import ui_files  # noqa: E402
from svg_kit import write  # noqa: E402


def all_files():
    files = {}
    for part in (ball_files, scenery_files, ui_files, effect_files, popup_files, screen_files):
        files.update(part())
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "art")
    for rel_path, content in sorted(all_files().items()):
        write(root, rel_path, content)
    print(f"wrote {len(all_files())} files under {os.path.normpath(root)}")


if __name__ == "__main__":
    main()
