#!/usr/bin/env python3
"""Checks that every folder of the core, the screens and the program includes
only what the table "Folders and what each may include" of
docs/DEVELOPMENT.md allows it: a row names the folder, then the folders it
may include besides its own (`core` for the whole core).

    check_includes.py SOURCE_ROOT
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
doc = (root / "docs" / "DEVELOPMENT.md").read_text(encoding="utf-8")
section = doc.split("## Folders and what each may include", 1)
if len(section) != 2:
    sys.exit("docs/DEVELOPMENT.md has no section «Folders and what each may include»")

allowed = {}
for line in section[1].splitlines():
    match = re.match(r"\|\s*`([a-z_/]+)`\s*\|(.*)\|\s*$", line)
    if match:
        allowed[match.group(1)] = set(re.findall(r"`([a-z_/]+)`", match.group(2)))
    elif line.startswith("## "):
        break
if not allowed:
    sys.exit("the table of folders is empty")

CORE = sorted(p.name for p in (root / "core" / "include" / "zoltera").iterdir() if p.is_dir())
UI = sorted(p.name for p in (root / "ui").iterdir() if p.is_dir())

def folder_of(path):
    parts = path.relative_to(root).parts
    if parts[0] == "core":
        return "core/" + parts[3] if parts[1] == "include" else "core/" + parts[2]
    if parts[0] == "ui":
        return "ui/" + parts[1]
    return parts[0]

def included_folder(name, includer):
    """The folder an include names, as the table names folders, or None."""
    first = name.split("/", 1)[0]
    if first == "zoltera" and "/" in name:
        return "core/" + name.split("/")[1]
    if first in UI and "/" in name:
        return "ui/" + first
    return None

faults = []
checked = 0
for directory in ["core/include/zoltera", "core/src", "ui", "app"]:
    for path in sorted((root / directory).rglob("*")):
        if path.suffix not in (".h", ".cpp") or len(path.relative_to(root / directory).parts) < 1:
            continue
        folder = folder_of(path)
        if folder not in allowed:
            faults.append(f"{path.relative_to(root)}: the folder {folder} is not in the table")
            continue
        checked += 1
        may = set()
        for entry in allowed[folder]:
            may |= {"core/" + c for c in CORE} if entry == "core" else {entry}
        may.add(folder)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match:
                continue
            target = included_folder(match.group(1), folder)
            if target is not None and target not in may:
                faults.append(f"{path.relative_to(root)}:{number}: {folder} may not include "
                              f"{match.group(1)} ({target})")

for fault in faults:
    print(fault)
print(f"{checked} files checked, {len(faults)} faults")
sys.exit(1 if faults else 0)
