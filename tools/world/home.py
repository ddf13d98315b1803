"""The portraits and backgrounds of the home screen, and what the portraits say."""
import campaign
import partners
from world import NONE

# The mood of each line, and the area to clear before it is heard. The texts are HOME_<name>_1, _2, ...
LINES = {
    "ilyra": [("normal", 0), ("smile", 0), ("angry", 0), ("surprised", 19), ("sad", 37), ("normal", 55), ("smile", 63)],
    "pim": [("smile", 0), ("angry", 0), ("surprised", 0), ("smile", 63)],
    "verindra": [("smile", 0), ("angry", 0)],
    "quillet": [("normal", 0), ("surprised", 0)],
    "darro": [("normal", 0), ("smile", 0)],
    "maren": [("smile", 0), ("surprised", 0)],
    "brannoch": [("angry", 0), ("smile", 0)],
    "tarvick": [("smile", 0), ("sad", 0)],
    "elvane": [("normal", 0), ("smile", 0)],
    "vireen": [("smile", 0), ("normal", 0)],
}
FIRST_BACKGROUND = 101

# Home moves to these places by itself when their map is first cleared.
FOLLOWS_THE_STORY = ["marsh", "ember", "frost", "ruins", "dawn"]
MUSIC = {"frost": "bgm_story_sad", "ruins": "bgm_story", "towertop": "bgm_story", "dawn": "bgm_ending"}


def _add_portraits(world):
    for look, (name, lines) in enumerate(LINES.items(), 1):
        world.add("indexSet", id=look, name=world.text(name), order=look, visible=1,
                  type="defaultChara" if name == "ilyra" else "chara", reqType="partnerId",
                  reqId=partners.CARD.get(name, NONE), autoSwitchByAreaId=NONE, icon=name, image=name,
                  imageOffset=[0, 0], bgm="0")
        for number, (mood, area) in enumerate(lines, 1):
            world.append("indexDialog", indexSetId=look, reqAreaId=area, weight=2 if area else 1,
                         text=world.text(f"home_{name}_{number}"), anim_mouth_speak=f"mouth_{mood}_talk",
                         anim_mouth=f"mouth_{mood}", anim_eye=f"eye_{mood}")


def _add_backgrounds(world):
    opened_by = {"village": NONE, **campaign.MAP_ID, "dawn": max(campaign.MAPS)}
    for look, (place, mapid) in enumerate(opened_by.items(), FIRST_BACKGROUND):
        world.add("indexSet", id=look, name=world.text(place), order=look, visible=1,
                  type="defaultBg" if mapid == NONE else "background", reqType="mapId", reqId=mapid,
                  autoSwitchByAreaId=campaign.MAPS[mapid].areas[-1] if place in FOLLOWS_THE_STORY else NONE,
                  icon=place, image=f"still_{place}", imageOffset=[0, 0], bgm=MUSIC.get(place, "bgm_home"))


def build(world):
    _add_portraits(world)
    _add_backgrounds(world)
