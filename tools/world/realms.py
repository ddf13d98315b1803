"""The realms that turn up on the road and the god realms that are entered for BP. Each is one area with one boss."""
import campaign
import creatures
import curves
import items
import partners
from weapons import weapon_id
from world import NONE, columns

# A realm has no area next to it, so nothing leads in or out but its own window.
REALM_AREAS, GOD_REALM_AREAS, AREA_GAP = 1000, 2000, 10

# Two to a star: the boss and the partner whose cards it keeps.
REALMS = [("dewking", "verindra"), ("thornboar", "verindra"), ("mothmaid", "quillet"), ("dewking", "darro"),
          ("duskqueen", "maren"), ("bastion", "darro"), ("forgeram", "brannoch"), ("mantis", "maren"),
          ("bellwarden", "elvane"), ("mothmaid", "tarvick")]
REALM_MINUTES = 30
REALM_SP = 10
KILLS_BETWEEN_REALMS = 70
FIRST_AREA_OF_STAR = [16, 23, 34, 43, 56]

# boss, tab, difficulty, level, stars, BP, what opens it, stage of its weapon, banner.
# The tutorial enters the first one after area 15.
GOD_REALMS = [
    ("thornboar", "areaboss", "easy", 10, 1, 1, ("godRealmId", NONE), 1, "god_3"),
    ("duskqueen", "areaboss", "normal", 24, 2, 2, ("godRealmId", 1), 1, "god_2"),
    ("bastion", "areaboss", "hard", 36, 3, 3, ("godRealmId", 2), 2, "god_1"),
    ("mothmaid", "fairy", "hard", 34, 3, 3, ("mapId", campaign.MAP_ID["marsh"]), 1, "god_5"),
    ("bellwarden", "fairy", "nightmare", 48, 4, 4, ("godRealmId", 4), 2, "god_4"),
    ("vireen", "fairy", "fairyqueen", 60, 5, 5, ("godRealmId", 5), 3, "god_6"),
]
GOD_REALM_SP = 15


def _add_lair(world, area, name, boss, level, sp, rewards, title=None):
    """Adds the area and its boss, and returns the columns that announce what a victory pays."""
    drops = [world.drop(*reward) for reward in rewards]
    creatures.add_boss(world, area + 1000, boss, drops, title=title, sp=sp)
    creatures.add_area(world, area, area, name, name, "realm_changearea", (level, level), 1, {area + 1000: 1},
                       "realm", "bgm_realm")
    shown = [("weapon" if kind == "weapon" else "item", thing) for kind, thing, *_ in rewards]
    return {"sp": sp * curves.mob_sp(level), **columns(("type{}", "id{}"), shown)}


def _add_realms(world):
    for realm, (boss, partner) in enumerate(REALMS, 1):
        star, area, name = (realm + 1) // 2, REALM_AREAS + AREA_GAP * realm, world.text(f"realm_{realm}")
        level = curves.area_level(FIRST_AREA_OF_STAR[star - 1]) + (realm + 1) % 2
        rewards = [("card", partners.CARD[partner], 4), ("item", items.ore_at(level), 4),
                   ("item", items.WISH_TOKEN, star)]
        world.add("realm", id=realm, realmName=name, bossLV=level, bossName=world.text(f"boss_{boss}"),
                  bossModel=f"boss_{boss}", star=star, starWeight=1, level=level, time=REALM_MINUTES, areaId=area,
                  **_add_lair(world, area, name, boss, level, REALM_SP, rewards))

    ends = [*FIRST_AREA_OF_STAR[1:], max(campaign.BOSS_FIGHTS) + 1]
    for star, (first, end) in enumerate(zip(FIRST_AREA_OF_STAR, ends), 1):
        weights = {f"star{s}": {star: 3, star - 1: 1}.get(s, 0) for s in range(1, 6)}
        world.append("interval", name=f"star {star}", minAreaId=first, maxAreaId=end - 1, intervalWeight=1,
                     count=KILLS_BETWEEN_REALMS if star > 1 else KILLS_BETWEEN_REALMS // 3, **weights)


def _add_god_realms(world):
    for god, (boss, tab, difficulty, level, star, bp, (req_type, req_id), stage, banner) in enumerate(GOD_REALMS, 1):
        area, name = GOD_REALM_AREAS + AREA_GAP * god, world.text(f"god_{god}")
        element = creatures.BOSSES[boss].element
        rewards = [("weapon", weapon_id(element, stage), 1, 50), ("item", items.SHARD[element], 1 + star),
                   ("item", items.GOD_TOKEN, 2 * bp + star)]
        world.add("godRealm", id=god, name=name, title=god, tab=tab, reqType=req_type, reqId=req_id, areaid=area,
                  difficulty=difficulty, bpCost=bp, star=star, bg=banner, chara=f"boss_{boss}",
                  bossModel=f"boss_{boss}",
                  **_add_lair(world, area, name, boss, level, GOD_REALM_SP, rewards, name))


def build(world):
    _add_realms(world)
    _add_god_realms(world)
