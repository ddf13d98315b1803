"""The road from Lanternfield to the Lantern Room: its maps, their areas, and what is met and found there."""
from typing import NamedTuple

import creatures
import curves
import items
import partners
import story
from weapons import weapon_id
from world import NONE, columns


class Map(NamedTuple):
    place: str
    tab: str
    areas: range
    kills: int  # in each ordinary area
    music: str
    kinds: list  # in the order in which they are met

    @property
    def ore(self):
        return items.ore_at(curves.area_level(self.areas[len(self.areas) // 2]))


class BossFight(NamedTuple):
    boss: str
    category: str
    weapon: tuple = None  # element and stage of the weapon that the first victory gives
    joins: str = None  # the partner whose cards it gives
    again: bool = False


MAPS = dict(enumerate([
    Map("meadow", "normal", range(1, 11), 8, "bgm_battle",
        ["dewdrop", "thistlehog", "bramblehare", "dewdrop_fire", "thistlehog_holy"]),
    Map("forest", "normal", range(11, 20), 11, "bgm_battle_2",
        ["capling", "bramblehare", "duskmoth", "thistlehog_fire", "duskmoth_wind", "bramblehare_dark", "capling_dark"]),
    Map("marsh", "normal", range(20, 29), 13, "bgm_battle",
        ["reedfrog", "reedfrog_wind", "duskmoth_holy", "snailkeep", "dewdrop_dark", "dewdrop_ice", "snailkeep_dark"]),
    Map("ember", "hard", range(29, 38), 14, "bgm_battle_2",
        ["cinderpup", "wickling", "cairn_wind", "cinderpup_dark", "reedfrog_fire", "cairn", "cairn_fire"]),
    Map("frost", "hard", range(38, 47), 14, "bgm_battle",
        ["frostowl", "frostowl_holy", "bramblehare_ice", "frostowl_dark", "cinderpup_ice", "cairn_wind", "capling_ice"]),
    Map("ruins", "hard", range(47, 56), 15, "bgm_battle_2",
        ["inkbat", "cairn", "snailkeep_holy", "wickling_ice", "duskmoth", "inkbat_fire"]),
    Map("tower", "nightmare", range(56, 61), 16, "bgm_battle",
        ["wickling", "inkbat", "wickling_holy", "frostowl_dark", "inkbat_holy"]),
    Map("towertop", "nightmare", range(61, 64), 16, "bgm_battle_2", ["duskmoth_holy", "wickling_holy", "inkbat_fire"]),
], 1))
MAP_ID = {entry.place: mapid for mapid, entry in MAPS.items()}

# The tutorials rely on the first weapon and the first cards coming from areas 5 and 10, on area 15 being an ordinary
# one, and on area 55 sending the player home.
BOSS_FIGHTS = {
    5: BossFight("dewking", "boss", ("fire", 0)),
    10: BossFight("thornboar", "boss_op", ("wind", 0), "verindra"),
    19: BossFight("mothmaid", "boss_changearea", ("dark", 0), "quillet"),
    24: BossFight("oldshell", "boss", ("holy", 0), "darro"),
    28: BossFight("duskqueen", "boss_bgm", ("ice", 1), "maren"),
    33: BossFight("bastion", "boss"),
    37: BossFight("forgeram", "boss_bgm", ("fire", 2), "brannoch"),
    42: BossFight("thornboar", "boss", again=True),
    46: BossFight("mantis", "boss_bgm", ("wind", 2), "tarvick"),
    51: BossFight("mothmaid", "boss", again=True),
    55: BossFight("bellwarden", "boss_home", ("dark", 2), "elvane"),
    60: BossFight("bastion", "boss_changearea", again=True),
    63: BossFight("vireen", "boss_towertop", ("holy", 3)),
}
BOSS_MUSIC = {"boss_bgm": "bgm_boss", "boss_towertop": "bgm_final"}

# Each treasure bearer has one short area to itself, and turns up now and then from there on.
TREASURE_AREAS = {13: "geode", 22: "magpie"}
TREASURE_KILLS = 3
COMMON_WEIGHT, TREASURE_WEIGHT = 10, 1
KINDS_AT_A_TIME = 4


def _cards_found_in(place):
    return [partner.card for name, partner in partners.PARTNERS.items() if partner.home == place and name != "vireen"]


def _creature_drops(world, entry, kind):
    ore, element = entry.ore, creatures.element_of(kind)
    if kind == "geode":
        return [world.drop("item", ore, 2), world.one_of(items.SHARD.values())]
    if kind == "magpie":
        return [world.drop("item", items.WISH_TOKEN), world.drop("item", items.STAR_ORE, percent=25)]
    drops = [world.drop("item", ore, percent=14)]
    if entry.place != "meadow":
        drops.append(world.drop("item", items.SHARD[element], percent=9))
        drops.append(world.drop("weapon", weapon_id(element, 0 if entry.tab == "normal" else 1), percent=1.2))
    return drops + [world.drop("card", card, percent=12) for card in _cards_found_in(entry.place)]


def _add_boss(world, area, fight):
    level = curves.area_level(area)
    drops = [world.drop("item", items.ore_at(level), 3)]
    first = [world.drop("weapon", weapon_id(*fight.weapon))] if fight.weapon else []
    if fight.joins:
        first.append(world.drop("card", partners.CARD[fight.joins], partners.SUMMON_CARDS))
    if items.ore_at(level) == items.GOLD:
        first.append(world.drop("item", items.STAR_ORE))
    if fight.boss == "vireen":
        drops.append(world.drop("card", partners.CARD["vireen"], 4))
    title = world.text("boss_again", f"boss_{fight.boss}_again", name=f"boss_{fight.boss}") if fight.again else None
    mob = 1000 + area
    creatures.add_boss(world, mob, fight.boss, drops, first, title, hp=1.2 if fight.again else 1)
    return mob


def _add_areas(world, mapid, entry):
    treasure = {kind: area for area, kind in TREASURE_AREAS.items() if area <= entry.areas[-1]}
    mob_of = {kind: 100 * mapid + index for index, kind in enumerate([*entry.kinds, *treasure], 1)}
    for kind, mob in mob_of.items():
        creatures.add_creature(world, mob, kind, _creature_drops(world, entry, kind))

    for step, area in enumerate(entry.areas, 1):
        level, fight = curves.area_level(area), BOSS_FIGHTS.get(area)
        category, levels = "minion", (max(1, level - 1), level)
        if fight:
            category, levels, kills, mobs = fight.category, (level, level), 1, {_add_boss(world, area, fight): 1}
        elif area in TREASURE_AREAS:
            kills, mobs = TREASURE_KILLS, {mob_of[TREASURE_AREAS[area]]: 1}
        else:
            kills = min(entry.kills, area + 2)
            met = entry.kinds[:step if area < 10 else step + 1][-KINDS_AT_A_TIME:]
            mobs = {mob_of[kind]: COMMON_WEIGHT for kind in met}
            mobs.update({mob_of[kind]: TREASURE_WEIGHT for kind, first in treasure.items() if first < area})
        # Only the last fight stands on the tower's top, which does not scroll.
        place = "tower" if entry.place == "towertop" and not fight else entry.place
        creatures.add_area(world, area, mapid, world.text(entry.place),
                           world.text("area", f"area_{area}", place=entry.place, step=step), category, levels, kills,
                           mobs, place, BOSS_MUSIC.get(category, entry.music),
                           story.scene_at("before", area), story.scene_at("after", area))


def build(world):
    for mapid, entry in MAPS.items():
        _add_areas(world, mapid, entry)
        first, last = curves.area_level(entry.areas[0]), curves.area_level(entry.areas[-1])
        shards = [] if mapid == 1 else dict.fromkeys(items.SHARD[creatures.element_of(kind)] for kind in entry.kinds)
        finds = [*_cards_found_in(entry.place), entry.ore, *shards]
        world.add("map", mapid=mapid, name=world.text(entry.place), levelMin=first, levelMax=last, tab=entry.tab,
                  reqMapId=mapid - 1 or NONE, areaid=entry.areas[0], banner=entry.place, clearChangeBg="0",
                  **columns(("itemid{}",), [(item,) for item in finds[:5]], slots=5))
