"""Every building's picture, breathing light and icon. The city's shadows are part of its map."""

from families.icons.tiles import corner, tile
from families.world.fields import FIELDS
from families.world.town import TOWN
from kit.assets import frame, image
from kit.model import draw, ground_shadow, lights
from kit.palette import WHITE
from kit.svg import Picture, halo, masked, place, radial, rect

#: The side of a breathing light in map units; the game doubles every one but the base centre's.
GLOW_SIDE = 240
#: A building overflows the icon's square of 100 into the margin of its tile.
ICON_SIDE = 110


def icon(building, model, drawing):
    left, top, right, bottom = model.extent()
    scale = ICON_SIDE / max(right - left, bottom - top)
    drawing = place(drawing, 50 - scale * (left + right) / 2, 50 - scale * (top + bottom) / 2, scale)
    return tile(building.tile, drawing, building.mark and corner(*building.mark))


def breathing_light(building, model):
    middle = GLOW_SIDE / 2
    shine = lights(model, middle + building.origin[0] - building.glow[0],
                   middle - building.origin[1] + building.glow[1])
    fade = rect(0, 0, GLOW_SIDE, GLOW_SIDE, radial((0.6, WHITE, 1), (1, WHITE, 0)))
    picture = Picture(GLOW_SIDE, GLOW_SIDE, masked(fade, shine), halo(middle, middle, 70, building.light, 0.22))
    return picture if building.effect == "basecenter" else picture.resized(GLOW_SIDE // 2, GLOW_SIDE // 2)


def assets():
    for name, building in {**TOWN, **FIELDS}.items():
        model = building.model()
        drawing = [draw(model, 0, 0, shadow=False), building.signs()]
        shadow = name in FIELDS and ground_shadow(model.scaled(1, 1, 0.4), 0, 0)
        x, y = building.origin[0], building.size[1] - building.origin[1]
        yield frame("buildings", f"build_{name}", Picture(*building.size, place([shadow, drawing], x, y)))
        yield image(f"icon/icon/constrc_{building.icon}_icon", icon(building, model, drawing))
        if building.effect:
            yield frame("city", f"{building.effect}_effect", breathing_light(building, model))
