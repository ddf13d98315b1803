#!/usr/bin/env python3
"""Fails on an include in src/ that points the wrong way, or that reaches outside the game without going through the host."""

import re
import sys
from pathlib import Path

# A folder of game/ may use the engine and the folders before it.
GAME_FOLDERS = ["framework", "data", "services", "widgets", "story", "combat", "battle", "equipment", "online", "home",
                "startup"]

# Only platform/ may use these.
OUTSIDE_WORLD = re.compile(r"SDL|curl/|cairo|pango|librsvg|libav|sys/|unistd\.h|(chrono|ctime|filesystem|fstream|thread)$")

INCLUDE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def usable_folders(parts):
    """The folders that a file below src/ may include from."""
    if parts[0] == "engine":
        return ["engine/"]
    if parts[0] == "platform":
        return ["engine/", "platform/", "tools/services/stand_in.h"]
    if parts[0] == "game":
        count = GAME_FOLDERS.index(parts[1]) + 1 if parts[1] in GAME_FOLDERS else 0
        return ["engine/"] + [f"game/{folder}/" for folder in GAME_FOLDERS[:count]]
    return ["engine/", "platform/", "game/"]


def mistakes(file, parts):
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        own, system = match.groups()
        if own and (".." in own or not own.startswith(tuple(usable_folders(parts)))):
            yield number, f"may not include {own}; it may use {', '.join(usable_folders(parts))}"
        if system and parts[0] in ("engine", "game") and OUTSIDE_WORLD.match(system):
            yield number, f"may not include <{system}>; the outside is reached through engine/host/"


def main():
    root = Path(__file__).resolve().parent.parent
    found = [f"{file.relative_to(root)}:{number}: {text}"
             for file in sorted((root / "src").rglob("*")) if file.suffix in (".h", ".cpp")
             for number, text in mistakes(file, file.relative_to(root / "src").parts)]
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
