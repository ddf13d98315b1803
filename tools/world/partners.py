"""The partners, their cards, their ranks and the rewards for collecting them."""
from typing import NamedTuple

import curves
from world import ELEMENTS, NONE

SECOND_SKILL_RANK = 3


class Partner(NamedTuple):
    card: int
    star: int
    element: str
    atkmod: float
    seconds: float  # between attacks
    home: str  # the place whose creatures carry the cards
    skills: list


PARTNERS = {
    "verindra": Partner(701, 3, "fire", 1.0, 3.0, "forest", [("PartnerFireAtk", 0.1), ("PartnerCri", 5)]),
    "quillet": Partner(703, 2, "wind", 0.9, 2.5, "marsh", [("PartnerWindAtk", 0.1), ("PartnerSkill01CD", 0.15)]),
    "darro": Partner(702, 3, "ice", 1.2, 4.0, "marsh", [("PartnerIceAtk", 0.1), ("PartnerHP", 0.1)]),
    "maren": Partner(707, 4, "wind", 0.9, 2.5, "ember", [("PartnerBP", 5), ("PartnerFairySP", 0.5)]),
    "brannoch": Partner(706, 5, "fire", 1.3, 4.0, "frost", [("PartnerSP", 0.1), ("PartnerSkill02CD", 0.15)]),
    "tarvick": Partner(705, 5, "dark", 1.0, 2.5, "ruins", [("PartnerDarkAtk", 0.15), ("PartnerCardDrop", 0.5)]),
    "elvane": Partner(704, 5, "holy", 1.1, 3.0, "tower", [("PartnerHolyAtk", 0.15), ("PartnerReg", 1.0)]),
    "vireen": Partner(713, 5, "holy", 1.4, 3.0, "towertop", [("PartnerSkill04CD", 0.2), ("PartnerSkill03CD", 0.2)]),
}
CARD = {name: partner.card for name, partner in PARTNERS.items()}
SUMMON_CARDS = curves.rank_cost(0, 1)

# So many partners of at least this rank pay this much Violet: (partners, rank, Violet).
MILESTONES = [(1, 1, 100), (2, 1, 100), (4, 1, 200), (2, 2, 200), (6, 1, 200), (3, 3, 300), (8, 1, 400), (6, 3, 400),
              (4, 5, 600), (8, 5, 800), (4, 8, 1000), (8, 10, 2000)]


def _skill(world, number, kind, value):
    name = kind.removeprefix("Partner")
    fields = {"value": value, "percent": value * 100}
    if name.removesuffix("Atk").lower() in ELEMENTS:
        pattern, fields["element"] = "Atk", name.removesuffix("Atk")
    elif name.endswith("CD"):
        pattern, fields["skill"] = "CD", f"skill_{int(name[5:7]) - 1}"
    else:
        pattern = name
    return {f"skill{number}name": world.text(f"gift_{name}"),
            f"skill{number}des": world.text(f"gift_{pattern}_des", f"gift_{name}_des", **fields),
            f"skill{number}icon": kind, f"skill{number}type": kind, f"skill{number}value": value,
            f"skill{number}getrank": 1 if number == 1 else SECOND_SKILL_RANK}


def build(world):
    for order, (name, partner) in enumerate(PARTNERS.items(), 1):
        source = "source_ending" if name == "vireen" else "source"
        world.add("partner", cardid=partner.card, name=world.text(name), model=name, icon=name, star=partner.star,
                  element=partner.element, atkmod=partner.atkmod, atkpen=partner.seconds,
                  **_skill(world, 1, *partner.skills[0]), **_skill(world, 2, *partner.skills[1]), visible=1,
                  order=order, sourceDes=world.text(source, f"{name}_source", place=partner.home), tachie=name)
        world.add("item", id=partner.card, name=world.text("item_card", f"item_card_{name}", name=name),
                  star=partner.star, category="card", icon=f"card_{name}", value=0, des=world.text(f"{name}_des"))

    stars = range(1, 6)
    for rank in range(curves.MAX_RANK + 1):
        world.add("partner_rankup", rank=rank,
                  **{f"card_star{s}": curves.rank_cost(rank, s) if rank < curves.MAX_RANK else NONE for s in stars},
                  **{f"atk_star{s}": curves.partner_atk(rank, s) for s in stars})
    for count, rank, violet in MILESTONES:
        world.append("partner_collect", rank=rank, value=count, rewardViolet=violet)

    # Time away pays about a kill every five minutes, for eight hours at most.
    for step in range(12):
        per_minute = curves.tidy(curves.mob_sp(8 + 4 * step) / 5)
        world.add("offline_reward", offlineSpLv=step + 1, partnerTotalAtk=curves.tidy(120 * 1.5**step) if step else 0,
                  getSpMin=per_minute, getSpCap=per_minute * 8 * 60)
