#!/usr/bin/python3
"""Renders the opening movie to content/Video/ from the game's own pictures and music.

It needs the packages of tools/packages.txt. The movie is checked in, so building the game does not.

A shot is a stack of layers, back to front. A layer's position is an ffmpeg expression of `t`, the seconds since the
shot began, and gives its top left corner on the 720 x 1280 frame.
"""

import subprocess
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
MOVIE = CONTENT / "Video/Thalven_Determination_1minver.mp4"
MUSIC = CONTENT / "BGM/bgm_home.ogg"
WIDTH, HEIGHT, FRAME_RATE = 720, 1280, 30
TRANSITION = 0.35
PORTRAIT_TOP = HEIGHT - 900
SCENERY_SPEEDS = {"far": 20, "mid": 60, "near": 130}


@dataclass
class Layer:
    picture: str
    x: str = "0"
    y: str = "0"
    zoom: float = 1
    mood: str = ""  # Of a portrait.
    fade_in_at: float | None = None
    effect: str = "null"  # An ffmpeg filter.


@dataclass
class Shot:
    seconds: float
    transition: str  # The kind of ffmpeg's xfade that leads into it.
    layers: list[Layer]


def glide(start, end, seconds, delay=0):
    """From one coordinate to another, slowing down."""
    return f"{end}+({start - end})*pow(1-clip((t-{delay})/{seconds},0,1),3)"


def scenery(place):
    """The layers of a place as they pass a traveller, each twice so that it tiles."""
    layers = [Layer(f"Art/Scenery/{place}_sky")]
    for depth, speed in SCENERY_SPEEDS.items():
        layers += [Layer(f"Art/Scenery/{place}_{depth}", x=f"{left}-floor({speed}*t)") for left in (0, WIDTH)]
    return layers


def portrait(name, mood, start, end, delay=0.0, zoom=1.0):
    top = round(HEIGHT - 900 * zoom)
    return Layer(f"Art/Portraits/{name}", glide(start, end, 1.3, delay), str(top), zoom, mood)


def companion(place, name, mood, side):
    """Someone met on the road, who comes in from the left (-1) or the right (1)."""
    figure = portrait(name, mood, 40 + 620 * side, 40 + 70 * side)
    return Shot(1.9, "smoothleft" if side > 0 else "smoothright", scenery(place) + [figure])


SHOTS = [
    Shot(3.4, "fade", [
        Layer("Backdrop/towertop", "-108", glide(0, -384, 4), zoom=1.3),
        Layer("Art/Portraits/vireen", glide(240, 170, 2.4, 1.2), str(PORTRAIT_TOP), mood="sad", fade_in_at=1.2),
    ]),
    companion("forest", "verindra", "smile", -1),
    companion("marsh", "darro", "normal", 1),
    companion("ember", "brannoch", "angry", -1),
    companion("frost", "tarvick", "smile", 1),
    companion("ruins", "elvane", "normal", -1),
    Shot(2.6, "fadewhite", scenery("meadow") + [
        portrait("pim", "smile", 760, 290, delay=0.4, zoom=0.8),
        portrait("ilyra", "normal", -560, -90),
    ]),
    Shot(3.4, "fadewhite", [
        Layer("Backdrop/village", "-54", glide(-192, 0, 4), zoom=1.15, effect="gblur=sigma=5,eq=brightness=-0.1"),
        Layer("Art/Logo/title", "38", glide(440, 380, 2.5), zoom=1.15, fade_in_at=0.4),
    ]),
]


def rasterise(layer, target):
    """Draws a picture at rest, or a portrait with the face of its mood."""
    tree = ET.parse(CONTENT / f"{layer.picture}.svg")
    for part in list(tree.getroot()):
        name = part.get("id", "")
        is_face = layer.mood and name.startswith(("eyes_", "mouth_"))
        if not name.endswith(f"_{layer.mood}") if is_face else part.get("data-hidden"):
            tree.getroot().remove(part)
    subprocess.run(["rsvg-convert", "--zoom", str(layer.zoom), "--output", target],
                   input=ET.tostring(tree.getroot()), check=True)


def ffmpeg(inputs, filters, *output):
    subprocess.run(["ffmpeg", "-v", "error", "-y", *inputs, "-filter_complex", ";".join(filters), *output], check=True)


def render_shot(shot, target):
    inputs = []
    filters = [f"color=black:{WIDTH}x{HEIGHT}:r={FRAME_RATE}:d={shot.seconds}[stack0]"]
    for i, layer in enumerate(shot.layers):
        picture = target.with_suffix(f".{i}.png")
        rasterise(layer, picture)
        inputs += ["-framerate", str(FRAME_RATE), "-i", picture]
        fade = "null" if layer.fade_in_at is None else f"fade=in:st={layer.fade_in_at}:d=0.7:alpha=1"
        filters += [f"[{i}]{layer.effect},format=rgba,loop=-1:1,{fade}[layer{i}]",
                    f"[stack{i}][layer{i}]overlay=x='{layer.x}':y='{layer.y}':format=rgb:shortest=1[stack{i + 1}]"]
    ffmpeg(inputs, filters, "-map", f"[stack{len(shot.layers)}]", "-c:v", "utvideo", "-pix_fmt", "yuv444p", target)


def join(clips):
    inputs = [argument for clip in [*clips, MUSIC] for argument in ("-i", clip)]
    filters = ["[0]fade=in:d=0.8[cut0]"]
    length = SHOTS[0].seconds
    for i, shot in enumerate(SHOTS[1:], 1):
        filters.append(f"[cut{i - 1}][{i}]xfade={shot.transition}:{TRANSITION}:{length - TRANSITION:.2f}[cut{i}]")
        length += shot.seconds - TRANSITION
    filters += [f"[cut{len(SHOTS) - 1}]fade=out:st={length - 0.8:.2f}:d=0.7,format=yuv420p[picture]",
                f"[{len(clips)}]atrim=0:{length:.2f},afade=out:st={length - 2:.2f}:d=2[sound]"]
    ffmpeg(inputs, filters, "-map", "[picture]", "-map", "[sound]", "-c:v", "libx264", "-preset", "slow", "-tune",
           "animation", "-crf", "28", "-c:a", "aac", "-b:a", "80k", "-movflags", "+faststart", "-bitexact", MOVIE)


def main():
    with tempfile.TemporaryDirectory() as folder:
        clips = [Path(folder) / f"shot{i}.mkv" for i in range(len(SHOTS))]
        for shot, clip in zip(SHOTS, clips):
            render_shot(shot, clip)
        join(clips)


if __name__ == "__main__":
    main()
