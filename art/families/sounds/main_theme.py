"""Morning on the island: a harp, a flute, and horns in the middle."""

from families.sounds.band import LOW, MIDDLE, TENOR, Score, bass, bell, drum, flute, harp, horn, shaker, strings, surf
from families.sounds.listing import MUSIC, listed
from kit.synth import faded, in_hall, peaking, samples

#: The game starts this theme again after this long, so it ends instead of looping.
SECONDS = 71


def assets():
    score = Score(84, "D G D A | D Bm G A D F#m Em A | G A F#m Bm Em G C A | Bm G A D")
    score.harmony(strings, 0.13, range(24), MIDDLE + 2)
    score.figure(harp, 0.26, range(12), TENOR + 2, "0234.324")
    score.figure(harp, 0.22, range(12, 23), TENOR + 2, "02345432")
    score.figure(harp, 0.26, [23], TENOR + 2, "0234.6..")
    score.figure(bass, 0.26, range(4, 23), LOW + 2, "0____02_")
    score.figure(bass, 0.26, [23], LOW + 2, "0___")
    score.melody(bell, 0.13, 0, "-:2 A5:2 | B5:2 D6:2 | -:2 F#5:2 | E5:4")
    score.melody(
        flute, 0.25, 4, "A4 D5:1.5 E5:.5 F#5 | F#5:1.5 E5:.5 D5 B4 | D5:1.5 B4:.5 G4 B4 | A4:3 - |"
        "A4 D5:1.5 E5:.5 F#5 | A5:2 F#5 C#5 | E5:1.5 F#5:.5 G5 B4 | E5:3 -")
    bridge = ("B3:1.5 D4:.5 G4:2 | E4:1.5 F#4:.5 E4 C#4 | C#4:1.5 F#4:.5 A4:2 | F#4:3 D4 |"
              "G4:1.5 F#4:.5 E4 B4 | B4:2 A4 G4 | G4:1.5 E4:.5 G4 C5 | A4:4")
    score.melody(horn, 0.28, 12, bridge)
    score.melody(bell, 0.08, 12, bridge, octave=1)
    score.melody(flute, 0.24, 20, "F#5:1.5 E5:.5 D5:2 | B4 D5 G5:2 | E5:2 C#5 E5 | D5:4")
    score.rhythm(shaker(), 0.06, range(8, 22), "x.Xxx.Xx")
    score.rhythm(drum(), 0.2, range(12, 20), "X....x..")
    for bar in (0, 2, 10, 21):
        score.play(bar, 0, 0.2, surf(6))
    music = peaking(faded(in_hall(score.track, 2.4, 0.75)[:samples(SECONDS)], 0.02, 1.5), -14)
    return listed("main_theme", MUSIC, {"main": music})
