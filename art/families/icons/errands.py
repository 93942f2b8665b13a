"""Tasks, activities and the entrances of the game's side halls."""

from families.icons.items import leader_medal, star_crystal
from families.icons.tiles import LAGOON, MOSS, OCHRE, RUST, SEA, SLATE, VIOLET, WINE, caption, corner, icon_files, inlay, tile
from families.mechas import guns
from families.parts import machines, subjects, treasures
from families.parts.subjects import shrunk
from kit.glyphs import emblem
from kit.goods import RESOURCES, faceted_star, metal_paint, modelled
from kit.palette import AMBER, BLUE, COBALT, CYAN, GOLD, GREEN, LIME, ORANGE, PURPLE, RED, SILVER, TEAL, WHITE
from kit.svg import flatten, line, path, rect, text


def growth_chart():
    bars = [
        rect(8 + 22 * index, 92 - height, 18, height, metal_paint(GOLD), 2)
        for index, height in enumerate((20, 32, 46, 64))
    ]
    return flatten([bars, line("M10 54L36 38L48 42L76 16", LIME, 7), path("M90 4L84 30L64 9Z", LIME)])


def new_mecha():
    """A mecha of the gun series, fresh from the line."""
    osprey = guns.osprey()
    return modelled((osprey.body + osprey.carriage(0)).turn(60))


def arena():
    return subjects.crossed_swords(SILVER) + shrunk(treasures.cup(), 50, 54, 76)


def tasks():
    gems = treasures.gem_pile(2)
    return {
        "junxian_1": tile(SEA, subjects.war_map()),
        "task_commander": tile(VIOLET, subjects.commander(), corner("up")),
        "task_leadership": tile(WINE, leader_medal(), corner("up")),
        "task_skill": tile(LAGOON, treasures.book(PURPLE, "bolt")),
        "task_research": tile(SEA, subjects.flask(), corner("atom", CYAN)),
        "task_enhance": tile("#3c3ca8", star_crystal(), corner("up")),
        "task_rank": tile(MOSS,
                          emblem("upgrade", 50, 64, 70, GOLD) + faceted_star(50, 20, 20)),
        "task_equip": tile(SLATE, treasures.blueprint(emblem("gear", -10, 0, 48), emblem("wrench", 20, 6, 40, AMBER))),
        "task_alliance": tile(SEA, subjects.alliance_arms()),
        "task_produce": tile(SEA, new_mecha(), corner("plus")),
        "daodan_3": tile(RUST, subjects.mecha_face(COBALT), corner("plus")),
        "task_choujiang": tile(OCHRE, modelled(treasures.chest(COBALT)), corner("search", WHITE)),
        "task_jingjichang": tile(WINE, arena(), burst=True),
        "task_juanxian": tile(MOSS, emblem("donate", 50, 50, 92, AMBER)),
        "task_juneng": tile(SEA, modelled(machines.reactor()), corner("bolt", AMBER)),
        "task_jiasu": tile(LAGOON, subjects.stopwatch(), corner("speed")),
        "task_chongzhi": tile(VIOLET, shrunk(gems, 46, 56, 92), corner("plus")),
        "task_shangdian": tile(SEA, subjects.stall()),
        "task_yijian": tile(OCHRE, modelled(subjects.workshop()), corner("bolt", CYAN)),
        "juneng_juzhen": tile("#3c3ca8", modelled(machines.planetoid(TEAL)), inlay(star_crystal(), 32)),
        "lianmeng_shangdian": tile(OCHRE, subjects.stall(BLUE), inlay(subjects.alliance_arms(), 44)),
    }


def activities():

    def day(colour, words):
        return treasures.calendar(colour, text(words, 0, 15, 42 if len(words) < 3 else 34, colour, None))

    pictures = {
        "chengzhang": (VIOLET, growth_chart()),
        "kaifuchongji": (SEA, modelled(machines.thruster(RED).pitch(58).turn(-45)), caption("Lv", AMBER)),
        "item_xunzhang2": (VIOLET, subjects.alliance_arms(RED), inlay(treasures.gem_pile(1), 36)),
        "shouchong": (OCHRE, modelled(treasures.gift(RED)), caption("1", AMBER), inlay(treasures.gem_pile(1), 36)),
        "leichong": (WINE, treasures.gem_pile(5)),
        "signdouble": (MOSS, day(ORANGE, "×2")),
        "statwar": (SEA,
                    flatten(faceted_star(x, y, radius) for x, y, radius in ((21, 62, 23), (79, 62, 23), (50, 44, 36)))),
        "doublewar": (RUST, shrunk(RESOURCES["experience"](), 54, 58, 84), caption("×2", AMBER)),
        "libao_shishi": (SEA, modelled(treasures.gift(PURPLE)), inlay(treasures.price_tag(RED, "%"), 50)),
        "dazhe": (OCHRE, treasures.price_tag(RED, "%")),
        "huodong_shitian": (LAGOON, day(RED, "10")),
        "huodong_vipqiandao": (VIOLET, day(PURPLE, "VIP"), inlay(treasures.crown(), 36)),
        "huodong_choujiang": (VIOLET, treasures.wheel(RED, BLUE, AMBER, GREEN)),
        "huodong_daditu": (RUST, subjects.globe(), inlay(treasures.salvage_token())),
        "jssc": (RUST, modelled(machines.crane().turn(-25)), inlay(subjects.stopwatch(), 44)),
        "lmfl": (MOSS, subjects.alliance_arms(GREEN), inlay(RESOURCES["coin"](), 40)),
        "qlzf": (LAGOON, modelled(subjects.plot("#b7a04e") + subjects.oil_field()), corner("flag", RED)),
    }
    return {name: tile(*parts, burst=True) for name, parts in pictures.items()}


def assets():
    yield from icon_files(tasks() | activities())
