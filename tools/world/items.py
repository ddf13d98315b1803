"""Currencies, materials and tokens. Cards are added with their partners."""
from world import ELEMENTS

SP, VIOLET = 1, 2
COPPER, SILVER, GOLD, STAR_ORE, DUST = 101, 102, 103, 104, 105
SHARD = {element: 111 + index for index, element in enumerate(ELEMENTS)}
POUCH = 120
WISH_TOKEN, GOD_TOKEN, TRIAL_TOKEN = 200, 201, 202  # the game adds one of item 200 to every chest draw

# id, icon (which also names the texts), stars, category
PLAIN_ITEMS = [
    (SP, "sp", 1, "sp"),
    (VIOLET, "crystal", 4, "violet"),
    (COPPER, "ore_copper", 1, "mine"),
    (SILVER, "ore_silver", 2, "mine"),
    (GOLD, "ore_gold", 3, "mine"),
    (STAR_ORE, "ore_star", 5, "mine"),
    (DUST, "weapon_dust", 1, "mine"),
    (WISH_TOKEN, "token_realm", 3, "token"),
    (GOD_TOKEN, "token_god", 4, "token"),
    (TRIAL_TOKEN, "token_trial", 4, "token"),
]


def ore_at(level):
    """The ore that a weapon wants for its next evolution when Ilyra is about this level."""
    return COPPER if level < 17 else SILVER if level < 31 else GOLD


def build(world):
    def add(item, icon, star, category, value=0):
        world.add("item", id=item, name=world.text(f"item_{icon}"), star=star, category=category, icon=icon,
                  value=value, des=world.text(f"item_{icon}_des"))

    for row in PLAIN_ITEMS:
        add(*row)
    add(POUCH, "shard_pouch", 3, "random", world.one_of(SHARD.values()))
    for element, item in SHARD.items():
        world.add("item", id=item, name=world.text("item_shard", f"item_shard_{element}", element=element), star=3,
                  category="mine", icon=f"shard_{element}", value=0,
                  des=world.text("item_shard_des", f"item_shard_{element}_des", element=element))
