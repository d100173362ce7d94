#!/usr/bin/env python3
"""Sets top-level fields of a save record, e.g. no bombs and 420 coins for a picture of the
booster shop. Values are JSON (numbers, true/false, strings in quotes). For screenshots.

Usage: scripts/set_record_fields.py DATA_DIR FIELD=VALUE...   (the game must have run once on DATA_DIR)
"""
import json
import sqlite3
import sys


def main():
    data_dir, fields = sys.argv[1], sys.argv[2:]
    db = sqlite3.connect(f"{data_dir}/prefs.sqlite3")
    (text,) = db.execute("SELECT value FROM prefs WHERE key = 'Data'").fetchone()
    record = json.loads(text)
    for field in fields:
        name, value = field.split("=", 1)
        record[name] = json.loads(value)
    db.execute("UPDATE prefs SET value = ? WHERE key = 'Data'", (json.dumps(record, separators=(",", ":")),))
    db.commit()


if __name__ == "__main__":
    main()
