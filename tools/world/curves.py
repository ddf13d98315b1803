"""How the numbers grow. A mob of level n is a fair match for Ilyra at level n. Run simulate.py after any change."""

MAX_LEVEL = 60
MAX_MOB_LEVEL = 70
MAX_RANK = 10


def tidy(value):
    """Rounds to three figures, as a person would have written the number."""
    return max(1, round(float(f"{value:.3g}")))


def _through(points, x):
    """Grows by a steady ratio from each (x, y) point to the next."""
    (x0, y0), (x1, y1) = next(pair for pair in zip(points, points[1:]) if x <= pair[1][0])
    return y0 * (y1 / y0) ** ((x - x0) / (x1 - x0))


def area_level(area):
    """The level at which a player who spends what they earn arrives in an area."""
    return round(_through([(1, 1), (3, 3), (10, 8), (19, 15), (37, 28), (63, 46)], area))


def heroine_atk(level):
    return tidy(10 * 1.06 ** (level - 1) + 3 * (level - 1))


def heroine_hp(level):
    return tidy(200 * 1.05 ** (level - 1) + 20 * (level - 1))


def mob_sp(level):
    # Roughly square, so that the fairy's shower of ten times the level squared stays worth a handful of kills.
    return tidy(2 + 1.2 * level**2 * 1.02**level)


def level_cost(level):
    kills = _through([(1, 2.7), (4, 6), (10, 9), (30, 14), (45, 18), (MAX_LEVEL, 22)], level)
    return tidy(kills * mob_sp(level))


def weapon_atk(level):
    return tidy(4 * 1.03 ** (level - 1) + 0.9 * (level - 1))


def weapon_cost(level):
    return tidy(20 + 1.4 * mob_sp(level))


def mob_hp(level):
    points = [(1, 80), (4, 330), (8, 1150), (15, 4200), (20, 7000), (28, 12500), (46, 38000), (MAX_MOB_LEVEL, 130000)]
    return tidy(_through(points, level))


def mob_atk(level):
    return tidy(0.06 * heroine_hp(level))


def partner_atk(rank, star):
    return tidy((45 + 15 * star) * 1.3 ** (rank - 1)) if rank else 0


def rank_cost(rank, star):
    """Cards from this rank to the next; rank 0 is the summons."""
    return 5 + rank * (7 - star)
