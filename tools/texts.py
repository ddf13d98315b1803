#!/usr/bin/env python3
"""Edits content/Table/localization.json, keeping it sorted by id with one row a line.

    texts.py set < rows       add or replace rows given as  ID | english | spanish | japanese | korean | chinese_cn | chinese_tw
    texts.py remove ID...
    texts.py merge BASE OURS THEIRS    a git merge driver that merges row by row:
                                       git config merge.localization.driver 'tools/texts.py merge %O %A %B'

A line break inside a text is written as a backslash and an n.
"""
import json
import sys
from pathlib import Path

TABLE = Path(__file__).resolve().parent.parent / "content/Table/localization.json"
LANGUAGES = ["english", "spanish", "japanese", "korean", "chinese_cn", "chinese_tw"]


def read(path=TABLE):
    return json.loads(Path(path).read_text(encoding="utf-8") or "{}")


def write(rows, path=TABLE):
    lines = [f"{json.dumps(key)}: {json.dumps(rows[key], ensure_ascii=False)}" for key in sorted(rows)]
    Path(path).write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")


def parse(lines):
    """Turns lines of the form `ID | english | ...` into table rows; blank lines and # comments are skipped."""
    rows = {}
    for line in lines:
        if not line.strip() or line.startswith("#"):
            continue
        text_id, *cells = [cell.strip() for cell in line.split("|")]
        if len(cells) != len(LANGUAGES) or not all(cells):
            sys.exit(f"{text_id}: expected a text for each of {', '.join(LANGUAGES)}")
        rows[text_id] = {"id": text_id, **dict(zip(LANGUAGES, cells))}
    return rows


def merge(base, ours, theirs):
    """Takes each row from the side that changed it, and from `theirs` where both did."""
    merged = {key: ours.get(key) if theirs.get(key) == base.get(key) else theirs.get(key) for key in {*ours, *theirs}}
    return {key: row for key, row in merged.items() if row}


def main(command="", *arguments):
    if command == "set":
        write({**read(), **parse(sys.stdin)})
    elif command == "remove":
        write({key: row for key, row in read().items() if key not in arguments})
    elif command == "merge" and len(arguments) == 3:
        write(merge(*map(read, arguments)), arguments[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
