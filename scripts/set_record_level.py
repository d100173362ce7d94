#!/usr/bin/env python3
"""Puts a save record at a level: LEVEL is the newest open level, the one before it was played
last, and every earlier level has one to three stars. For screenshots and measurements.

Usage: scripts/set_record_level.py DATA_DIR LEVEL   (the game must have run once on DATA_DIR)
"""
import json
import sqlite3
import sys


def main():
    data_dir, level = sys.argv[1], int(sys.argv[2])
    db = sqlite3.connect(f"{data_dir}/prefs.sqlite3")
    (text,) = db.execute("SELECT value FROM prefs WHERE key = 'Data'").fetchone()
    record = json.loads(text)
    record["levelMax"] = level
    record["lastLevel"] = max(level - 1, 1)
    for n in range(1, level):
        record["stageDatas"][n]["star"] = 1 + (n * 7) % 3
        record["stageDatas"][n]["bestScore"] = 1000 * n
    db.execute("UPDATE prefs SET value = ? WHERE key = 'Data'", (json.dumps(record),))
    db.commit()


if __name__ == "__main__":
    main()
