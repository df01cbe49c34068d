#!/usr/bin/env python3
"""Writes a drawing of N objects for timing vnhost: the sample drawing's objects in turn, repeated.

Usage: large_drawing.py SAMPLE.json N OUT.json
SAMPLE.json is a saved drawing (vnhost objects -o SAMPLE.json saves the built-in sample). The copies carry no
handles of their own, so they take free handles in file order; their references name the sample's objects.
"""
import json
import sys


def without_handles(value):
    if isinstance(value, dict):
        return {k: without_handles(v) for k, v in value.items() if k != "handle"}
    if isinstance(value, list):
        return [without_handles(v) for v in value]
    return value


def main():
    sample_path, count, out_path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(sample_path, encoding="utf-8") as f:
        doc = json.load(f)
    originals = doc.get("objects", [])
    # Groups would list the same members once per copy; the copies leave them out.
    copies = [without_handles(o) for o in originals if o.get("class") != "OdDbGroup"]
    objects = list(originals)
    while len(objects) < count:
        objects.append(copies[(len(objects) - len(originals)) % len(copies)])
    doc["objects"] = objects[:max(count, len(originals))]
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
