"""Ilyra's levels, her four skills and their runes."""
from typing import NamedTuple

import curves


class Rune(NamedTuple):
    effect: str
    element: str
    level: int
    value: float = 0
    changes: dict = {}  # the columns in which the skill differs while it carries this rune


class Skill(NamedTuple):
    anim: str
    level: int
    power: float
    cost: int
    cd: float
    runes: list


# The pop-up of the first skill starts the skill tutorial, and that of its first rune the rune tutorial.
SKILLS = [
    Skill("anim_skill_01", level=3, power=7, cost=6, cd=4, runes=[
        Rune("add_damage_add_cooldown", "fire", 8, changes={"power": 12, "cd": 5}),
        Rune("add_cri_damage", "dark", 17, 1.5),
        Rune("dodge_add_damage", "wind", 26, 1),
        Rune("skill02_chain_skill01", "water", 35)]),
    Skill("anim_skill_02", level=11, power=18, cost=10, cd=12, runes=[
        Rune("notp_add_cooldown", "water", 15, changes={"cost": 0, "cd": 14}),
        Rune("sustain_atk", "fire", 24, 0.12),
        Rune("cri_cooldown_skill4", "holy", 31, 1.5),
        Rune("skill01_chain_skill02", "wind", 38)]),
    Skill("anim_fairy_skill", level=13, power=0.2, cost=5, cd=30, runes=[
        Rune("fairy_def", "water", 19, 0.3),
        Rune("fairy_full_mp", "wind", 28, 2),
        Rune("fairy_cri", "fire", 33, 30),
        Rune("fairy_attack", "holy", 42, changes={"power": 0.35})]),
    Skill("anim_skill_04", level=22, power=60, cost=20, cd=35, runes=[
        Rune("defense", "holy", 29, 0.6),
        Rune("sub_atkpen", "wind", 36, 1),
        Rune("max_mp", "water", 40, 1),
        Rune("cri_sub_cooldown_time", "dark", 44, 0.5)]),
]


def build(world):
    for level in range(1, curves.MAX_LEVEL + 1):
        world.add("character", id=level, characterid="Ilyra", name="Ilyra", level=level,
                  atk=curves.heroine_atk(level), hp=curves.heroine_hp(level),
                  lvupsp=curves.level_cost(level) if level < curves.MAX_LEVEL else 0,
                  matk=0, cri=0, crid=0, CastSpd=0, mpreg=0, mp=0, aspd=0)
    for index, skill in enumerate(SKILLS):
        for slot, rune in enumerate([Rune("none", "none", skill.level), *skill.runes], -1):
            _add_skill_row(world, index, skill, slot, rune)


def _add_skill_row(world, index, skill, slot, rune):
    numbers = {"power": skill.power, "cost": skill.cost, "cd": skill.cd, **rune.changes}
    figures = {**numbers, "power": numbers["power"] * 100, "value": rune.value, "percent": rune.value * 100}
    world.append("skill", character="Ilyra", skillid=index, skillname=world.text(f"skill_{index}"),
                 skill_des=world.text(f"skill_{index}_des", f"skill_{index}_des_{slot + 1}", **figures),
                 skill_icon=f"skill_{index}", anim=skill.anim, **numbers, gcd=0,
                 rune_type=rune.element, rune_value=rune.value, rune_name=world.text(f"rune_{rune.effect}"),
                 rune_effect_type=rune.effect, rune_des=world.text(f"rune_{rune.effect}_des", **figures),
                 unlocklv=rune.level, slot=slot, bufficon="-1")
