#!/usr/bin/env python3
"""Kills the game with SIGKILL while it saves, again and again, and checks that nothing is lost.

    tools/kill_while_saving.py COUNT [--game build/release/bin/ilyra] [--seed N] [--keep]

Each round starts the real game on a data folder that holds a played record, waits for it to begin writing the save or
the settings (its first write or, at random, the one after), lets it go on for up to 3 ms and kills it. Then the save
must be the record it was before the round or a whole new one of the same player, the settings must be readable and
still hold the player's volume and a backup of the same player, and the next start must load the record without a word
about damage. Every other round first writes the record out spread over lines, as the game never writes it, which
tells the old record from the new. A last start is ended in order and must leave the record loadable too.

It needs no display: the game draws offscreen and plays no sound. It exits with 0 when every round passed.
"""

import argparse
import ctypes
import json
import os
import random
import select
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MARK = "Kestrel of the Downs"
SP = 123_456
VOLUME = 0.5
IN_OPEN = 0x20
# Watched only so that two opens in a row are not merged into one event.
IN_CLOSE_WRITE = 0x08
# What a start says when it found the record or the settings damaged, or could not keep them.
DAMAGE_WORDS = ("Parse save text failed", "damaged", "another version", "kept as", "no copy", "Can't read")


def played_record():
    """A player past the prologue with some of everything, as a start sees one."""
    return {
        "version": 1,
        "SP": SP,
        "Violet": 77,
        "isClearPrologue": True,
        "CurrentAreaID": 12,
        "LastAreaID": 12,
        "ClearAreaMaxId": 12,
        "ListReadedStoryID": ["main_1_1", "main_1_2", "main_1_3", "main_2_1"],
        "DicItemData": {"1": 3},
        "RankId": MARK,
        "DicCharacterData": {"Ilyra": {"Level": 12}},
    }


class Watch:
    """The writes that are begun in a folder, through inotify: the game opens a temporary file for nothing else."""

    def __init__(self, folder):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0 or self.libc.inotify_add_watch(self.fd, bytes(folder), IN_OPEN | IN_CLOSE_WRITE) < 0:
            raise OSError(ctypes.get_errno(), "inotify")
        self.pending = []

    def next_begun(self, deadline):
        """The name of the next temporary file opened in the folder, or None at the deadline."""
        while not self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return None
            data = os.read(self.fd, 65536)
            offset = 0
            while offset < len(data):
                _, mask, _, length = struct.unpack_from("iIII", data, offset)
                name = data[offset + 16 : offset + 16 + length].rstrip(b"\0").decode()
                offset += 16 + length
                if mask & IN_OPEN and name.endswith(".tmp"):
                    self.pending.append(name)
        return self.pending.pop(0)

    def drain(self):
        self.pending = []
        try:
            while os.read(self.fd, 65536):
                pass
        except BlockingIOError:
            pass


def game_command(game, data):
    return [str(game), "--data", str(data)]


def game_environment(home):
    environment = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": str(home),
        "SDL_VIDEODRIVER": "offscreen",
        "SDL_AUDIODRIVER": "dummy",
    }
    # A sanitized build is told which system libraries' leaks to pass over.
    for name in ("LSAN_OPTIONS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "ASAN_SYMBOLIZER_PATH"):
        if name in os.environ:
            environment[name] = os.environ[name]
    return environment


def start(game, data, home, output):
    return subprocess.Popen(
        game_command(game, data), env=game_environment(home), stdout=output, stderr=subprocess.STDOUT, cwd=ROOT
    )


def record_problem(text, old):
    """What is wrong with a save text left by a round, or None."""
    if text == old:
        return None
    if text is None:
        return "the save is gone"
    try:
        record = json.loads(text)
    except ValueError as error:
        return f"the save is no whole record ({error})"
    if not isinstance(record, dict) or record.get("version") != 1:
        return "the save is of no known version"
    if record.get("RankId") != MARK or record.get("SP") != SP:
        return "the save is another player's record, or a fresh one"
    return None


def settings_problem(text):
    if text is None:
        return "the settings are gone"
    try:
        settings = json.loads(text)
    except ValueError as error:
        return f"the settings are no whole file ({error})"
    if settings.get("ilyra_settings_volume_bgm") != VOLUME:
        return "the settings lost the player's volume"
    backup = settings.get("IlyraPlayerDataKey")
    if backup is None or record_problem(backup, None) is not None:
        return "the settings lost the backup of the player's record"
    return None


def read(path):
    try:
        return path.read_text()
    except FileNotFoundError:
        return None


def load_problem(log):
    for line in log.splitlines():
        if line.startswith("E ") or any(word in line for word in DAMAGE_WORDS):
            return f"the start said: {line}"
    return None


def temporary_files(data):
    return {p.name: (p.stat().st_ino, p.stat().st_mtime_ns) for p in data.glob("*.tmp")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("count", type=int, help="how many times to kill the game")
    parser.add_argument("--game", type=Path, default=ROOT / "build/release/bin/ilyra")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", action="store_true", help="leave the data folder for a look")
    arguments = parser.parse_args()
    if not arguments.game.is_file():
        sys.exit(f"No game at {arguments.game}: build it first")

    random.seed(arguments.seed)
    home = Path(tempfile.mkdtemp(prefix="ilyra-kill-"))
    data = home / "data"
    data.mkdir()
    save, settings = data / "game.sav", data / "settings.json"
    text = json.dumps(played_record())
    save.write_text(text)
    settings.write_text(json.dumps({"ilyra_settings_volume_bgm": VOLUME, "IlyraPlayerDataKey": text}))
    watch = Watch(data)
    log_file = home / "game.log"

    failures = []
    kept_old = became_new = cut_short = unseen = 0
    previous_log = ""
    for round_number in range(1, arguments.count + 1):
        # Every other round spreads the record over lines, which the game reads as it is but never writes so: a save
        # laid out so is the one of before, a compact one the game's new one. A key the game doesn't know would do
        # as well, but the game keeps a copy of such a save and says so. The other rounds start on just what the
        # kill before left.
        is_marked = round_number % 2 == 0
        if is_marked:
            record = json.loads(read(save))
            save.write_text(json.dumps(record, indent=1))
        old = read(save)
        temporaries = temporary_files(data)
        watch.drain()
        with open(log_file, "w") as output:
            game = start(arguments.game, data, home, output)
            # The first write, or the one after it when it comes soon enough.
            wanted = random.randint(1, 2)
            seen = 1 if watch.next_begun(time.monotonic() + 60) else 0
            if seen == 1 and wanted == 2 and watch.next_begun(time.monotonic() + 2):
                seen = 2
            if seen == 0:
                unseen += 1
            else:
                time.sleep(random.uniform(0, 0.003))
            game.send_signal(signal.SIGKILL)
            game.wait()

        problems = [record_problem(read(save), old), settings_problem(read(settings))]
        log = log_file.read_text()
        # The start that this round killed is the one that loaded what the round before left.
        problems.append(load_problem(log))
        problems = [p for p in problems if p]
        if problems:
            failures.append(f"round {round_number}: " + "; ".join(problems))
            print(f"round {round_number}: {'; '.join(problems)}\n{log}\n(round before:)\n{previous_log}")
            if not (save.exists() and record_problem(read(save), None) is None):
                break
        if is_marked:
            kept_old += read(save) == old
            became_new += read(save) != old
        cut_short += any(temporaries.get(name) != stamp for name, stamp in temporary_files(data).items())
        previous_log = log

    # A last start, ended in order, must find the record and leave it whole.
    with open(log_file, "w") as output:
        game = start(arguments.game, data, home, output)
        watch.drain()
        watch.next_begun(time.monotonic() + 30)
        time.sleep(1)
        game.send_signal(signal.SIGTERM)
        status = game.wait(timeout=60)
    log = log_file.read_text()
    last = [p for p in (record_problem(read(save), None), settings_problem(read(settings)), load_problem(log)) if p]
    if status != 0:
        last.append(f"the game exited with {status}")
    if last:
        failures.append("the last start: " + "; ".join(last))
        print(f"the last start: {'; '.join(last)}\n{log}")

    print(
        f"{arguments.count} kills while saving; of the {kept_old + became_new} marked rounds {kept_old} left the old "
        f"record, {became_new} the new one; "
        f"{cut_short} cut a write short, {unseen} saw no write begin; {len(failures)} failed"
    )
    if arguments.keep:
        print(f"The data folder is {data}")
    else:
        subprocess.run(["rm", "-rf", str(home)], check=False)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
