#!/usr/bin/env python3
"""Cuts the five pictures of the ranking's daily treasure (content/RankingTreasure/*.svg) into one rig,
content/Art/Equip/treasure.svg, with a skin for each tier.

Each picture's shapes go to the part they belong to: the lid (with its rim, crown and the upper half of the straps), the
body (with its foot band and the lower half of the straps), the lock, the wings, the glow behind and the twinkles in
front. Clips move the bare joints "figure", "body" and "lid", whatever the skin. At rest the rig draws exactly its
tier's picture, so the still picture can give way to it when the chest opens.
The parts that only the opening shows (the dark mouth and the light that pours out of it) belong to no skin and start
hidden, so that a rig that wears no skin draws nothing."""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "content"
PICTURES = ROOT / "RankingTreasure"
OUT = ROOT / "Art" / "Equip" / "treasure.svg"
SVG = "{http://www.w3.org/2000/svg}"
# Skin names by tier, highest first, and the picture that each one cuts.
TIERS = [("Platinum", "platinum"), ("Gold", "gold"), ("Silver", "silver"), ("Bronze", "bronze"), ("Wood", "wood")]
# Where the lid meets the body, in the pictures' own units (they draw at twice that).
SEAM = 52

# The part of each shape, told by the start of its outline.
SHAPES = [
    ("M15 52H81", "body"), ("M17 80h62", "body"),
    ("M13 52V42", "lid"), ("M14 48h68", "lid"), ("M36 25L33 10", "lid"),
    ("M25 21h3", "strap"), ("M68 21h3", "strap"),
    ("M40 45H56", "lock"), ("M48 39", "lock"), ("M41 54a7", "lock"),
    ("M16 62Q0 54", "wings"),
]


def prefixed(text, prefix):
    text = re.sub(r'id="([\w-]+)"', rf'id="{prefix}_\1"', text)
    text = re.sub(r"url\(#([\w-]+)\)", rf"url(#{prefix}_\1)", text)
    return re.sub(r'href="#([\w-]+)"', rf'href="#{prefix}_\1"', text)


def xml(element):
    return ET.tostring(element, encoding="unicode").replace("ns0:", "").replace(":ns0", "")


def part_of_path(path, shapes):
    """The part of a path drawn for itself: the glow, a twinkle, or the lock's keyhole and gleam."""
    fill, d = path.get("fill", ""), path.get("d", "")
    if fill.startswith("url("):
        return "glow"
    if fill == "#FFFFFF" and not d.startswith("M45.5 48"):
        return "twinkle"
    return "lock"


def shape_of(unit):
    for element in unit.iter():
        href = element.get("href")
        if href:
            return href[1:]
    return None


def cut(tier, name):
    """The units of one picture by part: each a shape's fill and outline, or a lone path."""
    text = prefixed((PICTURES / f"{name}.svg").read_text(), tier.lower())
    ET.register_namespace("", "http://www.w3.org/2000/svg")
    svg = ET.fromstring(text)
    defs = "".join(xml(child) for child in svg.find(f"{SVG}defs"))
    shapes = {el.get("id"): el.get("d") for el in svg.find(f"{SVG}defs") if el.tag == f"{SVG}path"}
    drawing = svg.find(f"{SVG}g")
    parts = {}
    children = list(drawing)
    i = 0
    while i < len(children):
        child = children[i]
        if child.tag == f"{SVG}path":
            unit, part = [child], part_of_path(child, shapes)
        else:
            unit = [child]
            # A fill is followed by its outline.
            if child.get("clip-path") and i + 1 < len(children) and children[i + 1].tag == f"{SVG}use":
                unit.append(children[i + 1])
                i += 1
            d = shapes[shape_of(child)]
            part = next(p for start, p in SHAPES if d.startswith(start))
        parts.setdefault(part, []).append("".join(xml(e) for e in unit))
        i += 1
    return defs, parts


def main():
    defs = []
    groups = {}
    for tier, name in TIERS:
        tier_defs, parts = cut(tier, name)
        defs.append(tier_defs)
        straps = "".join(parts.get("strap", []))
        upper = f'<g clip-path="url(#above_seam)">{straps}</g>' if straps else ""
        lower = f'<g clip-path="url(#below_seam)">{straps}</g>' if straps else ""
        groups[tier] = {
            "glow": "".join(parts.get("glow", [])),
            "wings": "".join(parts.get("wings", [])),
            "body": "".join(parts.get("body", [])[:1]) + lower + "".join(parts.get("body", [])[1:]),
            "lid": "".join(parts.get("lid", [])) + upper,
            "lock": "".join(parts.get("lock", [])),
            "twinkle": "".join(parts.get("twinkle", [])),
        }

    def skinned(part, parent, joint, extra=""):
        lines = []
        for tier, _ in TIERS:
            body = groups[tier][part]
            if not body:
                continue
            lines.append(f'  <g id="{part}_{tier.lower()}" data-parent="{parent}" data-joint="{joint}" '
                         f'data-skin="{tier}"{extra}><g transform="scale(2)">{body}</g></g>')
        return "\n".join(lines)

    rays = "".join(
        f'<path d="M{96 + dx} 104L{96 + 1.6 * dx - 14} 8H{96 + 1.6 * dx + 14}Z" fill="url(#light_fill)"/>'
        for dx in (-44, -22, 0, 22, 44))
    out = f'''<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 192 192" data-origin="96 96">
  <!-- Written by tools/art/treasure_rig.py from the pictures of RankingTreasure/. -->
  <defs>
    <clipPath id="above_seam"><rect x="0" y="0" width="96" height="{SEAM}"/></clipPath>
    <clipPath id="below_seam"><rect x="0" y="{SEAM}" width="96" height="{96 - SEAM}"/></clipPath>
    <linearGradient id="light_fill" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#FFE9A0" stop-opacity="0.9"/><stop offset="1" stop-color="#FFE9A0" stop-opacity="0"/></linearGradient>
    <radialGradient id="mouth_glow" cx="0.5" cy="0.6" r="0.6"><stop offset="0" stop-color="#FFF6E5"/><stop offset="0.6" stop-color="#F5C15C"/><stop offset="1" stop-color="#C07A2C"/></radialGradient>
    {"".join(defs)}
  </defs>
  <g id="figure" data-joint="96 170"/>
  <g id="body" data-parent="figure" data-joint="96 170"/>
  <g id="lid" data-parent="body" data-joint="166 104"/>
{skinned("glow", "figure", "96 100")}
{skinned("wings", "body", "96 120")}
{skinned("body", "body", "96 170")}
  <g id="mouth" data-parent="body" data-joint="96 104" data-hidden="true" stroke="#1B1430" stroke-linejoin="round"><path d="M30 106L38 82H154L162 106Z" fill="#2A2148" stroke-width="4"/><path d="M44 106Q58 88 80 92Q96 82 112 92Q134 88 148 106Z" fill="url(#mouth_glow)" stroke-width="3"/></g>
  <g id="light" data-parent="body" data-joint="96 104" data-blend="add" data-hidden="true">{rays}</g>
{skinned("lid", "lid", "166 104")}
{skinned("lock", "body", "96 108")}
{skinned("twinkle", "figure", "96 40")}
</svg>
'''
    OUT.write_text(out)


if __name__ == "__main__":
    main()
