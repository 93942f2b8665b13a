"""One-colour symbols on a 100 by 100 square, and two ways to draw them: flat, and as a raised emblem."""

from kit.palette import ICE, INK, darken, lighten
from kit.svg import arc, flatten, line, linear, outline, path, place, polar, star_points


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _cog(x, y, outer, inner, teeth):
    step = 360 / teeth
    tooth = ((inner, -0.3), (outer, -0.17), (outer, 0.17), (inner, 0.3))
    return outline([polar(x, y, radius, step * (index + share)) for index in range(teeth) for radius, share in tooth])


_SHIELD = "M50 6C62 14 74 17 87 17V46C87 70 70 86 50 95 30 86 13 70 13 46V17C26 17 38 14 50 6Z"
_PAGE = "M18 7H62L83 28V93H18Z"
_PERSON = _disc(50, 29, 20) + "M12 91C12 66 28 55 50 55S88 66 88 91Z"
_BUBBLE = "M18 13H82Q93 13 93 24V60Q93 71 82 71H48L24 91V71H18Q7 71 7 60V24Q7 13 18 13Z"

#: name: (area filled by the even-odd rule, lines, their width)
GLYPHS = {
    "plus": ("M41 14H59V41H86V59H59V86H41V59H14V41H41Z", ),
    "minus": ("M14 41H86V59H14Z", ),
    "cross": ("", "M22 22L78 78M78 22L22 78", 16),
    "tick": ("", "M16 53L40 77L85 25", 16),
    "info": (_disc(50, 18, 11) + "M33 37H60V78H70V91H31V78H41V50H33Z", ),
    "help": (_disc(49, 85, 9), "M28 33C28 7 73 7 73 33C73 49 49 48 49 64", 14),
    "alert": ("M39 9H61L57 64H43Z" + _disc(50, 82, 10), ),
    "warning": ("M50 6L97 90H3ZM44 35L46 64H54L56 35Z" + _disc(50, 76, 6), ),
    "search": ("", _disc(42, 42, 28) + "M64 64L87 87", 12),
    "clock": ("", _disc(50, 50, 39) + "M50 27V52L67 62", 10),
    "hourglass": ("M20 6H80V16H20ZM20 84H80V94H20ZM36 29H64L50 46ZM50 62L68 84H32Z",
                  "M28 14C28 40 44 42 44 50S28 60 28 86M72 14C72 40 56 42 56 50S72 60 72 86", 6),
    "lock": ("M17 43H83V93H17ZM45 80H55L53 69A8 8 0 1 0 47 69Z", "M31 42V31A19 19 0 0 1 69 31V42", 11),
    "unlock": ("M17 43H83V93H17ZM45 80H55L53 69A8 8 0 1 0 47 69Z", "M31 42V27A19 19 0 0 1 68 22", 11),
    "key": (_disc(31, 33, 25) + _disc(27, 29, 9), "M46 48L86 88M64 66L75 55M77 79L88 68", 11),
    "star": (outline(star_points(50, 54, 48, 21)), ),
    "heart": ("M50 90C20 68 6 52 6 34 6 10 38 4 50 28 62 4 94 10 94 34 94 52 80 68 50 90Z", ),
    "trash": ("M38 7H62L65 16H86V27H14V16H35ZM21 33H79L74 93H26ZM35 43L37 83H44L43 43ZM57 43L56 83H63L65 43Z", ),
    "speed": ("M8 17L50 50L8 83ZM51 17L95 50L51 83Z", ),
    "play": ("M24 11L88 50L24 89Z", ),
    "skip": ("M14 14L68 50L14 86ZM70 14H86V86H70Z", ),
    "up": ("M50 7L91 51H66V91H34V51H9Z", ),
    "down": ("M50 93L91 49H66V9H34V49H9Z", ),
    "left": ("M7 50L49 9V34H91V66H49V91Z", ),
    "right": ("M93 50L51 9V34H9V66H51V91Z", ),
    "chevron_left": ("", "M66 16L31 50L66 84", 16),
    "chevron_right": ("", "M34 16L69 50L34 84", 16),
    "chevron_up": ("", "M16 66L50 31L84 66", 16),
    "chevron_down": ("", "M16 34L50 69L84 34", 16),
    "upgrade": ("M50 6L88 38V58L50 27L12 58V38ZM50 42L88 74V94L50 63L12 94V74Z", ),
    "back": ("M5 38L39 8V68Z", "M36 38H60A24 24 0 0 1 60 86H34", 14),
    "refresh": ("M92 12V46H58Z", arc(49, 52, 34, 115, 412), 13),
    "swap": ("M95 30L66 7V53ZM5 70L34 47V93Z", "M16 30H68M84 70H32", 13),
    "share": (_disc(22, 50, 15) + _disc(76, 21, 15) + _disc(76, 79, 15), "M76 21L22 50L76 79", 8),
    "send": ("M95 8L74 88L50 68L38 88L34 60L5 48ZM41 58L44 66L80 24Z", ),
    "mail": ("M6 19H94L50 55ZM6 28L50 64L94 28V82H6Z", ),
    "mail_open": ("M6 42L50 72L94 42V92H6ZM20 8H80V43L50 63L20 43ZM31 20V26H69V20ZM31 33V39H69V33Z", ),
    "chat": (_BUBBLE + _disc(29, 42, 6) + _disc(50, 42, 6) + _disc(71, 42, 6), ),
    "edit": ("M9 91L15 66L34 85ZM20 61L58 23L77 42L39 80ZM63 18L74 7L93 26L82 37Z", ),
    "list": ("M8 15H24V31H8ZM32 17H92V29H32ZM8 42H24V58H8ZM32 44H92V56H32ZM8 69H24V85H8ZM32 71H92V83H32Z", ),
    "report": (_PAGE + "M30 38V45H70V38ZM30 54V61H70V54ZM30 70V77H56V70Z", ),
    "task": ("M15 15H30V27H70V15H85V95H15ZM27 61L44 79L74 48L66 40L44 63L35 53ZM36 5H64V21H36Z", ),
    "book": ("M5 17C22 12 36 14 47 23V88C36 80 22 78 5 82ZM95 17C78 12 64 14 53 23V88C64 80 78 78 95 82Z", ),
    "calendar": ("M9 17H91V35H9ZM9 40H91V92H9ZM29 66L45 82L72 55L65 48L45 68L36 59Z", "M29 9V20M71 9V20", 9),
    "sword": ("M93 7L89 29L46 67L33 54L71 11Z", "M22 50L50 78M35 65L14 86", 10),
    "swords": ("M7 7L26 10L72 62L62 72L10 26ZM93 7L90 26L66 47L55 35L74 10ZM34 55L45 66L38 72L28 62Z",
               "M58 81L81 58M70 70L88 88M42 81L19 58M30 70L12 88", 9),
    "shield": (_SHIELD, ),
    "alliance": (_SHIELD + outline(star_points(50, 49, 26, 11)), ),
    "target": (_disc(50, 50, 8), _disc(50, 50, 31) + "M50 7V29M50 71V93M7 50H29M71 50H93", 9),
    "flag": ("M27 12C48 2 62 26 90 14L78 36L90 56C62 68 48 44 27 54Z", "M19 10V91", 9),
    "pin": ("M50 96C28 68 17 54 17 38A33 33 0 0 1 83 38C83 54 72 68 50 96Z" + _disc(50, 38, 13), ),
    "bookmark": ("M21 6H79V95L50 72L21 95Z" + outline(star_points(50, 38, 20, 9)), ),
    "gift": ("M8 31H44V49H8ZM56 31H92V49H56ZM14 54H44V93H14ZM56 54H86V93H56Z",
             "M50 28C40 2 14 12 30 26ZM50 28C60 2 86 12 70 26Z", 7),
    "crown": ("M6 26L30 48L50 13L70 48L94 26L84 72H16ZM16 78H84V89H16Z", ),
    "medal": ("M20 5H42L50 19L58 5H80L63 34H37Z" + _disc(50, 66, 29) + outline(star_points(50, 67, 19, 8)), ),
    "trophy": ("M26 8H74V36C74 52 64 60 56 62V76H68L73 93H27L32 76H44V62C36 60 26 52 26 36Z",
               "M26 19H11C11 38 18 46 31 48M74 19H89C89 38 82 46 69 48", 7),
    "podium": ("M36 40H64V92H36ZM5 57H32V92H5ZM68 68H95V92H68Z" + outline(star_points(50, 21, 18, 8)), ),
    "person": (_PERSON, ),
    "people": (_disc(37, 33, 17) + "M4 88C4 66 18 56 37 56S70 66 70 88Z" + _disc(72, 31, 13) +
               "M62 52C84 46 97 60 97 78H76C75 67 70 58 62 52Z", ),
    "person_add": (_disc(38, 30, 19) + "M4 90C4 66 18 55 38 55S72 66 72 90Z", "M80 26V56M65 41H95", 9),
    "ban": ("", _disc(50, 50, 38) + "M24 24L76 76", 12),
    "exit": ("M96 50L70 26V74Z", "M54 28V12H12V88H54V72M38 50H72", 10),
    "home": ("M50 7L96 50H83V91H60V63H40V91H17V50H4Z", ),
    "globe": ("", _disc(50, 50, 41) + "M50 9C24 30 24 70 50 91C76 70 76 30 50 9M13 36H87M13 64H87", 7),
    "map": ("M6 22L32 12V78L6 88ZM37 12L63 22V88L37 78ZM68 22L94 12V78L68 88Z", ),
    "gear": (_cog(50, 50, 46, 34, 8) + _disc(50, 50, 15), ),
    "wrench": ("M72 7L58 24L62 38L76 42L93 28C98 52 78 66 59 58L27 90C16 99 1 84 10 73L42 41C34 22 48 2 72 7Z", ),
    "hammer": ("M36 14C50 4 64 8 72 16L95 41L79 57L52 30C49 23 44 18 36 14Z", "M58 42L15 85", 13),
    "flask": ("M34 6H66V15H61V37L88 81Q92 94 79 94H21Q8 94 12 81L39 37V15H34ZM46 15V39L35 58H65L54 39V15Z", ),
    "bag": ("M8 30H92V54H58V48H42V54H8ZM8 60H42V68H58V60H92V88H8Z", "M35 28V16H65V28", 8),
    "cart": (_disc(39, 85, 8) + _disc(76, 85, 8) + "M24 24H95L85 56H32Z", "M6 13H20L34 68H83", 8),
    "crate": ("M50 5L89 25L50 45L11 25ZM8 31L47 51V96L8 75ZM92 31L53 51V96L92 75Z", ),
    "bolt": ("M60 3L17 57H44L37 97L84 39H55Z", ),
    "flame": ("M52 3C56 28 84 38 84 64A34 32 0 0 1 16 64C16 50 24 42 30 32C33 40 36 43 40 45C38 28 42 14 52 3Z"
              "M50 58C44 66 37 70 37 78A13 11 0 0 0 63 78C63 70 55 66 50 58Z", ),
    "burst": (outline(star_points(50, 50, 48, 24, 9, 8)), ),
    "eye": ("M3 50C24 14 76 14 97 50C76 86 24 86 3 50Z" + _disc(50, 50, 20) + _disc(50, 50, 10), ),
    "radar": (_disc(50, 50, 7), arc(50, 50, 41, 65, 380) + arc(50, 50, 23, 80, 365) + "M50 50L78 18", 8),
    "skull": ("M50 7C76 7 88 24 88 44C88 58 82 64 73 68V90H61V79H56V90H44V79H39V90H27V68C18 64 12 58 12 44"
              "C12 24 24 7 50 7ZM50 56L44 68H56Z" + _disc(34, 45, 11) + _disc(66, 45, 11), ),
    # A helmet with a swept crest, a gem on the brow, a visor slit and chin vents; its parts must not overlap.
    "mecha": ("M34 26L50 18L66 26L78 40L80 62L68 84L58 92H42L32 84L20 62L22 40ZM50 27L55 33L50 39L45 33Z"
              "M28 46H72L70 61H30ZM43 74H47V86H43ZM53 74H57V86H53Z"
              "M41 22L37 5H44L46 20ZM59 22L63 5H56L54 20ZM11 43H19V63L11 58ZM89 43H81V63L89 58Z", ),
    "weight": ("M25 36H75L90 91H10Z", _disc(50, 22, 12), 8),
    "dodge": ("M62 10L96 50L62 90H42L76 50L42 10Z", "M12 29H38M6 50H54M12 71H38", 9),
    "diamond": (
        "M26 14H44L34 35H7ZM56 14H74L93 35H66ZM50 15L60 35H40ZM7 41H34L45 86ZM40 41H60L50 90ZM66 41H93L55 86Z", ),
    "horn": ("M8 38H30L70 13V83L30 60H8ZM20 65H35L41 89H27Z", "M82 34Q94 48 82 62", 8),
    "speaker": ("M7 36H25L51 13V87L25 64H7Z", "M65 35Q76 50 65 65M78 21Q100 50 78 79", 8),
    "music": (_disc(26, 77, 15) + _disc(72, 68, 15), "M37 76V21L83 11V67M37 34L83 24", 9),
    "bell": (
        "M50 6C70 8 77 24 77 42C77 60 82 66 91 76H9C18 66 23 60 23 42C23 24 30 8 50 6ZM37 82H63A13 13 0 0 1 37 82Z", ),
    "clip": ("", "M66 30L36 62C28 72 40 82 49 73L81 39C98 20 73 0 56 17L20 55C-2 80 30 108 54 86L80 60", 8),
    "chart": ("M10 58H30V90H10ZM40 36H60V90H40ZM70 10H90V90H70Z", ),
    "dice": ("M22 10H78Q90 10 90 22V78Q90 90 78 90H22Q10 90 10 78V22Q10 10 22 10Z" +
             "".join(_disc(x, y, 7) for x, y in ((30, 30), (70, 30), (50, 50), (30, 70), (70, 70))), ),
    "atom": (_disc(50, 50, 8), "M8 50A42 16 0 0 0 92 50A42 16 0 0 0 8 50M29 14A42 16 60 0 0 71 86A42 16 60 0 0 29 14"
             "M71 14A42 16 120 0 0 29 86A42 16 120 0 0 71 14", 5),
    "factory": ("M8 91V44L34 58V42L60 58V42L72 49V10H90V91ZM20 70V80H32V70ZM43 70V80H55V70ZM66 70V80H78V70Z", ),
    "donate": ("M4 66H18V92H4ZM22 68C34 58 42 64 60 65C67 66 67 74 60 75H46V78H66L88 65C95 62 99 69 94 73L64 92H22Z" +
               _disc(56, 31, 24) + "M56 18L46 31L56 44L66 31Z", ),
}


def _shape(name, paint, swell=0):
    area, lines, width = (GLYPHS[name] + ("", 0))[:3]
    rim = {"stroke": paint, "stroke_width": swell, "stroke_linejoin": "round"} if swell else {}
    return flatten(
        [area and path(area, paint, fill_rule="evenodd", **rim), lines and line(lines, paint, width + swell)])


def _centred(parts, x, y, size, turn):
    return place(place(parts, -50, -50), x, y, size / 100, turn)


def glyph(name, x, y, size, colour=ICE, turn=0):
    """A flat symbol, centred on (x, y)."""
    return _centred(_shape(name, colour), x, y, size, turn)


def emblem(name, x, y, size, colour=ICE, turn=0):
    """A symbol as a raised piece of enamel with a dark rim, which reads on any background."""
    face = linear((0, lighten(colour, 0.65), 1), (0.45, lighten(colour, 0.1), 1), (1, darken(colour, 0.22), 1),
                  span=(35, 5, 60, 95))
    rim = min(9, 330 / size)
    side = [place(_shape(name, darken(colour, 0.55)), step * 0.4, step) for step in (4, 2)]
    return _centred([
        _shape(name, INK, rim),
        place(_shape(name, INK, rim), 1.6, 4), side,
        place(_shape(name, lighten(colour, 0.85)), -0.4, -1),
        _shape(name, face)
    ], x, y - size * 0.015, size, turn)
