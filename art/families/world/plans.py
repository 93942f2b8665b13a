"""Where the game puts things on the two islands, as points of the picture. These follow res/data/citybuild_config.json."""

from families.world.town import TOWN

MAP_SIDE = 1536
#: The bottom left corners of the buildings and of the production sites, from the map's bottom left.
LOTS = [("base", 152, 837), ("alliance", 40, 514), ("coinfactory", 110, 302), ("technology", 880, 807),
        ("warehouse", 712, 1123), ("warehouse", 585, 1067), ("produce", 475, 646), ("army_camp", 580, 438),
        ("army_remould", 908, 519), ("army_camp", 741, 508)]
SITES = [(310, 331), (207, 374), (208, 530), (20, 496), (648, 456), (849, 544), (91, 655), (417, 798), (930, 446),
         (1047, 763), (1193, 718), (760, 1002), (215, 883), (512, 255), (345, 183), (88, 197), (97, 984), (1194, 958),
         (885, 1056), (511, 1032), (702, 1067), (430, 1083), (559, 1138), (266, 1170), (108, 1193), (771, 1255),
         (903, 1198), (1048, 1172), (1151, 1127)]
URANIUM_SITES = [(682, 240), (1010, 265), (669, 102), (1142, 171), (1254, 289)]
OFFSHORE_SITE, CITY_BUTTON = (0, 0), (633, 680)
#: The middle of a site and of the city button's ground within their pictures, from the bottom left.
SITE_MIDDLE, CITY_BUTTON_MIDDLE = (115, 53), (178, 76)


def on_map(corner, within):
    return corner[0] + within[0], MAP_SIDE - corner[1] - within[1]


def city_lots():
    """(name, x, y) of each building's origin."""
    return [(name, *on_map(corner, TOWN[name].origin)) for name, *corner in LOTS]


def to_ground(x, y):
    """The modeller's x and y of a point of the picture."""
    return y + x / 2, y - x / 2
