#!/usr/bin/env python3
"""Plays the generated tables from the first area to the ending with the game's formulas, and reports the pace.

    simulate.py [--areas]

It is a model, not the game: animations and menus are flat delays, runes and realms are left out, and of the god
realms only the tutorial's is entered. A real player is therefore a little stronger than the ones here.
"""
import json
import random
import statistics
import sys
from collections import Counter
from dataclasses import dataclass, replace

import duel
from world import TABLE_FOLDER

RUNS = 8
SLOTS = 5
KILLS_BETWEEN_TRIES = 8
GOD_REALM_TUTORIAL_AREA = 15
FAIRY_PERIOD = 290
HOPELESS_SECONDS = 30 * 60

# Seconds
BETWEEN_MOBS, BETWEEN_AREAS, BETWEEN_MAPS, DEFEAT = 2.0, 2.5, 30, 12
PER_LINE, PER_MENU, PER_LEVEL = 4, 4, 2.2


@dataclass(frozen=True)
class Habits:
    name: str
    taps: float = 4  # a second
    uses_skills: bool = True
    skills_on_mobs: bool = True  # or else only on bosses
    knows_bosses: bool = True
    tends_weapons: bool = True  # or else keeps the first five at level 1
    weapon_levels: int = 0  # if not 0, the levels a weapon gets at each visit at most, before the rest goes to her


PLAYERS = [Habits("taps"), Habits("holds the finger down", taps=11), Habits("neglects weapons", tends_weapons=False),
           Habits("holds the finger down, keeps skills for bosses and gives each weapon three levels a visit",
                  taps=11, skills_on_mobs=False, weapon_levels=3)]


def _number(cell):
    try:
        return float(cell)
    except ValueError:
        return cell


def load(table):
    rows = json.loads((TABLE_FOLDER / f"{table}.json").read_text(encoding="utf-8"))
    return {int(key): {column: _number(cell) for column, cell in row.items()} for key, row in rows.items()}


AREAS, MOBS, MOB_STATS, LEVELS, WEAPONS, WEAPON_STATS, PARTNERS, RANKS = map(load, [
    "area", "mob", "mob_stats", "character", "weapon", "weapon_stat", "partner", "partner_rankup"])
GROUPS, DROPS, LINES, SKILLS = (list(load(table).values()) for table in ["mob_group", "dropgroup", "dialog", "skill"])


@dataclass
class Weapon:
    row: dict
    level: int = 1

    def atk(self, levels_on=0):
        return int(self.row["atkMod"] * (WEAPON_STATS[self.level + levels_on]["atk"] + self.row["bonusAtk"]))


class Run:
    def __init__(self, habits, seed):
        self.habits, self.random = habits, random.Random(seed)
        self.seconds = self.sp = self.tp = self.longest_wall = 0
        self.level = 1
        self.weapons, self.items, self.ranks, self.met = [], Counter(), Counter(), set()
        self.ready_at = {}
        self.next_fairy = FAIRY_PERIOD
        self.mob_seconds, self.log = [], []

    def equipped(self):
        if not self.habits.tends_weapons:
            return self.weapons[:SLOTS]
        return sorted(self.weapons, key=lambda weapon: -weapon.atk() - 8 * weapon.row["limitLv"])[:SLOTS]

    def _bonus(self, *kinds):
        rows = [(weapon.row, 0) for weapon in self.equipped()] + [(PARTNERS[c], rank) for c, rank in self.ranks.items()]
        return sum(row[f"skill{n}value"] for row, rank in rows for n in (1, 2)
                   if row[f"skill{n}type"] in kinds and rank >= row.get(f"skill{n}getrank", 0))

    def heroine(self, mob, is_boss):
        """Her numbers against that mob. Only for a boss does anyone bother to change the first weapon."""
        def factor(element):
            name = element.title()
            return (duel.element_factor(element, mob["element"]) * (1 + self._bonus(f"Wpn{name}AtkElement")) *
                    (1 + self._bonus(f"Wpn{name}AtkMight")) * (1 + self._bonus(f"Partner{name}Atk")))

        elements = [weapon.row["element"] for weapon in self.equipped()] or ["none"]
        element = max(elements, key=factor) if is_boss else elements[0]
        atk = LEVELS[self.level]["atk"] + sum(weapon.atk() for weapon in self.equipped())
        partner_atk = sum(RANKS[rank][f"atk_star{PARTNERS[card]['star']:g}"] * PARTNERS[card]["atkmod"]
                          for card, rank in self.ranks.items())
        return duel.Heroine(
            damage=atk * factor(element), crit=(5 + self._bonus("Cri1", "PartnerCri")) / 100,
            hp=LEVELS[self.level]["hp"] * (1 + self._bonus("HP", "PartnerHP")), partner_damage=partner_atk,
            skills={int(row["skillid"]): row for row in SKILLS if row["slot"] == -1 and row["unlocklv"] <= self.level})

    def duel(self, area, habits):
        group = [row for row in GROUPS if row["mobgroup"] == area["mobgroup"]]
        mob = MOBS[self.random.choices(group, [row["weight"] for row in group])[0]["mobid"]]
        stats = MOB_STATS[self.random.randint(int(area["minLv"]), int(area["maxLv"]))]
        waits = {skill: ready - self.seconds for skill, ready in self.ready_at.items()}
        return duel.Duel(self.heroine(mob, mob["aspd"] > 0), mob, stats, habits, self.tp, waits, self.random).play()

    def fight(self, area):
        fight = self.duel(area, self.habits)
        self.tp, self.ready_at = fight.tp, {skill: self.seconds + ready for skill, ready in fight.ready_at.items()}
        self.seconds += fight.time + (BETWEEN_MOBS if fight.is_won else DEFEAT)
        if fight.is_won:
            self._collect(fight.mob, fight.stats)
        return fight

    def _collect(self, mob, stats):
        self.sp += stats["sp"] * mob["spMod"] * (1 + self._bonus("PartnerSP"))
        if self.seconds > self.next_fairy:
            self.next_fairy += FAIRY_PERIOD
            self.sp += max(100, 10 * self.level**2)
        groups = str(mob["dropGroupId" if mob["mobid"] in self.met else "dropGroupIdFirst"]).split(";")
        self.met.add(mob["mobid"])
        for group in groups:
            row = self.random.choice([row for row in DROPS if row["dropGroupId"] == float(group)])
            if row["category"] != "weight" and self.random.uniform(0, 10000) > row["value"]:
                continue
            if row["type"] == "weapon":
                self.weapons.append(Weapon(WEAPONS[row["itemId"]]))
            else:
                self.items[row["itemId"]] += row["count"]

    def _evolve(self, weapon):
        needs = Counter({weapon.row[f"limitItemId{n}"]: weapon.row[f"count{n}"] for n in (1, 2, 3)})
        if weapon.level == weapon.row["maxlevel"] and weapon.row["limitWeaponId"] > 0 and not needs - self.items:
            self.items -= needs
            weapon.row = WEAPONS[weapon.row["limitWeaponId"]]
            self.seconds += PER_MENU

    def _best_buy(self):
        """The price and the weapon (None for Ilyra herself) that add most attack for their SP; her HP counts double."""
        now, then = LEVELS[self.level], LEVELS.get(self.level + 1)
        offers = [(2 * (then["atk"] - now["atk"]), now["lvupsp"], None)] if then else []
        for weapon in self.equipped() if self.habits.tends_weapons else []:
            self._evolve(weapon)
            if weapon.level < weapon.row["maxlevel"]:
                offers.append((weapon.atk(1) - weapon.atk(), WEAPON_STATS[weapon.level]["sp"], weapon))
        return max(offers, key=lambda offer: offer[0] / offer[1], default=(0, float("inf"), None))[1:]

    def spend(self):
        for card, partner in PARTNERS.items():
            while 0 < (need := RANKS[self.ranks[card]][f"card_star{partner['star']:g}"]) <= self.items[card]:
                self.items[card] -= need
                self.ranks[card] += 1
                self.seconds += PER_MENU
        visited = set()
        if self.habits.weapon_levels:
            for weapon in self.equipped():
                self._evolve(weapon)
                for _ in range(self.habits.weapon_levels):
                    price = WEAPON_STATS[weapon.level]["sp"]
                    if weapon.level >= weapon.row["maxlevel"] or price > self.sp:
                        break
                    self.sp -= price
                    weapon.level += 1
                    self.seconds += PER_LEVEL
                    visited.add(id(weapon))
            while LEVELS.get(self.level + 1) and LEVELS[self.level]["lvupsp"] <= self.sp:
                self.sp -= LEVELS[self.level]["lvupsp"]
                self.level += 1
                self.seconds += PER_LEVEL
            self.seconds += PER_MENU * (len(visited) + 1)
            return
        while (buy := self._best_buy())[0] <= self.sp:
            price, weapon = buy
            self.sp -= price
            (weapon or self).level += 1
            self.seconds += PER_LEVEL
            visited.add(id(weapon))
        self.seconds += PER_MENU * len(visited)

    def _farm(self, area, kills):
        times = []
        while len(times) < kills:
            fight = self.fight(area)
            times += [fight.time] * fight.is_won
        self.spend()
        return times

    def _beat_boss(self, area):
        careless = [self.duel(area, replace(self.habits, **change)).is_won
                    for change in ({"knows_bosses": False}, {"uses_skills": False})]
        start = self.seconds
        while not (fight := self.fight(area)).is_won and self.seconds - start < HOPELESS_SECONDS:
            self._farm(AREAS[area["areaid"] - 1], KILLS_BETWEEN_TRIES)
        wall = max(0, self.seconds - start - fight.time - BETWEEN_MOBS)
        self.longest_wall = max(self.longest_wall, wall)
        self.spend()
        return {"fight": fight.time, "hp left": fight.hp / fight.heroine.hp, "wall": wall,
                "wins ignoring it": careless[0], "wins without skills": careless[1]}

    def play(self):
        number = 1
        while area := AREAS.get(number):
            entry = {"level": self.level, "mob level": area["maxLv"]}
            if area["category"] == "minion":
                times = self._farm(area, area["wave"])
                self.mob_seconds += times
                entry["fight"] = statistics.mean(times)
            else:
                entry.update(self._beat_boss(area))
            if number == GOD_REALM_TUTORIAL_AREA:
                self.seconds += 2 * BETWEEN_MAPS
                entry["first god realm won"] = self.fight(AREAS[load("godRealm")[1]["areaid"]]).is_won
            scenes = (area["dialog_category_before"], area["dialog_category_after"])
            self.seconds += PER_LINE * sum(row["category"] in scenes and row["english_value1"] != 0 for row in LINES)
            self.seconds += BETWEEN_AREAS if area["category"] in ("minion", "boss") else BETWEEN_MAPS
            self.log.append({"minute": self.seconds / 60, **entry})
            number += 1
        return self


def report(habits, every_area):
    runs = [Run(habits, seed).play() for seed in range(RUNS)]

    def mean(measure):
        return statistics.mean(map(measure, runs))

    print(f"A player who {habits.name}: {mean(lambda run: run.seconds) / 60:.0f} min, "
          f"level {mean(lambda run: run.level):.0f}, {mean(lambda run: len(run.weapons)):.0f} weapons, "
          f"{mean(lambda run: statistics.mean(run.mob_seconds)):.1f} s a mob, "
          f"longest wall {max(run.longest_wall for run in runs) / 60:.1f} min")
    for index, entry in enumerate(runs[0].log):
        if every_area or "wall" in entry:
            figures = (f"{key} {round(mean(lambda run: run.log[index][key]), 2):.3g}" for key in entry)
            print(f"  area {index + 1}:", ", ".join(figures))


if __name__ == "__main__":
    for player in PLAYERS:
        report(player, "--areas" in sys.argv)
