"""Five lines of four weapons, each evolving into the next."""
import curves
import items
from world import ELEMENTS, NONE, columns

LEVELS_PER_STAGE = 10
ATK_BY_STAR = {1: 1.0, 2: 1.15, 3: 1.3, 4: 1.5, 5: 1.75}

# The names, the stars, and the plainest weapon's second skill: a kind that only tells a rule of the game.
LINES = {
    "fire": (["ember_knife", "hearth_sabre", "cinder_brand", "sunset_edge"], [1, 2, 3, 5], "hit_tp"),
    "ice": (["rime_dirk", "mere_rapier", "glacier_fang", "aurora_blade"], [1, 2, 4, 5], "skill_Hpreg"),
    "wind": (["reed_sword", "thistle_cutter", "gale_feather", "skylark"], [1, 2, 3, 5], "hit_break"),
    "holy": (["candle_blade", "chime_sword", "vesper_cross", "daybreak"], [2, 3, 4, 5], "sp"),
    "dark": (["soot_dagger", "moth_sickle", "inkthorn", "nightfall"], [2, 3, 4, 5], "bag"),
}
FIRST_SKILLS = [("AtkElement", 0.05), ("AtkElement", 0.1), ("AtkMight", 0.15), ("AtkMight", 0.25)]
SECOND_SKILLS = [None, ("HP", 0.04), ("Cri1", 4), ("Double", 0.15)]
STAGES = len(FIRST_SKILLS)


def weapon_id(element, stage):
    return 1000 + 10 * (ELEMENTS.index(element) + 1) + stage


def _materials(element, stage):
    shard = items.SHARD[element]
    return [[(items.COPPER, 5)],
            [(items.SILVER, 6), (shard, 2)],
            [(items.GOLD, 8), (shard, 5), (items.STAR_ORE, 1)],
            []][stage]


def _skill(world, number, element, kind, value):
    is_elemental = kind in ("AtkElement", "AtkMight", "Double")
    member = f"Wpn{element.title()}{kind}" if is_elemental else kind
    percent = value if kind == "Cri1" else value * 100
    return {f"skill{number}name": world.text(f"trait_{kind}", f"trait_{member}", element=element),
            f"skill{number}des": world.text(f"trait_{kind}_des", f"trait_{member}_des_{percent:g}",
                                            element=element, percent=percent),
            f"skill{number}icon": member, f"skill{number}type": member, f"skill{number}value": value}


def build(world):
    for level in range(1, STAGES * LEVELS_PER_STAGE + 1):
        world.add("weapon_stat", level=level, atk=curves.weapon_atk(level), sp=curves.weapon_cost(level))
    for element, (names, stars, lesson) in LINES.items():
        for stage, (name, star) in enumerate(zip(names, stars)):
            scrap = [world.drop("item", items.DUST, 2 * star)]
            if stage:
                scrap.append(world.drop("item", items.SHARD[element], stage))
            world.add("weapon", id=weapon_id(element, stage), limitLv=stage, name=world.text(f"weapon_{name}"),
                      maxlevel=(stage + 1) * LEVELS_PER_STAGE, star=star, category="sword", element=element,
                      atkMod=ATK_BY_STAR[star], spMod=1,
                      **_skill(world, 1, element, *FIRST_SKILLS[stage]),
                      **_skill(world, 2, element, *(SECOND_SKILLS[stage] or (lesson, 0))),
                      icon=name, limitWeaponId=weapon_id(element, stage + 1) if stage + 1 < STAGES else NONE,
                      **columns(("limitItemId{}", "count{}"), _materials(element, stage), empty=(NONE, 0)),
                      undoDropGroupId=scrap, bonusAtk=2 * stage)
