"""The exchange, the shop and its two chests."""
import items
import partners
from weapons import weapon_id
from world import ELEMENTS, NONE, columns

# Vireen's cards are not for sale: she joins at the ending and no earlier.
FOR_SALE = {name: partner for name, partner in partners.PARTNERS.items() if name != "vireen"}
CHEST_WEIGHT_BY_STAR = {2: 60, 3: 45, 4: 32, 5: 6}
FEATURED = ["maren", "tarvick", "elvane"]


def _add_exchange(world):
    def offer(tab, kind, thing, count, *costs):
        world.append("exchange", tab=tab, type=kind, itemid=thing, count=count, limit=NONE,
                     **columns(("type{}", "itemid{}", "count{}"), [("item", *cost) for cost in costs],
                               empty=("none", NONE, NONE)))

    offer("platTrial", "item", items.STAR_ORE, 1, (items.TRIAL_TOKEN, 8))
    offer("platTrial", "item", items.GOLD, 5, (items.TRIAL_TOKEN, 4))
    for element in ELEMENTS:
        offer("platTrial", "weapon", weapon_id(element, 3), 1,
              (items.TRIAL_TOKEN, 60), (items.SHARD[element], 5), (items.DUST, 10))

    offer("fairy", "item", items.POUCH, 2, (items.GOD_TOKEN, 2))
    offer("fairy", "item", items.COPPER, 5, (items.GOD_TOKEN, 1))
    offer("fairy", "item", items.SILVER, 5, (items.GOD_TOKEN, 3))
    offer("fairy", "item", items.STAR_ORE, 1, (items.GOD_TOKEN, 10), (items.DUST, 6))
    for element in ELEMENTS:
        offer("fairy", "weapon", weapon_id(element, 1), 1, (items.GOD_TOKEN, 6), (items.SHARD[element], 1))

    for partner in FOR_SALE.values():
        offer("chest", "item", partner.card, partners.SUMMON_CARDS, (items.WISH_TOKEN, 3 * partner.star))


def _add_chests(world):
    for group, (offer, banner) in enumerate([("costViolet", "chest"), ("costViolet_limit", "chest_limit")], 1):
        world.add("shop", id=offer, order=group, visable=True, banner=banner)
        for name, partner in FOR_SALE.items():
            is_prize = name in FEATURED if group == 2 else partner.star == 5
            boost = 2 if group == 2 and is_prize else 1
            world.append("chest", groupId=group, rank=partner.star, protect=is_prize, itemId=partner.card, prefab=name,
                         count=partners.SUMMON_CARDS + 2 * (6 - partner.star),
                         weight=CHEST_WEIGHT_BY_STAR[partner.star] * boost,
                         # Only the limited chest shows its featured partners; the other one shows its five stars.
                         showPreview=is_prize and group == 2)


def build(world):
    _add_exchange(world)
    _add_chests(world)
