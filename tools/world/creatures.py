"""What fights Ilyra, and how one of them becomes a row of the mob table."""
from typing import NamedTuple

import curves
from world import NONE


class Creature(NamedTuple):
    element: str
    hp: float = 1.0
    taps: float = 1.0  # the share of a tap's damage that it takes
    skills: float = 1.0  # and of a skill's
    sp: float = 1.0


class Boss(NamedTuple):
    element: str
    hp: float
    atk: float
    seconds: float  # between attacks


CREATURES = {
    "dewdrop": Creature("wind", hp=0.9),
    "thistlehog": Creature("wind", hp=1.1, sp=1.1),
    "bramblehare": Creature("wind"),
    "capling": Creature("fire"),
    "duskmoth": Creature("dark", hp=0.9, skills=0.8),
    "reedfrog": Creature("ice", hp=0.9),
    "snailkeep": Creature("ice", taps=0.7, skills=1.2, sp=1.2),
    "wickling": Creature("fire", hp=0.9),
    "cinderpup": Creature("fire"),
    "frostowl": Creature("ice"),
    "cairn": Creature("holy", hp=1.2, taps=0.8, sp=1.4),
    "inkbat": Creature("dark", hp=0.9),
    "geode": Creature("holy", sp=1.5),
    "magpie": Creature("wind", hp=2.0, sp=4.0),
}

BOSSES = {
    "dewking": Boss("wind", hp=5, atk=0.9, seconds=3.0),
    "thornboar": Boss("wind", hp=8.5, atk=1.0, seconds=3.0),
    "mothmaid": Boss("dark", hp=9, atk=1.1, seconds=2.5),
    "oldshell": Boss("ice", hp=10, atk=1.3, seconds=3.0),
    "duskqueen": Boss("ice", hp=13, atk=1.3, seconds=2.5),
    "bastion": Boss("fire", hp=12, atk=1.3, seconds=2.5),
    "forgeram": Boss("fire", hp=11, atk=1.8, seconds=2.2),
    "mantis": Boss("ice", hp=11, atk=1.4, seconds=2.5),
    "bellwarden": Boss("holy", hp=9, atk=1.5, seconds=2.5),
    "vireen": Boss("holy", hp=15, atk=1.05, seconds=3.0),
}
BOSS_SP = 8


def build(world):
    for level in range(1, curves.MAX_MOB_LEVEL + 1):
        world.add("mob_stats", level=level, hp=curves.mob_hp(level), exp=0, sp=curves.mob_sp(level),
                  sp_num=min(3 + level // 10, 6), atk=curves.mob_atk(level))


def element_of(kind):
    """`kind` is a creature's name, or name_element for a recolour."""
    name, _, recolour = kind.partition("_")
    return recolour or CREATURES[name].element


def add_creature(world, mob, kind, drops):
    name, _, recolour = kind.partition("_")
    creature = CREATURES[name]
    title = world.text(f"mob_of_{recolour}" if recolour else f"mob_{name}", f"mob_{kind}", name=f"mob_{name}")
    world.add("mob", mobid=mob, mobname=title, model=f"mob_{kind}", dropGroupId=drops, dropGroupIdFirst=drops,
              hpMod=creature.hp, atkMod=0, defMod=creature.taps, sdefMod=creature.skills, spMod=creature.sp,
              spNumMod=2 if creature.sp > 1.4 else 1, aspd=NONE, element=element_of(kind),
              hpbar="medium" if creature.sp > 1.4 else "small", hpbarNum=1)


def add_boss(world, mob, name, drops, first_drops=(), title=None, hp=1.0, sp=BOSS_SP):
    """Adds a boss whose first defeat gives `first_drops` besides `drops`."""
    boss = BOSSES[name]
    world.add("mob", mobid=mob, mobname=title or world.text(f"boss_{name}"), model=f"boss_{name}", dropGroupId=drops,
              dropGroupIdFirst=[*first_drops, *drops], hpMod=boss.hp * hp, atkMod=boss.atk, defMod=1, sdefMod=1,
              spMod=sp, spNumMod=4, aspd=boss.seconds, element=boss.element, hpbar="large",
              hpbarNum=max(1, round(boss.hp * hp / 4)))


def add_area(world, area, mapid, mapname, name, category, levels, kills, mobs, place, music, before="0", after="0"):
    """Adds an area and its own mob group; `mobs` maps mob ids to their weights."""
    world.add("area", areaid=area, mapid=mapid, mapname=mapname, category=category, areaname=name, minLv=levels[0],
              maxLv=levels[1], wave=kills, mobgroup=area, dialog_category_before=before, dialog_category_after=after,
              background=f"bg_{place}", bgmName=music)
    for mob, weight in mobs.items():
        world.append("mob_group", mobgroup=area, mobid=mob, weight=weight)
