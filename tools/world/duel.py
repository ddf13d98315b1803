"""One fight of the simulator, with the mechanics of each kind of boss."""
from typing import NamedTuple

STEP = 0.05
CUT, WALTZ, GLOW, DAYBREAK = range(4)
SKILL_SECONDS = {CUT: 0.5, WALTZ: 1.3, DAYBREAK: 5.1}
SKILL_HITS = {CUT: 1, WALTZ: 27, DAYBREAK: 23}
MAX_TP = 20
PARTNER_SECONDS = 4
GIVE_UP_SECONDS = 180
BEATS = {"fire": "wind", "wind": "ice", "ice": "fire", "holy": "dark", "dark": "holy"}


def element_factor(attacker, defender):
    return 1.5 if BEATS.get(attacker) == defender else 0.5 if BEATS[defender] == attacker else 1


class Heroine(NamedTuple):
    damage: float  # of a tap, before the mob's defence
    crit: float
    hp: float
    partner_damage: float
    skills: dict


class Plain:
    """A mob that strikes on a timer, if at all. The others add a mechanic, which one skill answers."""
    answer = None
    thresholds = ()  # shares of HP at which the mechanic starts

    def __init__(self, duel):
        self.duel, self.is_up, self.ahead = duel, False, list(self.thresholds)

    def wants_answer(self):
        return self.is_up

    def on_skill(self, skill):
        self.is_up = self.is_up and skill != self.answer

    def taken(self, damage):
        return damage

    def after_hit(self):
        if self.ahead and self.duel.mob_hp <= self.ahead[0] * self.duel.mob_max_hp:
            self.ahead.pop(0)
            self.rise()

    def rise(self):
        self.is_up = True

    def attack(self):
        self.duel.hurt(1)

    def step(self):
        pass


class Geode(Plain):
    def taken(self, damage):
        return self.duel.mob_max_hp / 9.99


class Defense(Plain):
    answer, thresholds = CUT, (0.8, 0.3)
    broken_until = 0

    def on_skill(self, skill):
        if self.is_up and skill == CUT:
            self.is_up, self.broken_until = False, self.duel.time + 10

    def _is_broken(self):
        return self.duel.time < self.broken_until

    def rise(self):
        self.is_up = not self._is_broken()

    def taken(self, damage):
        return damage * (0.1 if self.is_up else 2 if self._is_broken() else 1)

    def attack(self):
        if not self._is_broken():
            super().attack()


class Counter(Plain):
    answer, thresholds = CUT, (0.75, 0.3)
    hits = 0

    def taken(self, damage):
        self.hits += 1
        if self.is_up and self.hits % 10 == 0:
            self.duel.hurt(1)
        return damage * (0.1 if self.is_up else 1)

    def attack(self):
        if not self.is_up:
            super().attack()


class Smash(Plain):
    answer = CUT
    attacks = lands_at = 0

    def attack(self):
        if self.is_up:
            return
        self.attacks += 1
        if self.attacks % 4:
            super().attack()
        else:
            self.is_up, self.lands_at = True, self.duel.time + 5.6
            self.duel.next_attack += 5

    def step(self):
        if self.is_up and self.duel.time >= self.lands_at:
            self.is_up = False
            self.duel.hurt(3)


class Shield(Plain):
    answer, thresholds = WALTZ, (0.9, 0.6, 0.3)
    hits_left = heals_at = 0

    def on_skill(self, skill):
        pass

    def rise(self):
        share = self.duel.mob_hp / self.duel.mob_max_hp
        self.hits_left = self.hits_left if share > 0.9 else 20 if share > 0.6 else 30 if share > 0.3 else 40
        self.is_up, self.heals_at = True, self.duel.time + 5

    def taken(self, damage):
        self.hits_left -= 1
        was_up, self.is_up = self.is_up, self.is_up and self.hits_left > 0
        return 0 if was_up else damage

    def attack(self):
        if not self.is_up:
            super().attack()

    def step(self):
        if self.is_up and self.duel.time >= self.heals_at:
            self.duel.mob_hp = min(self.duel.mob_max_hp, self.duel.mob_hp + 0.1 * self.duel.mob_max_hp)
            self.rise()


class Guard(Plain):
    answer = DAYBREAK
    GUARDED_SHARE = 0.2  # damageDefensePercent of Battle/boss_vireen
    back_at = 0

    def step(self):
        self.is_up = self.duel.time >= self.back_at

    def on_skill(self, skill):
        if skill == DAYBREAK:
            self.is_up, self.back_at = False, self.duel.time + 30
        elif skill == CUT:
            self.duel.hurt(1)

    def taken(self, damage):
        return damage * (self.GUARDED_SHARE if self.is_up else 1)


MECHANICS = {"mob_geode": Geode, "boss_oldshell": Defense, "boss_bastion": Defense, "boss_mantis": Counter,
             "boss_forgeram": Smash, "boss_bellwarden": Shield, "boss_vireen": Guard}


class Duel:
    def __init__(self, heroine, mob, stats, habits, tp, ready_at, random):
        self.heroine, self.mob, self.stats, self.habits, self.random = heroine, mob, stats, habits, random
        self.tp, self.ready_at = tp, ready_at
        self.hp = heroine.hp
        self.mob_hp = self.mob_max_hp = stats["hp"] * mob["hpMod"]
        self.time = self.busy_until = self.next_tap = 0
        self.next_attack = mob["aspd"] if mob["aspd"] > 0 else float("inf")
        self.next_partner = random.uniform(0, PARTNER_SECONDS)
        self.mechanic = MECHANICS.get(mob["model"], Plain)(self)

    @property
    def is_won(self):
        return self.mob_hp <= 0 < self.hp

    def hurt(self, factor):
        self.hp -= factor * self.stats["atk"] * self.mob["atkMod"]

    def _hit(self, damage, can_crit=True):
        is_crit = can_crit and self.random.random() < self.heroine.crit
        self.mob_hp -= self.mechanic.taken(damage * (1.5 if is_crit else 1))
        self.mechanic.after_hit()
        return is_crit

    def _choices(self):
        """The skills that this player would use now, best first."""
        answer, is_boss = self.mechanic.answer, self.mob["aspd"] > 0
        skills = [DAYBREAK, WALTZ, CUT] if is_boss else [WALTZ, CUT] if self.habits.skills_on_mobs else []
        if answer is None:
            return skills
        if not self.habits.knows_bosses:
            return [skill for skill in skills if skill != answer]
        if self.mechanic.wants_answer():
            return [answer]
        return [skill for skill in skills if skill not in (answer, CUT if answer == DAYBREAK else None)]

    def _try(self, skill):
        row = self.heroine.skills.get(skill)
        if not (self.habits.uses_skills and row and self.tp >= row["cost"] and self.ready_at.get(skill, 0) <= self.time):
            return False
        self.ready_at[skill] = self.time + row["cd"]
        if skill == GLOW:
            self.hp = min(self.heroine.hp, self.hp + row["power"] * self.heroine.hp)
            return True
        self.tp -= row["cost"]
        self.busy_until = self.time + SKILL_SECONDS[skill]
        self.mechanic.on_skill(skill)
        for _ in range(SKILL_HITS[skill]):
            self._hit(self.heroine.damage * row["power"] * self.mob["sdefMod"] / SKILL_HITS[skill])
        return True

    def _act(self):
        if self.time >= self.next_attack:
            self.next_attack = self.time + self.mob["aspd"]
            self.mechanic.attack()
        if 0 < self.hp < 0.7 * self.heroine.hp:
            self._try(GLOW)
        if not any(map(self._try, self._choices())) and self.time >= self.next_tap:
            self.next_tap = max(self.next_tap, self.time - STEP) + 1 / self.habits.taps
            self.tp = min(MAX_TP, self.tp + 1 + self._hit(self.heroine.damage * self.mob["defMod"]))

    def play(self):
        while self.hp > 0 and self.time < GIVE_UP_SECONDS and (self.mob_hp > 0 or self.time < self.busy_until):
            self.mechanic.step()
            if self.time >= self.busy_until:
                self._act()
            if self.heroine.partner_damage and self.time >= self.next_partner:
                self.next_partner += PARTNER_SECONDS
                self._hit(self.heroine.partner_damage, can_crit=False)
            self.hp = min(self.heroine.hp, self.hp + self.heroine.hp * 0.002 * STEP) if self.hp > 0 else self.hp
            self.time += STEP
        return self
