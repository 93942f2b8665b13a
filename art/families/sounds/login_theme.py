"""The sea at dawn: slow, in the minor, with a horn call."""

from families.sounds.band import LOW, MIDDLE, TENOR, Score, bass, drum, flute, harp, horn, strings, surf
from families.sounds.listing import MUSIC, listed
from kit.synth import in_hall, looped, peaking


def assets():
    score = Score(76, "Bm G D A Bm G Em F#m | G A Bm D Em G A A")
    score.harmony(strings, 0.17, range(16), MIDDLE - 1)
    score.harmony(strings, 0.06, range(8, 15), MIDDLE + 14)
    score.figure(bass, 0.28, range(16), LOW + 2, "0___")
    score.figure(harp, 0.2, range(16), TENOR + 2, "0.23.24.")
    score.melody(
        horn, 0.3, 0, "-:2 B3 D4 | D4:1.5 E4:.5 G4:2 | F#4:2.5 E4:.5 D4 | E4:3 - |"
        "- F#4 B4:2 | B4:1.5 A4:.5 G4 D4 | E4:2 G4 B4 | A4:2 F#4:2")
    score.melody(
        flute, 0.23, 8, "B4:1.5 D5:.5 G5:2 | E5:3 C#5 | D5:1.5 E5:.5 F#5:2 | A5:3 F#5 |"
        "G5:2 E5 B4 | D5:2 B4 D5 | E5:4 | C#5:3 -")
    score.melody(horn, 0.16, 8, "G3:2 B3:2 | C#4:4 | B3:2 D4:2 | F#4:4 | E4:4 | D4:4 | C#4:2 E4:2 | A3:3 -")
    score.rhythm(drum(55, 1.0), 0.24, range(4, 16), "X......x")
    for bar in range(0, 16, 2):
        score.play(bar, 1, 0.22, surf(6))
    music = peaking(looped(in_hall(score.track, 2.8, 0.85), score.seconds), -14)
    return listed("login_theme", MUSIC, {"login": music})
