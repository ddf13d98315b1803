#!/usr/bin/python3
"""Renders the tunes to content/BGM/ and the effects to content/SoundFX/.

    tools/sound/render.py                    everything
    tools/sound/render.py bgm_home mob_hit   only these

It needs the packages of tools/packages.txt. The rendered files are checked in, so building the game does not.
"""

import sys
from pathlib import Path

import music
from audio import write_ogg
from effects import EFFECTS

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / "content"
MUSIC_QUALITY = 1
EFFECT_QUALITY = 4


def main(names):
    tunes = {path.stem: path for path in sorted(HERE.glob("tunes/*.abc"))}
    for name in names or [*tunes, *EFFECTS]:
        if name in tunes:
            write_ogg(CONTENT / "BGM" / f"{name}.ogg", music.render(tunes[name]), MUSIC_QUALITY)
        elif name in EFFECTS:
            write_ogg(CONTENT / "SoundFX" / f"{name}.ogg", EFFECTS[name].render(), EFFECT_QUALITY)
        else:
            raise SystemExit(f"There is no tune or effect named {name}.")


if __name__ == "__main__":
    main(sys.argv[1:])
