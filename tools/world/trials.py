"""The ranking's daily trials, their rewards, and the flags that players show."""
import creatures
import items
from world import ELEMENTS, NONE, columns

TRIAL_AREAS, TRIAL_MOBS = 3000, 5000
WAVES = 3
LEVELS = [38, 46, 56]  # of ranks 1 to 3; the trials open at level 40
BOSS = {"fire": "forgeram", "ice": "mantis", "wind": "thornboar", "holy": "bellwarden", "dark": "mothmaid"}
WAVE_POINTS, CLEAR_POINTS = 100, 200  # at rank 1; each second costs one point

# Best first: the picture, the day's total score that earns it, and the tokens, Violet and third reward in it.
TREASURES = [("platinum", 6000, 30, 200, (items.STAR_ORE, 2)), ("gold", 4000, 20, 150, (items.STAR_ORE, 1)),
             ("silver", 2000, 12, 100, (items.POUCH, 4)), ("bronze", 1000, 8, 60, (items.POUCH, 2)),
             ("wood", 200, 4, 30, (items.SP, 20000))]

# The first and last place, tokens and Violet.
PLACES = [(1, 1, 30, 300), (2, 10, 20, 200), (11, 20, 15, 150), (21, 50, 10, 100), (51, 999999, 5, 50)]
FLAGS = 12


def _rewards(id_column, *rewards):
    return columns(("type{}", id_column, "count{}"), [("item", *reward) for reward in rewards], empty=("none", NONE, 0))


def build(world):
    for group, element in enumerate(ELEMENTS, 1):
        name, mob = world.text("trial", f"trial_{group}", element=element), TRIAL_MOBS + group
        creatures.add_boss(world, mob, BOSS[element], [world.drop("item", items.SHARD[element], percent=50)], hp=0.5, sp=3)
        for rank, level in enumerate(LEVELS, 1):
            area = TRIAL_AREAS + 100 * group + 10 * rank
            creatures.add_area(world, area, area, name, name, "boss_bgm", (level, level), WAVES, {mob: 1}, "realm",
                               "bgm_boss")
            world.append("platinumTrial", trialGroupId=group, name=name, rank=rank, level=level + 2,
                         wavePoint=WAVE_POINTS * rank, clearPoint=CLEAR_POINTS * rank, areaId=area,
                         banner=f"trial_{group}")

    for icon, point, tokens, violet, extra in TREASURES:
        world.append("platinumTrial_reward", icon=icon, name=world.text(f"treasure_{icon}"), point=point,
                     **_rewards("itemId{}", (items.TRIAL_TOKEN, tokens), (items.VIOLET, violet), extra))
    for tier, (first, last, tokens, violet) in enumerate(PLACES, 1):
        world.append("rankReward", icon=f"RankingIcon{tier}", rankMin=first, rankMax=last,
                     **_rewards("itemid{}", (items.TRIAL_TOKEN, tokens), (items.VIOLET, violet)))

    # Flag "0" is also shown for entries whose flag is unknown.
    for flag in range(FLAGS):
        world.add("flag", id=flag, icon=f"flag_{flag + 1}", visible=True, order=flag)
