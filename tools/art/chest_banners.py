#!/usr/bin/env python3
"""Draws the shop's two chest banners: content/Banner/chest.svg and chest_limit.svg.

The plain chest sits under a violet dusk; the limited one under a rose-gold sky, with a ribbon seal and more cards.
Both are 600 x 200, lit from the upper left, with a dark plum outline on the chest and none on the scenery."""

import math
import random
from pathlib import Path

INK = "#1B1430"
CHEST_SCALE = 0.74
OUT = Path(__file__).resolve().parents[2] / "content" / "Banner"


def stars(rng, count, colour):
    out = []
    for _ in range(count):
        x, y, r = rng.uniform(0, 600), rng.uniform(0, 120), rng.uniform(0.6, 1.8)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}" fill-opacity="{rng.uniform(0.4, 0.9):.2f}"/>')
    return "\n".join(out)


def twinkle(x, y, s, colour):
    return (f'<path d="M{x} {y - s}Q{x + s * 0.18} {y - s * 0.18} {x + s} {y}Q{x + s * 0.18} {y + s * 0.18} {x} {y + s}'
            f'Q{x - s * 0.18} {y + s * 0.18} {x - s} {y}Q{x - s * 0.18} {y - s * 0.18} {x} {y - s}Z" fill="{colour}"/>')


def clouds(rng, y0, colour, opacity, step=46):
    d = [f"M-20 200L-20 {y0}"]
    x = -20
    while x < 620:
        w = rng.uniform(step * 0.7, step * 1.3)
        h = rng.uniform(10, 22)
        d.append(f"Q{x + w / 2:.1f} {y0 - h:.1f} {x + w:.1f} {y0 + rng.uniform(-4, 4):.1f}")
        x += w
    d.append("L620 200Z")
    return f'<path d="{"".join(d)}" fill="{colour}" fill-opacity="{opacity}"/>'


def card(cx, cy, angle, frame, face, gem):
    return f'''<g transform="translate({cx} {cy}) rotate({angle})">
<rect x="-19" y="-28" width="38" height="56" rx="5" fill="{INK}"/>
<rect x="-16" y="-25" width="32" height="50" rx="4" fill="{frame}"/>
<rect x="-12" y="-21" width="24" height="42" rx="3" fill="{face}"/>
<path d="M0 -12L7 0 0 12-7 0Z" fill="{gem}"/>
<path d="M0 -12L7 0 0 0Z" fill="#FFF6E5" fill-opacity="0.55"/>
</g>'''


def chest_back(x, y, glow, band="#F5C15C"):
    """The open lid and the light that leaves the chest, behind whatever rises out of it."""
    return f'''<g transform="translate({x} {y}) scale({CHEST_SCALE})">
<ellipse cx="0" cy="2" rx="78" ry="10" fill="{INK}" fill-opacity="0.45"/>
<path d="M-62 -118L62 -118 84 -186 -84 -186Z" fill="url(#beam)"/>
<path d="M-66 -60Q-70 -96 -52 -118L52 -118Q70 -96 66 -60Z" fill="{INK}"/>
<path d="M-60 -64Q-63 -93 -48 -111L48 -111Q63 -93 60 -64Z" fill="url(#lid)"/>
<path d="M-60 -64Q-63 -93 -48 -111L-30 -111Q-44 -92 -40 -64Z" fill="#FFF6E5" fill-opacity="0.18"/>
<path d="M-8 -112L8 -112 10 -64 -10 -64Z" fill="{band}"/>
<ellipse cx="0" cy="-64" rx="58" ry="9" fill="{glow}"/>
</g>'''


def chest_front(x, y, band, gem):
    """The chest's body, centred on x with its foot at y."""
    return f'''<g transform="translate({x} {y}) scale({CHEST_SCALE})">
<path d="M-70 -62L70 -62 66 0 -66 0Z" fill="{INK}"/>
<path d="M-63 -56L63 -56 60 -6 -60 -6Z" fill="url(#body)"/>
<path d="M-63 -56L-40 -56 -38 -6 -60 -6Z" fill="#FFF6E5" fill-opacity="0.14"/>
<path d="M40 -56L63 -56 60 -6 42 -6Z" fill="{INK}" fill-opacity="0.3"/>
<path d="M-66 -60L66 -60 65 -48 -65 -48Z" fill="{band}"/>
<path d="M-64 -14L64 -14 63 -3 -63 -3Z" fill="{band}"/>
<path d="M-46 -60L-34 -60 -33 -3 -45 -3ZM34 -60L46 -60 45 -3 33 -3Z" fill="{band}"/>
<path d="M-17 -50L17 -50 17 -22Q17 -14 0 -10Q-17 -14 -17 -22Z" fill="{INK}"/>
<path d="M-13 -46L13 -46 13 -23Q13 -17 0 -14Q-13 -17 -13 -23Z" fill="{band}"/>
<path d="M0 -42L7 -33 0 -22 -7 -33Z" fill="{gem}"/>
<path d="M0 -42L7 -33 0 -33Z" fill="#FFF6E5" fill-opacity="0.6"/>
</g>'''


def banner(name, seed, sky, glow, body, lid, band, gem, cloud_colours, cards, extra=""):
    rng = random.Random(seed)
    sparks = "\n".join(twinkle(round(rng.uniform(330, 590)), round(rng.uniform(14, 90)), round(rng.uniform(3, 7)),
                               "#FFF6E5") for _ in range(7))
    dust = "\n".join(f'<circle cx="{rng.uniform(380, 560):.1f}" cy="{rng.uniform(20, 120):.1f}" '
                     f'r="{rng.uniform(1, 2.6):.1f}" fill="{glow[0]}" fill-opacity="{rng.uniform(0.5, 1):.2f}"/>'
                     for _ in range(22))
    fan = "\n".join(card(*c) for c in cards)
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="600" height="200" viewBox="0 0 600 200">
<defs>
<linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="{sky[0]}"/><stop offset="0.6" stop-color="{sky[1]}"/><stop offset="1" stop-color="{sky[2]}"/></linearGradient>
<radialGradient id="halo"><stop offset="0" stop-color="{glow[0]}" stop-opacity="0.9"/><stop offset="0.35" stop-color="{glow[1]}" stop-opacity="0.45"/><stop offset="1" stop-color="{glow[1]}" stop-opacity="0"/></radialGradient>
<linearGradient id="beam" x2="0" y1="1" y2="0"><stop offset="0" stop-color="{glow[0]}" stop-opacity="0.85"/><stop offset="1" stop-color="{glow[0]}" stop-opacity="0"/></linearGradient>
<linearGradient id="body" x2="0" y2="1"><stop offset="0" stop-color="{body[0]}"/><stop offset="1" stop-color="{body[1]}"/></linearGradient>
<linearGradient id="lid" x2="0" y2="1"><stop offset="0" stop-color="{lid[0]}"/><stop offset="1" stop-color="{lid[1]}"/></linearGradient>
</defs>
<rect width="600" height="200" fill="url(#sky)"/>
{stars(rng, 60, "#FFF6E5")}
<circle cx="470" cy="110" r="150" fill="url(#halo)"/>
{extra}
{clouds(rng, 150, cloud_colours[0], 0.55)}
{clouds(rng, 168, cloud_colours[1], 0.8, 60)}
{dust}
{chest_back(470, 190, glow[0])}
{fan}
{chest_front(470, 190, band, gem)}
{sparks}
{clouds(rng, 186, cloud_colours[2], 1, 70)}
</svg>
'''
    (OUT / f"{name}.svg").write_text(svg)


def rays(cx, cy, colour, count=14):
    parts = []
    for i in range(count):
        a = math.radians(-180 + 180 * (i + 0.5) / count)
        a1, a2 = a - 0.05, a + 0.05
        parts.append(f"M{cx} {cy}L{cx + 330 * math.cos(a1):.1f} {cy + 330 * math.sin(a1):.1f} "
                     f"{cx + 330 * math.cos(a2):.1f} {cy + 330 * math.sin(a2):.1f}Z")
    return f'<path d="{"".join(parts)}" fill="{colour}" fill-opacity="0.16"/>'


def ribbon():
    return f'''<g transform="translate(566 40) rotate(12)">
<path d="M-14 6L-22 44 -12 38 -6 48 2 10ZM14 6L22 44 12 38 6 48 -2 10Z" fill="{INK}"/>
<path d="M-12 8L-18 38 -11 33 -6 41 0 12ZM12 8L18 38 11 33 6 41 0 12Z" fill="#FF6B7A"/>
<circle r="21" fill="{INK}"/><circle r="18" fill="#F5C15C"/><circle r="12" fill="#FFE9A0"/>
{twinkle(0, 0, 9, "#B57BFF")}
</g>'''


if __name__ == "__main__":
    banner("chest", 11,
           sky=("#1E1448", "#4A2C86", "#9A6BD8"), glow=("#F5C15C", "#B57BFF"),
           body=("#7A4A2E", "#4A2A1C"), lid=("#8C5836", "#5A3422"), band="#F5C15C", gem="#B57BFF",
           cloud_colours=("#6A4BA8", "#3B2F63", "#2A2148"),
           cards=[(428, 86, -24, "#B9AEDB", "#3B2F63", "#6CCBFF"),
                  (470, 72, 0, "#F5C15C", "#2A2148", "#B57BFF"),
                  (512, 86, 24, "#B9AEDB", "#3B2F63", "#7BE0A3")])
    banner("chest_limit", 23,
           sky=("#2A1238", "#8A3A6A", "#F0A070"), glow=("#FFE9A0", "#FF7A45"),
           body=("#3B2F63", "#1F1840"), lid=("#4C3C7C", "#2A2148"), band="#F5C15C", gem="#FF6B7A",
           cloud_colours=("#C0607A", "#6A2E5A", "#3A1A40"),
           cards=[(402, 100, -36, "#B9AEDB", "#3B2F63", "#FF7A45"),
                  (434, 80, -18, "#F5C15C", "#2A2148", "#6CCBFF"),
                  (470, 70, 0, "#FFE9A0", "#2A2148", "#B57BFF"),
                  (506, 80, 18, "#F5C15C", "#2A2148", "#7BE0A3"),
                  (538, 100, 36, "#B9AEDB", "#3B2F63", "#FFE9A0")],
           extra=rays(470, 150, "#FFE9A0") + ribbon())
