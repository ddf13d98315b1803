#!/usr/bin/env python3
"""Writes the campaign's tables into content/Table, and their texts into the localization table."""
import campaign
import creatures
import heroine
import home
import items
import market
import partners
import realms
import story
import trials
import weapons
from world import World

# The game knows these tables but takes nothing from them.
EMPTY_TABLES = ["quest", "level", "story"]


def main():
    world = World()
    for topic in (heroine, items, weapons, partners, creatures, campaign, realms, trials, market, home, story):
        topic.build(world)
    world.tables.update({name: [] for name in EMPTY_TABLES})
    world.write()


if __name__ == "__main__":
    main()
