#!/usr/bin/env python3
"""Writes the rune button faces of the skill screen from the rune icons: a quiet face and a lit, chosen one.

    tools/home_art.py        rewrites content/Art/Home/rune_*.svg
"""
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
RUNES = ["fire", "water", "wind", "holy", "dark"]
GLOW = {"fire": "#FF7A45", "water": "#6CCBFF", "wind": "#7BE0A3", "holy": "#FFE9A0", "dark": "#9A6BD8"}


def body(svg):
    inner = re.sub(r"^.*?<svg[^>]*>", "", svg, flags=re.S)
    return inner.rsplit("</svg>", 1)[0]


def face(rune, chosen):
    inner = body((CONTENT / "RuneIcon" / f"rune_{rune}.svg").read_text())
    inner = inner.replace('id="', f'id="{rune}_').replace("url(#", f"url(#{rune}_").replace('href="#', f'href="#{rune}_')
    glow = GLOW[rune]
    if chosen:
        back = (f'<circle cx="80" cy="80" r="78" fill="{glow}" opacity="0.35"/>'
                f'<circle cx="80" cy="80" r="70" fill="#2A2148" stroke="#F5C15C" stroke-width="6"/>')
        icon = f'<g transform="translate(16 16)">{inner}</g>'
    else:
        back = '<circle cx="80" cy="80" r="70" fill="#1B1430" stroke="#3B2F63" stroke-width="6"/>'
        icon = f'<g transform="translate(16 16)" opacity="0.7">{inner}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160" '
            f'stroke-linejoin="round" stroke-linecap="round">{back}{icon}</svg>\n')


for rune in RUNES:
    for chosen in (False, True):
        name = f"rune_{rune}{'_on' if chosen else ''}.svg"
        (CONTENT / "Art" / "Home" / name).write_text(face(rune, chosen))

# The aura behind a realm's boss, one colour for each star rank.
AURA = {1: "#B9AEDB", 2: "#7BE0A3", 3: "#6CCBFF", 4: "#B57BFF", 5: "#F5C15C"}
rays = (CONTENT / "Art" / "Kit" / "rays.svg").read_text()
for star, colour in AURA.items():
    (CONTENT / "Art" / "Home" / f"aura_{star}.svg").write_text(rays.replace("#FFFFFF", colour))
