"""Writes the tables of res/data that follow a curve: costs, mechas, enhancement, equipment, battles and main tasks.

Run it after changing a number here and commit what it writes. The other tables are edited by hand.

The pace it aims for: a commander's level keeps step with the base centre's, a campaign battle is worth a quarter of a
level, and the last chapter is reached in the high fifties. A commander who builds, researches, produces and enhances
mechas and fights the campaign every day reaches level 60 in a little over two months, and no level holds out for weeks;
the server's test `Pace` plays such a commander through the real rules.
"""

import json
import math
import random
import re
from collections import namedtuple
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "res" / "data"
LEVELS = range(1, 61)
TIERS = range(1, 6)
RESOURCES = ("metail", "oil", "ti", "ura", "coin")

ITEM_LEADER_MEDAL, ITEM_SKILL_MEDAL, ITEM_PEACE_SHIELD, ITEM_LUCKY_COIN = 18, 19, 22, 41
ITEM_ENHANCEMENT_MATERIAL, ITEM_GUIDE_BOOST, ITEM_HONOUR_MEDAL, ITEM_EQUIP_CORE = 42, 50, 96, 98


def tidy(value):
    """Rounds to a whole number of three significant digits."""
    return round(float(f"{value:.3g}"))


def joined(values, separator=","):
    return separator.join(f"{value:g}" if isinstance(value, float) else str(value) for value in values)


def write(name, rows):
    lines = [json.dumps(row, separators=(",", ":")) for row in sorted(rows, key=lambda row: row["sid"])]
    (DATA / f"{name}_config.json").write_text("[\n" + ",\n".join(lines) + "\n]\n")


# Mechas

Series = namedtuple("Series", "name frame attack heart talent coefficient load mix attresist")
SERIES = [
    Series("gun", "Att_A", (6, 7, 21, 44, 110), (30, 88, 260, 530, 1300), "tough", 25, 1, (1, 1, 1), "0,0,-20,25,0"),
    Series("cannon", "Att_B", (9, 22, 60, 125, 300), (42, 120, 340, 680, 1650), "crit", 10, 1.2, (1.5, 1, 0.8),
           "0,25,0,0,-20"),
    Series("laser", "Move_C", (8, 18, 48, 100, 240), (40, 105, 290, 570, 1380), "offset", 16, 0.9, (0.9, 1.1, 1.5),
           "0,-20,25,0,0"),
    Series("missile", "Move_D", (4, 9, 22, 44, 100), (38, 92, 240, 470, 1100), "precision", 40, 0.8, (1, 1.7, 1.1),
           "0,0,0,-20,25"),
]
Tier = namedtuple("Tier", "load repair exp sort price seconds")
TIER = {
    1: Tier(100, 5, 1, 16, 30, 2),
    2: Tier(500, 80, 13, 12, 550, 20),
    3: Tier(2600, 880, 25, 8, 4800, 60),
    4: Tier(8900, 5000, 37, 4, 24000, 130),
    5: Tier(18000, 16000, 58, 20, 80000, 240),
}


def mecha_sid(series, tier):
    return 10000 + 10 * series + tier


def camp_level(series, tier):
    """The camp offers a new kind every three levels."""
    return 1 + 3 * (len(SERIES) * (tier - 1) + series)


def production_sid(series, tier):
    return 1200 + 5 * series + tier


def remould_sid(series, tier):
    return 1219 + 4 * series + tier


def mecha_row(index, tier):
    series, scale, number = SERIES[index], TIER[tier], 5 * index + tier
    talents = {name: 5 * tier * (name == series.talent) for name in ("precision", "offset", "crit", "tough")}
    costs = [production_sid(index, tier)] + ([remould_sid(index, tier)] if tier > 1 else [])
    walks = series.frame.startswith("Att")
    animation = f"action_{'attick' if walks else 'move'}_{series.frame[-1].lower()}0{tier}_right"
    return {
        "sid": mecha_sid(index, tier), "level": tier, "attcaktype": index + 1,
        "attack": series.attack[tier - 1], "heart": series.heart[tier - 1], **talents,
        # The very first mecha fires at one target only.
        "coefficient": 10 if number == 1 else series.coefficient,
        "consumeSids": joined(costs), "load": tidy(scale.load * series.load),
        "repairm": tidy(scale.repair * (1 + 0.1 * index)), "repairg": tier / 10,
        "sort": scale.sort - index, "sceneorder": 12 - index,
        "picture": f"action_fighter_{series.frame}0{tier}_09.png",
        "animation": "" if walks and tier == 5 else animation,
        "name": str(107000 + number), "desc": str(107100 + number),
        "exp": scale.exp + 3 * index, "attresist": series.attresist,
    }


# Costs

# The metal mine's first fifteen levels, tuned by hand. Every other curve is a multiple of this one.
FIRST_MINE_LEVELS = [
    (1, 6, 3, 2), (10, 40, 20, 4), (43, 173, 86, 10), (134, 536, 268, 20), (330, 1320, 660, 36),
    (698, 2790, 1400, 68), (1320, 5300, 2650, 132), (2320, 9260, 4630, 260), (3800, 15200, 7600, 480),
    (5940, 23700, 11900, 800), (8900, 35600, 17800, 1200), (12900, 51600, 25800, 1640),
    (18200, 72700, 36300, 2120), (25000, 99900, 49900, 2640), (33600, 134000, 67200, 3200),
]
# Nothing asks for uranium until its first mine has had time to run.
FIRST_URANIUM_LEVEL = 13

Building = namedtuple("Building", "mix time produce capacity")
BUILDINGS = {
    1: Building((0.25, 1, 0.5, 0, 0), 1, 1, 1),
    2: Building((0.5, 0.25, 1, 0, 0), 1, 1, 1),
    3: Building((1, 0.5, 0.25, 0, 0), 1, 1, 1),
    4: Building((1, 1, 1, 0, 0), 1.2, 0.75, 1),
    5: Building((1.2, 1.2, 1.2, 0.2, 0), 1.3, 5, 5),
    6: Building((2, 1.5, 1.5, 0.3, 0), 1.5, 0, 0),
    7: Building((2.5, 2.5, 2.5, 0.5, 0), 2, 1.5, 5),
    8: Building((1, 1, 1, 0.1, 0), 1.1, 0, 5),
    9: Building((1.5, 1.5, 2, 0.3, 0), 1.5, 0, 0),
    10: Building((1.5, 2, 1.5, 0.3, 0), 1.4, 0, 0),
}
COMBAT_RESEARCH, ECONOMY_RESEARCH = (0.8, 0.8, 0.8, 0.25, 0.5), (0.5, 0.5, 0.5, 0.1, 0.3)
COMBAT_RESEARCH_ROWS = range(1301, 2002, 100)
ECONOMY_RESEARCH_ROWS = (2101, 2201, 2301, 2401, 2501, 2601, 2801, 2901, 3001)


def base_price(level):
    if level <= len(FIRST_MINE_LEVELS):
        return FIRST_MINE_LEVELS[level - 1][1]
    return FIRST_MINE_LEVELS[-1][1] * (level / len(FIRST_MINE_LEVELS)) ** 4.25


def base_seconds(level):
    if level <= len(FIRST_MINE_LEVELS):
        return FIRST_MINE_LEVELS[level - 1][3]
    return base_seconds(level - 1) + 40 * (level - 1)


def base_output(level):
    return 2 * level * (level + 1)


def cost_row(sid, amounts, seconds, produce=0, capacity=0, append=""):
    return {"sid": sid, **dict(zip(RESOURCES, map(tidy, amounts))), "times": round(seconds),
            "capacity": tidy(capacity), "produce": round(produce), "append": append}


def level_price(mix, level, scale_level=None):
    amounts = [share * base_price(scale_level or level) for share in mix]
    amounts[RESOURCES.index("ura")] *= level >= FIRST_URANIUM_LEVEL
    return amounts


def building_costs():
    for kind, building in BUILDINGS.items():
        for level in LEVELS:
            amounts = level_price(building.mix, level)
            if kind == 1 and level <= len(FIRST_MINE_LEVELS):
                amounts[:3] = FIRST_MINE_LEVELS[level - 1][:3]
            # The new-player guide waits three seconds for a first level.
            seconds = base_seconds(level) * (building.time if level > 1 else 1)
            output = base_output(level)
            yield cost_row(100 * kind + level, amounts, seconds, output * building.produce,
                           2100 * output * building.capacity)
    yield cost_row(1101, (20, 20, 20, 0, 0), 2)


def research_costs():
    for rows, mix in ((COMBAT_RESEARCH_ROWS, COMBAT_RESEARCH), (ECONOMY_RESEARCH_ROWS, ECONOMY_RESEARCH)):
        for first in rows:
            for level in LEVELS:
                # Research opens in a base of level 5, so it starts further up the curve and joins it at the top.
                scale_level = level + 3 * (LEVELS[-1] - level) / (LEVELS[-1] - 1)
                price = level_price(mix, level, scale_level if level > 12 else level + 3)
                yield cost_row(first + level - 1, price, 0.8 * base_seconds(level + 2))


def mecha_price(series, tier):
    price = TIER[tier].price * (1 + 0.1 * series)
    uranium = price / 5 if tier > 2 else 0
    return [price * share for share in SERIES[series].mix] + [uranium, 0]


def mecha_costs():
    for series in range(len(SERIES)):
        for tier in TIERS:
            seconds = TIER[tier].seconds * (1 + 0.15 * series)
            yield cost_row(production_sid(series, tier), mecha_price(series, tier), seconds)
            if tier > 1:
                difference = [new - old for new, old in zip(mecha_price(series, tier), mecha_price(series, tier - 1))]
                yield cost_row(remould_sid(series, tier), difference, seconds / 2,
                               append=f"2:{mecha_sid(series, tier - 1)}:1")


def item_costs():
    # An output boost is paid for in the other resources.
    boosts = [(0, 9000, 9000, 0, 2000), (9000, 0, 9000, 0, 2000), (9000, 9000, 0, 0, 2000),
              (9000, 9000, 9000, 0, 2000), (9000, 9000, 9000, 0, 0)]
    for index, amounts in enumerate(boosts):
        yield cost_row(3500 + index, amounts, 1800)
    for sid in range(3500 + len(boosts), 3512):
        yield cost_row(sid, (40000, 40000, 40000, 8000, 10000), 3600)


# Enhancement

FIRST_ENHANCE_COSTS = {
    1: [1, 2, 3, 4, 5, 6, 7, 10, 12, 15],
    2: [2, 3, 4, 8, 11, 16, 21, 28, 34, 42, 50, 60, 69, 80, 91, 104, 116, 130, 144, 160],
}
LAST_ENHANCE_COST = {3: 585, 4: 900, 5: 1413}
FIRST_LINE_STEPS = (1, 2, 3, 4, 6, 7, 8, 9, 10, 12)
Line = namedtuple("Line", "icon sids tops shares")
ENHANCE_LINES = [
    Line("gongji", (1, 2, 3, 4, 9), (6, 14, 36, 80, 200), (1, 2, 2, 1)),
    Line("xueliang", (5, 6, 7, 8, 10), (30, 130, 430, 940, 2400), (1, 1.3, 1.1, 0.9)),
]


def enhance_costs(tier):
    if tier in FIRST_ENHANCE_COSTS:
        return FIRST_ENHANCE_COSTS[tier]
    last = 10 * tier - 1
    return [round(tier + step + (LAST_ENHANCE_COST[tier] - tier - last) * (step / last) ** 2) for step in range(last + 1)]


def enhance_values(top, tier):
    steps = FIRST_LINE_STEPS if tier == 1 else range(1, 10 * tier + 1)
    return [round(2 * top * step / steps[-1]) / 2 for step in steps]


def enhance_rows():
    for kind, line in enumerate(ENHANCE_LINES):
        for tier, sid, top in zip(TIERS, line.sids, line.tops):
            parts = [f"{series}:{joined(enhance_values(top * share, tier))}"
                     for series, share in enumerate(line.shares, 1)]
            yield {
                "sid": sid, "type": kind, "macheLevel": tier, "maxLevel": 10 * tier, "level": 0,
                "cost": joined(enhance_costs(tier)),
                "limit": ";".join(f"{level},{tier - 1},{level}" for level in range(10, 10 * tier, 10)),
                "value": ";".join(parts), "icon": f"item_xingshi{line.icon}{tier}_icon.png", "name": str(110000 + sid),
            }


# Equipment

Part = namedtuple("Part", "name slot effect scale")
PARTS = [Part("weapon", 1, 15, 1), Part("armour", 4, 14, 1), Part("sight", 3, 12, 0.1), Part("shield", 0, 13, 0.1),
         Part("charger", 2, 31, 0.4), Part("damper", 5, 32, 0.4)]
# The value at level 0, its growth with each level, and the most extra growth, for each quality.
QUALITIES = [(1, 0.4, 0), (2, 0.75, 0.05), (3, 1.1, 0.1), (6, 1.45, 0.15), (10, 2.2, 0.2)]
WEAPON_ICONS = ["pj_lsgj_icon.png", "pj_swgj_icon.png", "equip_laser_weapon_icon.png", "equip_missile_weapon_icon.png"]


def equip_rows():
    for number, part in enumerate(PARTS):
        for index, series in enumerate(SERIES):
            family = len(SERIES) * number + index
            for quality, values in enumerate(QUALITIES, 1):
                value, growth, extra = (round(value * part.scale, 2) for value in values)
                yield {
                    "sid": len(QUALITIES) * family + quality, "position": 10 * index + part.slot, "quality": quality,
                    "attributeType": part.effect, "attributeValue": value if part.scale == 1 else quality,
                    "coefficient": growth, "addCoefficient": 0, "maxCoefficient": extra,
                    "addAttributeType": 0, "addAttributeValue": 0,
                    "enhancementAdd": [round(6 * quality * step * part.scale, 1) for step in TIERS],
                    "enhancementLevel": 0, "level": 0, "exps": 0,
                    "icon": WEAPON_ICONS[index] if number == 0 else f"equip_{series.name}_{part.name}_icon.png",
                    "name": str(114000 + number), "desc": str(115000 + family), "gdesc": str(116000 + 2 * number),
                }


# The campaign

CHAPTERS, CHAPTER_BATTLES = 13, 16
FIRST_LEADERS = [10001] * 8 + [10002, 10001, 10011, 10002, 10001, 10011, 10001, 10002]
SLOT_ORDER = (1, 0, 2, 4, 3, 5)
# The enemy fields a kind so many levels after the camp opens it, once a commander has had time to build some up.
ENEMY_LAG = 3
# The last battle of a chapter, against its leader, is that much stronger.
BOSS_STRENGTH = 1.1
# A camp takes longest to build up the top tier, and every defeat below the VIP level that spares them loses some of it
# for good. The enemy fields a kind of the top tier at first in stacks of that share, and in full stacks so many levels
# later.
TOP_TIER_SHARE, TOP_TIER_LEVELS = 0.5, 3


def battle_level(number):
    """The level at which a commander is expected to fight a battle, counted from 0."""
    return 1 + 0.27 * number


def read_level_experience():
    """The experience that completes each level, as the client and the server count it."""
    source = (ROOT / "src" / "app" / "config" / "Balance.cpp").read_text()
    return [int(value) for value in re.search(r"LEVEL_EXPERIENCE\{([^}]*)\}", source).group(1).split(",")]


LEVEL_EXPERIENCE = read_level_experience()


def level_experience(level):
    """The experience that completes a level, for a level between two whole ones too."""
    below = min(max(math.floor(level), 1), len(LEVEL_EXPERIENCE) - 1)
    low, high = LEVEL_EXPERIENCE[below - 1], LEVEL_EXPERIENCE[below]
    return low * (high / low) ** min(max(level - below, 0), 1)


def stack_size(level):
    """Near enough to the mechas that a commander's level lets one stack hold."""
    return 0.1 * level**2 + 0.8 * level + 4


def stack_share(sid, level, newest):
    """The share of a full stack that the enemy fields of a kind in a battle for `level`."""
    if sid not in newest:
        return 1 / 3
    series, tier = divmod(sid - mecha_sid(0, 0), 10)
    if tier < TIERS[-1]:
        return 1
    fielded = level - ENEMY_LAG - camp_level(series, tier)
    return min(1, TOP_TIER_SHARE + (1 - TOP_TIER_SHARE) * fielded / TOP_TIER_LEVELS)


def battle_row(number):
    level, dice = battle_level(number), random.Random(number)
    kinds = sorted((camp_level(series, tier), mecha_sid(series, tier)) for series in range(len(SERIES)) for tier in TIERS)
    newest = [sid for opens, sid in kinds if opens <= max(level - ENEMY_LAG, 1)][-len(SERIES):]
    army = [newest[int(dice.random() * len(newest))] for _ in range(min(len(SLOT_ORDER), 1 + number // 3))]
    if number < len(FIRST_LEADERS):
        army[0] = FIRST_LEADERS[number]
    # The enemy has no research, skills or equipment, and makes up for them in numbers.
    boss = number % CHAPTER_BATTLES == CHAPTER_BATTLES - 1
    count = stack_size(level) * (0.4 + level / 32) * (BOSS_STRENGTH if boss else 1)
    stacks = [(sid, max(1, round(count * stack_share(sid, level, newest))), slot, 0)
              for sid, slot in zip(army, SLOT_ORDER)]
    return {"sid": 10001 + number, "cid": 1 + number // CHAPTER_BATTLES, "icon": str(army[0]),
            "story": str(101800 + number), "exp": tidy(0.15 * level_experience(level)),
            "armytroops": joined(value for stack in stacks for value in stack)}


# Main tasks. Each line hands out one task at a time. The task tip and the guide know the lines' first sids.

BY_SERVER, BUILDING_LEVEL, OUTPUT, MECHA_COUNT = 1, 2, 3, 4
FIRST_BATTLE_AWARDS = [
    (117, "10002,2", "19,1"), (117, "10012,2", "19,1"), (307, "10021,1", "19,1"), (576, "10021,2", "19,2"),
    (790, "10013,1", "19,2"), (590, "10022,1", "18,1,22,1"), (2450, "", "19,3"), (3773, "", "19,3"),
]
MINE_GOALS = [2, 3, 5, 7, 9, 11, 13, 15, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53, 56, 58, 60]
EVERY_FIVE = [1, 3, *range(5, 61, 5)]
# Kind, first sid, goals, jump code, icon, and the base centre's level that opens the building.
BUILDING_LINES = [
    (7, 152, range(2, 61), 2, "constrc_1_icon.png", 1),
    (1, 225, MINE_GOALS, 12, "constrc_13_icon.png", 1),
    (2, 250, MINE_GOALS, 13, "constrc_14_icon.png", 1),
    (3, 275, MINE_GOALS, 14, "constrc_12_icon.png", 1),
    (4, 300, EVERY_FIVE, 15, "constrc_11_icon.png", 10),
    (5, 320, EVERY_FIVE, 3, "constrc_10_icon.png", 3),
    (8, 340, EVERY_FIVE, 7, "constrc_2_icon.png", 6),
    (6, 368, range(1, 59, 3), 8, "constrc_7_icon.png", 1),
    (9, 390, EVERY_FIVE, 6, "constrc_4_icon.png", 5),
    (10, 410, EVERY_FIVE, 11, "constrc_9_icon.png", 13),
]
# Kind, jump code, icon, how many of the building a commander has at first and at last, and the opening level.
OUTPUT_LINES = [
    (1, 12, "item_tie2_icon.png", 2, 10, 3), (2, 13, "item_oil2_icon.png", 2, 10, 3),
    (3, 14, "item_gui2_icon.png", 2, 10, 3), (4, 15, "item_you2_icon.png", 0, 4, 10),
    (5, 3, "item_gold2_icon.png", 1, 1, 4),
]
# What the server measures, first sid, pairs of goal and the level it suits, jump code, icon and the item awarded.
CAREER_LINES = [
    (2, 100, [(level, level) for level in range(5, 61, 5)], 101, "task_commander_icon.png", ITEM_LUCKY_COIN),
    (3, 115, [(level, level) for level in range(5, 51, 5)], 101, "task_leadership_icon.png", ITEM_LEADER_MEDAL),
    (4, 130, [(5, 6), (15, 12), (30, 20), (60, 30), (100, 40), (150, 50)], 101, "task_skill_icon.png", ITEM_SKILL_MEDAL),
    (5, 500, [(1, 5), (10, 8), (40, 12), (100, 17), (200, 24), (350, 33), (550, 44), (800, 55)], 10,
     "task_research_icon.png", ITEM_EQUIP_CORE),
    (6, 515, [(1, 9), (10, 14), (25, 22), (50, 32), (80, 44)], 2, "task_enhance_icon.png", ITEM_ENHANCEMENT_MATERIAL),
    (7, 525, [(1, 10), (2, 20), (3, 30), (4, 40), (5, 50)], 1, "task_rank_icon.png", ITEM_HONOUR_MEDAL),
    (8, 535, [(1, 4), (4, 8), (8, 12), (16, 22), (24, 36)], 101, "task_equip_icon.png", ITEM_EQUIP_CORE),
    (9, 545, [(1, 4)], 18, "task_alliance_icon.png", ITEM_PEACE_SHIELD),
]
DESCRIPTION_OFFSET = 1000
CENTRE_TASK_SHARE = 0.15


def task(kind, goal, level, jump, icon, name, share=0.04, **columns):
    """A task that suits a commander of `level` and is worth `share` of that level's experience."""
    refund = tidy(200 + 0.15 * base_price(round(level)))
    return {"type": kind, "targetype": 0, "targeid": 0, "namevalue": str(goal), "taskstar": 0,
            "exp": tidy(10 + share * level_experience(level)), "power": 0, "props": "", "mecha": "",
            "resouce": joined([refund] * 3 + [tidy(refund / 5) if level >= 10 else 0]), "windowtype": str(jump),
            "icon": icon, "name": str(name), "description": str(name + DESCRIPTION_OFFSET), **columns}


def task_line(first_sid, tasks, opening_level=1):
    """A line that is of no use in a small base waits for the task that raises the base centre far enough."""
    after = BUILDING_LINES[0][1] + opening_level - 2 if opening_level > 1 else ""
    for sid, row in enumerate(tasks, first_sid):
        yield {"sid": sid, **row, "after": after}
        after = sid


def battle_tasks():
    goals = [(1, 1)] + [(chapter, won) for chapter in range(1, CHAPTERS + 1) for won in (3, 6, 9, 12, 16)]
    for index, (chapter, won) in enumerate(goals):
        level = battle_level(CHAPTER_BATTLES * (chapter - 1) + won - 1)
        row = task(BY_SERVER, won, level, f"100,{chapter}", "junxian_1_icon.png", 100599 + chapter, 0.27, targetype=1,
                   power=2, resouce="0,0,0,0", description=str(101500 + min(index, chapter + 5)))
        if index < len(FIRST_BATTLE_AWARDS):
            row["exp"], row["mecha"], row["props"] = FIRST_BATTLE_AWARDS[index]
        elif won == CHAPTER_BATTLES:
            row["props"] = joined([ITEM_LEADER_MEDAL, chapter, ITEM_HONOUR_MEDAL, 4 * chapter])
        else:
            row["props"] = joined([ITEM_SKILL_MEDAL, chapter + 1])
        yield row


def building_tasks(kind, goals, jump, icon):
    # The base centre's line keeps a commander's level near the centre's while the campaign holds out.
    share = CENTRE_TASK_SHARE if kind == 7 else 0.04
    for goal in goals:
        row = task(BUILDING_LEVEL, goal, goal, jump, icon, 200000 + kind, share, targeid=kind)
        if kind == 6 and goal == 1:
            # What the rest of the new-player guide spends.
            row["props"] = joined([ITEM_LEADER_MEDAL, 1, ITEM_GUIDE_BOOST, 1])
        elif kind == 7:
            row["props"] = joined([ITEM_LEADER_MEDAL, 1 + goal // 10])
        yield row


def output_tasks(kind, jump, icon, fewest, most, opening_level):
    for level in range(opening_level + 2, 58, 6):
        count = fewest + (most - fewest) * level / LEVELS[-1]
        hourly = 60 * base_output(level) * (count * BUILDINGS[kind].produce + BUILDINGS[7].produce)
        yield task(OUTPUT, round(float(f"{hourly:.2g}")), level, jump, icon, 200020 + kind, targeid=kind)


def mecha_tasks():
    for tier in TIERS:
        for series in range(len(SERIES)):
            level = camp_level(series, tier)
            goal = 10 * max(2, round(stack_size(level) / 10))
            yield task(MECHA_COUNT, goal, level, 9, f"task_{SERIES[series].name}_icon.png",
                       200100 + 5 * series + tier, 0.08, targeid=mecha_sid(series, tier),
                       props=joined([ITEM_ENHANCEMENT_MATERIAL, 2 * tier]))


def task_rows():
    yield from task_line(1, battle_tasks())
    yield from task_line(68, mecha_tasks())
    for kind, first_sid, goals, jump, icon, opening_level in BUILDING_LINES:
        yield from task_line(first_sid, building_tasks(kind, goals, jump, icon), opening_level)
    for index, line in enumerate(OUTPUT_LINES):
        yield from task_line(430 + 12 * index, output_tasks(*line), line[-1])
    for measure, first_sid, goals, jump, icon, item in CAREER_LINES:
        tasks = [task(BY_SERVER, goal, level, jump, icon, 200040 + measure, targetype=measure,
                      props=joined([item, 1 + level // 5])) for goal, level in goals]
        yield from task_line(first_sid, tasks, max(2, goals[0][1] - 1))


def main():
    write("mecha", [mecha_row(series, tier) for series in range(len(SERIES)) for tier in TIERS])
    write("consume", [*building_costs(), *research_costs(), *mecha_costs(), *item_costs()])
    write("mechaEnhance", enhance_rows())
    write("equip", equip_rows())
    write("battle", map(battle_row, range(CHAPTERS * CHAPTER_BATTLES)))
    write("task", task_rows())


if __name__ == "__main__":
    main()
