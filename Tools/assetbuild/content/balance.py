"""The numbers that set the pace of the game. A Curve maps a level to a value."""

from . import ids
from .formulas import Curve, Price

# The main line. The curves multiply the "enemy" rows.
DIFFICULTIES = 6
CHAPTERS = 10
STAGES = 5
LEVELS = DIFFICULTIES * CHAPTERS * STAGES
# From level 125 on, the player grows by the hour rather than by the level: by gold, and by the main line's rounds. Late
# enemies gain more in health than in attack, since the hero's health has fewer sources than its attack: gold, guards
# and traits only. The last levels grow faster, so that the luckiest player still has one ahead after eight hours. A
# small change here moves the pace far; measure it with the driver's `pacing`.
ENEMY_HP = Curve(
    {1: 1, 3: 3.5, 6: 12, 12: 110, 25: 1000, 42: 6500, 64: 38000}
    | {82: 3.6e5, 102: 2e6, 125: 8e6, 150: 3.2e7, 230: 1.1e9, 285: 1.24e10, 300: 4.5e10}
)
ENEMY_ATTACK = Curve(
    {1: 1, 3: 2.8, 6: 5.5, 12: 17, 25: 62, 42: 170, 64: 450}
    | {82: 1600, 102: 4300, 125: 9500, 150: 19500, 230: 1.2e5, 300: 4.5e5}
)
ENEMY_GOLD = Curve({1: 1, 10: 4, 25: 20, 50: 140, 64: 345, 89: 3500, 125: 53000, 300: 2.6e10})
WAVE_SIZE = Curve({1: 3, 20: 5, 100: 7, LEVELS: 8})
IDLE_GOLD_PER_MINUTE = 60  # times ENEMY_GOLD
IDLE_GEAR_PERCENT = 50
LEVELS_PER_IDLE_GEAR_QUALITY = 75

# The gold price of a stat level, under the names of its two "propLevel" members.
STAT_PRICES = {
    ("ATK", "AttackRate"): Price(8, power=2.6, rate=1.002),
    ("HP", "HpRate"): Price(6, power=2.6, rate=1.002),
    ("HP Recovery", "RecoverRate"): Price(6, power=2.6, rate=1.002),
    ("ASPD", "ASPDRate"): Price(25, power=2, rate=1.07),
    ("Critical Hit Chance", "CritRate"): Price(30, power=2, rate=1.05),
    ("Critical Hit Damage", "CritDmgRate"): Price(20, power=3, rate=1.004),
    ("Double Shot", "DoubleShotsRate"): Price(400, power=2, rate=1.045),
    ("Triple Shot", "TripleShotsRate"): Price(4000, power=2, rate=1.04),
}
STAT_BAND_ENDS = (5, 10, 20, 35, 50, 75, 100, 150, 200, 300, 400, 600, 800, 1000, 1500, 2000, 3000, 5000)

# Gear, skills and partners: the percent that owning one adds, by quality, and the copies that a level takes.
ITEM_LEVELS = 100
OWNED_BONUS = (3, 6, 12, 25, 60, 150)
OWNED_BONUS_PER_LEVEL = 0.2
COPIES_PER_LEVEL = Curve({1: 2, 10: 6, 30: 12, ITEM_LEVELS: 20})

HERO_EXP = Price(100, power=1.8)
RELIC_UNLOCK_PRICE = Price(50, rate=1.45)
RELIC_LEVEL_PRICE = Price(10, power=1.7)

# A trait adds its stat's amount times its quality's factor.
TRAIT_AMOUNTS = {
    ids.ATK_BONUS: 5,
    ids.HP_BONUS: 5,
    ids.CRIT_DAMAGE: 6,
    ids.GOLD_BONUS: 5,
    ids.SKILL_DAMAGE: 4,
    ids.BOSS_DAMAGE: 3,
    ids.PARTNER_SPEED: 1.5,
    ids.SPEED_BONUS: 1,
}
# The rarest qualities add little more than those below them, so that a lucky roll is worth a few levels, not dozens.
TRAIT_FACTORS = (1, 2, 3, 5, 8, 11, 14, 18)

# Blessings by kind: "addition1" and "addition2" at level 1, which each further level raises by a share.
BLESSINGS = {1: (50, 0), 2: (30, 0), 3: (10, 0), 4: (5, 40)}
BLESSING_PER_LEVEL = {1: 0.1, 2: 0.1, 3: 0.05, 4: 1}
BLESSING_LEVELS = 30

# Dungeons. Each curve names the main-line level that a dungeon level is as hard as.
DUNGEON_LEVELS = 50
BOSS_RUSH_LEVEL = Curve({1: 8, 5: 30, 15: 90, DUNGEON_LEVELS: LEVELS})
# A key comes by the day and a win opens one level more, while gold is worth ever less as the player climbs: so the gold
# rush climbs fast, and its wins soon pay gold of about the player's own level, not of where the first day's keys left off.
GOLD_RUSH_LEVEL = Curve({1: 12, 10: 270, DUNGEON_LEVELS: LEVELS})
CAVE_RUSH_LEVEL = Curve({1: 32, 5: 55, 15: 110, DUNGEON_LEVELS: LEVELS})
SNOW_RUSH_LEVEL = Curve({1: 30, 10: 70, DUNGEON_LEVELS: LEVELS})
BOSS_RUSH_GEMS = Curve({1: 500, DUNGEON_LEVELS: 2500})
GOLD_RUSH_IDLE_MINUTES = 30
CAVE_RUSH_COINS = Curve({1: 80, 10: 250, DUNGEON_LEVELS: 2500})
SNOW_RUSH_COINS = Curve({1: 20, 10: 60, DUNGEON_LEVELS: 300})

# The main-line quests that follow the hand-written ones come in rounds of six, each ending with a level to clear. A
# round is meant to take 12 minutes: its digs grow as the pickaxes come back, which holds a lucky player back, and its
# gems are by the round. A player held at a wall waits for the next round's gems, so the rounds are short. Its other
# goals are those of a slow player at its time, whose level ROUND_LEVEL gives, so that every player earns the chain's
# gems by the hour.
MAIN_ROUNDS = 52
ROUND_LEVEL = Curve(
    {0: 58, 4: 80, 8: 102, 12: 121, 16: 136, 20: 155, 24: 180, 28: 208, 32: 230, 36: 254, MAIN_ROUNDS: LEVELS}
)
ROUND_DIGS = Curve({0: 150, 4: 160, 20: 200, 36: 240, MAIN_ROUNDS: 280})
ROUND_GEMS = Curve({0: 300, 20: 660, MAIN_ROUNDS: 1200})
QUEST_STAT_LEVEL = Curve({60: 190, 100: 360, 200: 1500, LEVELS: 3200})
QUEST_SUMMONS = Curve({60: 300, 100: 650, 200: 1300, LEVELS: 2400})
# Kills count only while their quest is current, and a hero held at a wall kills slowly: late rounds ask for few more.
QUEST_KILLS = Curve({60: 125, 150: 200, LEVELS: 250})

PASS_SEASONS = 60
FUND_STEPS = 20
# By fund kind: the level, the sum of partner levels and the depth that each step asks for.
FUND_GOALS = {
    1: Curve({1: 10, 6: 60, FUND_STEPS: LEVELS}),
    2: Curve({1: 10, 6: 60, FUND_STEPS: 500}),
    3: Curve({1: 20, 6: 250, FUND_STEPS: 3000}),
}
FUND_GEMS = Curve({1: 100, FUND_STEPS: 500})
PAID_TRACK_FACTOR = 6
