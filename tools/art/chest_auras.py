#!/usr/bin/env python3
"""Draws the five auras of the shop's chest creature, one per level: content/Art/Equip/aura_1.svg to aura_5.svg.

Each is a soft glow with a ring of rays in the level's colour; the higher the level, the more rays."""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "content" / "Art" / "Equip"
COLOURS = ["#B9AEDB", "#7BE0A3", "#6CCBFF", "#B57BFF", "#F5C15C"]


def aura(colour, rays):
    path = []
    for k in range(rays):
        a = 2 * math.pi * k / rays
        a1, a2 = a - 0.06, a + 0.06
        path.append(f"M200 200L{200 + 196 * math.cos(a1):.1f} {200 + 196 * math.sin(a1):.1f} "
                    f"{200 + 196 * math.cos(a2):.1f} {200 + 196 * math.sin(a2):.1f}Z")
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">
  <defs>
    <radialGradient id="g"><stop offset="0" stop-color="{colour}" stop-opacity="0.95"/><stop offset="0.35" stop-color="{colour}" stop-opacity="0.45"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>
    <radialGradient id="r"><stop offset="0.2" stop-color="{colour}" stop-opacity="0.5"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>
  </defs>
  <path d="{''.join(path)}" fill="url(#r)"/>
  <circle cx="200" cy="200" r="200" fill="url(#g)"/>
</svg>
'''


if __name__ == "__main__":
    for level, colour in enumerate(COLOURS, 1):
        (OUT / f"aura_{level}.svg").write_text(aura(colour, 12 + 2 * level))
