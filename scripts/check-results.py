#!/usr/bin/env python3
"""Fails when production code drops a [[nodiscard]] result without (void).

GCC does not warn on a discarded result of a virtual call, so this pass
parses every production source (and the header checks) once more with clang,
syntax only, and reports every -Wunused-result finding.
Usage: check-results.py BUILD_DIR (holding compile_commands.json)."""
import json
import os
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PRODUCTION = ("host", "patterndata", "core", "barcodebase", "linearbarcodes",
              "panel", "barcodes2d", "decorative", "app")


def is_production(path):
    rel = os.path.relpath(path, ROOT).split(os.sep)
    if rel[0] == "build":  # header checks: build/<folder>/header-check/...
        rel = rel[1:]
    return rel[0] in PRODUCTION


def clang_command(entry, clang):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = [clang]
    skip = False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c"):
            skip = a == "-o"
            continue
        # warnings are this pass's own; -fno-gnu-unique is GCC's alone
        if a.startswith("-W") or a.startswith("-fsanitize") or a == "-fno-gnu-unique" \
                or a == entry["file"]:
            continue
        out.append(a)
    return out + ["-fsyntax-only", "-Wno-everything", "-Wunused-result",
                  "-Werror=unused-result", entry["file"]], entry["directory"]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    clang = os.environ.get("CLANGXX", "clang++")
    if not shutil.which(clang):
        print(f"{clang} not found: scripts/setup.sh installs clang", file=sys.stderr)
        return 1
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if is_production(e["file"])]

    def run(entry):
        cmd, cwd = clang_command(entry, clang)
        r = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True)
        return r.returncode, r.stderr or entry["file"]

    failed = 0
    seen = set()
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for code, err in pool.map(run, entries):
            if code == 0:
                continue
            failed += 1
            for line in err.splitlines():
                if line not in seen:
                    seen.add(line)
                    print(line)
    if failed:
        print(f"{failed} of {len(entries)} sources drop a result; act on it, or cast it "
              "to (void) with the reason", file=sys.stderr)
        return 1
    print(f"results checked: {len(entries)} sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
