#!/usr/bin/env python3
"""Writes a level file of COUNT levels made by repeating the shipped ones with new ids, for
looking at and measuring a long world map.

Usage: scripts/long_level_file.py SHIPPED_GAMEDATA_XML COUNT OUTPUT_XML
"""
import sys
import xml.etree.ElementTree as ET


def main():
    source, count, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    shipped = ET.parse(source).getroot().iter("level")
    levels = list(shipped)
    root = ET.Element("levels")
    for i in range(count):
        copy = ET.fromstring(ET.tostring(levels[i % len(levels)]))
        copy.set("id", str(i + 1))
        root.append(copy)
    ET.ElementTree(root).write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
