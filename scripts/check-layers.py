#!/usr/bin/env python3
"""Fails on an include that runs up the layers.

The layers, from the bottom: the host (inside it, its folders in the order
below), the records (values/), the contracts (contracts/), the libraries
(patterndata/, then barcodebase/), the plug-ins, the application. A file may
include what stands in its own layer or below; a plug-in may include another
plug-in's ID header (its *ID.h) and nothing else of it. Tests and benchmarks
stand above everything and are not checked.
"""
import os
import re
import sys

HOST_ORDER = ["base", "interp", "objects", "model", "commands", "place", "fonts", "ui", "script"]
LAYERS = [
    ("values", 1),
    ("contracts", 2),
    ("patterndata", 3),
    ("barcodebase", 4),
    ("core", 5),
    ("panel", 5),
    ("linearbarcodes", 5),
    ("barcodes2d", 5),
    ("decorative", 5),
    ("app", 6),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def place(path):
    """(layer, part) of a file relative to the root, or None when it is not checked."""
    if path.startswith("host/"):
        sub = path.split("/")[1]
        if sub not in HOST_ORDER:
            return None
        return (0, HOST_ORDER.index(sub), "host/" + sub)
    for folder, layer in LAYERS:
        if path.startswith(folder + "/"):
            return (layer, 0, folder)
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files = []
    for top in ["host", "values", "contracts", "core", "patterndata", "barcodebase", "panel", "linearbarcodes", "barcodes2d",
                "decorative", "app"]:
        for d, _, names in os.walk(os.path.join(root, top)):
            files += [os.path.relpath(os.path.join(d, n), root) for n in names if n.endswith((".h", ".cpp", ".inc"))]
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)
    known = set(files)

    def resolve(src, inc):
        beside = os.path.normpath(os.path.join(os.path.dirname(src), inc))
        if beside in known:
            return beside
        if inc in known:
            return inc
        found = by_name.get(os.path.basename(inc), [])
        return found[0] if len(found) == 1 and "/" not in inc else None

    faults = []
    for src in sorted(files):
        here = place(src)
        if here is None:
            continue
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as text:
            body = text.read()
        for inc in INCLUDE.findall(body):
            target = resolve(src, inc)
            there = place(target) if target else None
            if there is None or there[2] == here[2]:
                continue
            upward = there[:2] > here[:2]
            other_plugin = there[0] == here[0] == 5 and not re.search(r"ID\.h$", target)
            if upward or other_plugin:
                faults.append(f"{src}: includes {target} ({there[2]} stands {'above' if upward else 'beside'} {here[2]})")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) run up the layers: host ({' < '.join(HOST_ORDER)}) < values < contracts"
              " < patterndata < barcodebase < plug-ins < app", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
