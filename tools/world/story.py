"""When each scene of story/ is played, and how the replay screen lists it."""
import partners
import screenplay
from world import HERE, NONE

# By chapter: its place, and its scenes as (before or after, area). The scenes are story/main_<chapter>_<n>.txt.
CHAPTERS = [
    ("meadow", [("before", 1), ("before", 10), ("after", 10)]),
    ("forest", [("after", 19)]),
    ("marsh", [("before", 23), ("after", 28)]),
    ("ember", [("after", 37)]),
    ("frost", [("after", 46)]),
    ("ruins", [("after", 55)]),
    ("towertop", [("before", 56), ("before", 63), ("after", 63)]),
]

# The partner, the banner, and the rank that opens each scene. The scenes are story/<partner>_<n>.txt.
SIDE_STORIES = [("verindra", "forest", [2]), ("darro", "marsh", [2]), ("vireen", "meadow", [1])]

_SCENES = {cue: f"main_{chapter}_{number}"
           for chapter, (_, cues) in enumerate(CHAPTERS, 1) for number, cue in enumerate(cues, 1)}


def scene_at(moment, area):
    return _SCENES.get((moment, area), "0")


def _add_scene(world, scene, **section):
    for row in screenplay.compile_scene(HERE / f"story/{scene}.txt", world.source):
        world.append("dialog", category=scene, **row)
    world.append("section", dialog=scene, name=world.text(f"scene_{scene}"), **section)


# The rating question shares its text with the dialog that asks it.
_TEXT_OF_STEP = {15001: "TUTO_END_RATING"}


def _add_tutorial(world):
    """The steps of story/tutorial.txt; their texts are the TUTO_ rows of the localization table."""
    for line in (HERE / "story/tutorial.txt").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        step, target, arrow, arrow_at, window_at = line.split()
        world.add("tutorial", id=int(step), targetname="" if target == "-" else target, arrow=arrow,
                     arrowPosition=arrow_at, windowPosition=window_at,
                     text=_TEXT_OF_STEP.get(int(step), f"TUTO_{step}"))


def build(world):
    _add_tutorial(world)
    for chapter, (place, cues) in enumerate(CHAPTERS, 1):
        world.append("chapter", title=world.text("chapter", f"chapter_{chapter}", number=chapter),
                     name=world.text(f"chapter_{chapter}_name"), order=chapter, visible=1, tab="main",
                     unlockText=world.text("unlock_story"), banner=place, chara="0")
        for number, cue in enumerate(cues, 1):
            _add_scene(world, _SCENES[cue], chapterId=chapter, title=f"{chapter}-{number}", reqType="read",
                       reqId=NONE, reqValue=0, unlockText=world.text("unlock_story"))

    for chapter, (name, place, ranks) in enumerate(SIDE_STORIES, len(CHAPTERS) + 1):
        def hint(rank):
            return world.text("unlock_rank", f"unlock_{name}_{rank}", name=name, rank=rank)

        world.append("chapter", title=world.text("side_story"), name=world.text(name), order=chapter, visible=1,
                     tab="sub", unlockText=hint(ranks[0]), banner=place, chara=name)
        for number, rank in enumerate(ranks, 1):
            _add_scene(world, f"{name}_{number}", chapterId=chapter,
                       title=world.text("episode", f"episode_{number}", number=number), reqType="partnerId",
                       reqId=partners.CARD[name], reqValue=rank, unlockText=hint(rank))
