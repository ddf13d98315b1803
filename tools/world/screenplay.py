"""Turns a scene of story/ into rows of the dialog table.

    place village [seconds]          fade to that backdrop
    left ilyra, right pim [mood]     bring a portrait on, in place of whoever stands there
    clear                            take the portraits and the message box away
    ilyra smile | english | ...      a spoken line in six languages; a speaker who is not on stage enters on the right
    !ilyra angry | ...               the same, cutting in without the soft change of focus
    cg vireen | ..., black | ...     a line under a picture or on a dark screen, with or without a speaker
    caption | ...                    a line alone in the middle of the screen
    SHAKE_CAMERA 12 0.5              any command of the dialog player, with its arguments
"""
import sys

from world import texts

SLOTS = {"left": 1, "right": 3}
POSITIONS = {"left": "-170,0", "right": "170,0"}
MOODS = ["normal", "smile", "sad", "angry", "surprised"]
FADE_SECONDS = 0.25
CAPTION_SPEED = 20
OTHER_BOXES = {"cg": "SHOW_TEXT_CG", "black": "SHOW_TEXT_BLACK", "caption": "SHOW_TEXT_CR"}

# Traditional Chinese stands in the plain columns value0 and value1.
PREFIXES = {language: "" if language == "chinese_tw" else f"{language}_" for language in texts.LANGUAGES}
EMPTY_ROW = {**{f"value{n}": "0" for n in range(6)},
             **{f"{prefix}value{n}": "0" for prefix in PREFIXES.values() for n in range(2)}}


class Stage:
    """Remembers who stands where and whether the box is up, so that a scene need not say."""

    def __init__(self, name_of):
        self.rows = []
        self._name_of = name_of
        self._cast = {}
        self._is_box_shown = False

    def command(self, word, *arguments, **cells):
        self.rows.append({"type": word, "note": "0", **EMPTY_ROW,
                          **{f"value{n}": value for n, value in enumerate(arguments)}, **cells})

    def direct(self, word, *arguments):
        if word.isupper():
            self.command(word, *arguments)
        elif word in SLOTS:
            self._enter(word, *arguments)
        elif word == "place":
            self.command("LOAD_BG", f"still_{arguments[0]}", arguments[1] if arguments[1:] else 0.8)
        elif word == "clear":
            self._clear()
        else:
            raise ValueError(f"unknown direction {word}")

    def say(self, cue, line):
        who, *rest = cue.lstrip("!").split()
        if who in OTHER_BOXES:
            speed = {"value2": CAPTION_SPEED} if who == "caption" else {}
            self.command(OTHER_BOXES[who], **self._text_cells(line, *rest), **speed)
            return
        mood = rest[0] if rest else "normal"
        if mood not in MOODS:
            raise ValueError(f"unknown mood {mood}")
        if who not in self._cast.values():
            self._enter("right", who, mood)
        if not self._is_box_shown:
            self.command("SHOW_TEXT")  # empties the box of its last line
            self.command("MOVE_DIALOG_UI", "0", -1)
            self._is_box_shown = True
        self.command("SHOW_TEXT_2" if cue.startswith("!") else "SHOW_TEXT", **self._text_cells(line, who), value2=who,
                     value3=f"eye_{mood},mouth_{mood}_talk", value4=f"mouth_{mood}")

    def _text_cells(self, line, speaker=None):
        cells = {f"{prefix}value1": line[language] for language, prefix in PREFIXES.items()}
        if speaker:
            cells.update({f"{prefix}value0": self._name_of(speaker)[language] for language, prefix in PREFIXES.items()})
        return cells

    def _on_sides(self, word, sides, value):
        self.command(word, **{f"value{SLOTS[side]}": value for side in sides})

    def _enter(self, side, who, mood="normal"):
        if side in self._cast:
            self._on_sides("FADE_OUT", [side], FADE_SECONDS)
        self._cast[side] = who
        self._on_sides("SET_POS", [side], POSITIONS[side])
        self._on_sides("LOAD_TACHIE", [side], who)
        self._on_sides("FADE_IN", [side], f"{FADE_SECONDS},eye_{mood},mouth_{mood}")

    def _clear(self):
        if self._is_box_shown:
            self.command("MOVE_DIALOG_UI", "0", -2)
        if self._cast:
            self._on_sides("FADE_OUT", self._cast, FADE_SECONDS)
        for who in self._cast.values():
            self.command("UNLOAD_TACHIE", who)
        self._cast, self._is_box_shown = {}, False


def compile_scene(path, name_of):
    """Returns the scene's rows; `name_of` gives a speaker's name in every language."""
    stage = Stage(name_of)
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        try:
            if "|" in line:
                stage.say(*texts.parse([line]).popitem())
            elif line and not line.startswith("#"):
                stage.direct(*line.split())
        except (ValueError, KeyError) as error:
            sys.exit(f"{path}:{number}: {error}")
    return stage.rows
