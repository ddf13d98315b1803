"""The world under construction: its tables, the texts they name and the drop groups they share."""
import json
import sys
from collections import defaultdict
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.append(str(HERE.parent))
import texts  # noqa: E402

TABLE_FOLDER = texts.TABLE.parent
ELEMENTS = ["fire", "ice", "wind", "holy", "dark"]
NONE = -1

# Every localization id with this prefix belongs to the generator, which replaces them all on each run.
TEXT_PREFIX = "WORLD_"


def columns(patterns, entries, slots=3, empty=None):
    """Spreads tuples over numbered columns: ("id{}", "count{}") and [(7, 2)] give id1=7, count1=2, id2=-1, ..."""
    padded = list(entries) + [empty or (NONE,) * len(patterns)] * (slots - len(entries))
    return {name.format(n): value for n, entry in enumerate(padded, 1) for name, value in zip(patterns, entry)}


class World:
    def __init__(self):
        self.tables = defaultdict(list)
        self._sources = {}
        self._used = {}
        self._drop_groups = {}
        for path in sorted((HERE / "text").glob("*.txt")):
            self._sources.update(texts.parse(path.read_text(encoding="utf-8").splitlines()))

    def add(self, table, **row):
        """Appends a row whose first column is its key."""
        self.tables[table].append(row)

    def append(self, table, **row):
        """Appends a row whose `id` is just its place in the table."""
        self.add(table, id=len(self.tables[table]) + 1, **row)

    def source(self, name):
        """A text of text/*.txt in every language."""
        return self._sources[name.upper()]

    def text(self, source, called=None, **fields):
        """Returns the localization id of a text of text/*.txt.

        A text with {fields} is a pattern, and each filling of it is `called` something else. A field is a number or
        the id of another text.
        """
        def filled(language):
            values = {key: self.source(value)[language] if isinstance(value, str) else f"{value:g}"
                      for key, value in fields.items()}
            return self.source(source)[language].format(**values)

        text_id = TEXT_PREFIX + (called or source).upper()
        row = {"id": text_id, **{language: filled(language) for language in texts.LANGUAGES}}
        if self._used.setdefault(text_id, row) != row:
            sys.exit(f"{text_id} names two different texts")
        return text_id

    def drop(self, kind, thing, count=1, percent=100):
        """Returns the drop group that gives `count` of an item, card or weapon with that chance."""
        category = "cardChances" if kind == "card" and percent < 100 else "chances"
        return self._drop_group((kind, thing, count, category, round(percent * 100)))

    def one_of(self, items):
        """Returns the drop group that gives one of the items, each as likely as the others."""
        return self._drop_group(*(("item", item, 1, "weight", 1) for item in items))

    def _drop_group(self, *rows):
        if rows not in self._drop_groups:
            group = self._drop_groups[rows] = len(self._drop_groups) + 1
            for row in rows:
                self.append("dropgroup", dropGroupId=group,
                            **dict(zip(("type", "itemId", "count", "category", "value"), row)))
        return self._drop_groups[rows]

    def write(self):
        for name, rows in self.tables.items():
            _write_table(name, rows)
        others = {key: row for key, row in texts.read().items() if not key.startswith(TEXT_PREFIX)}
        texts.write({**others, **self._used})


def _cell(value):
    if isinstance(value, list):
        return ";".join(map(_cell, value))
    return f"{value:g}" if isinstance(value, float) else str(value)


def _write_table(name, rows):
    cells = [{column: _cell(value) for column, value in row.items()} for row in rows]
    keyed = {next(iter(row.values())): row for row in cells}
    if len(keyed) != len(rows):
        sys.exit(f"{name}: two rows have the same key")
    lines = [f"\n{json.dumps(key)}: {json.dumps(row, ensure_ascii=False)}" for key, row in keyed.items()]
    (TABLE_FOLDER / f"{name}.json").write_text("{" + ",".join(lines) + "\n}\n", encoding="utf-8")
