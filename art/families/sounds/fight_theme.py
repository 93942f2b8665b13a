"""A gallop of low strings and drums, which leaves room above for the guns."""

from families.sounds.band import LOW, MIDDLE, TENOR, Score, bass, drum, harp, horn, shaker, snare, spiccato, strings, surf
from families.sounds.listing import MUSIC, listed
from kit.synth import in_hall, looped, peaking


def assets():
    score = Score(132, "Dm Dm Bb C | Dm Dm Bb C Dm F Gm A | Bb C Dm F Gm Bb A A | Dm Bb Gm A")
    score.figure(spiccato, 0.3, range(24), TENOR - 3, "0.003.000.002.32")
    score.figure(bass, 0.27, range(24), LOW - 3, "0_00_00_")
    score.harmony(strings, 0.12, range(2, 24), MIDDLE + 5)
    score.figure(harp, 0.13, range(12, 24), MIDDLE + 5, "32023243")
    score.melody(
        horn, 0.36, 4, "D4:1.5 A3:.5 D4:.5 E4:.5 F4 | A4:3 G4:.5 A4:.5 | F4:1.5 D4:.5 F4 Bb4 | G4:3 - |"
        "D4:1.5 A3:.5 D4:.5 E4:.5 F4 | A4:2 C5:2 | Bb4:1.5 A4:.5 G4 D4 | E4:3 -")
    answer = ("F4:1.5 Bb4:.5 D5:2 | C5:1.5 G4:.5 E4 G4 | A4:1.5 F4:.5 D5:2 | C5:3 A4 |"
              "Bb4:1.5 C5:.5 D5:2 | F5:2 D5 Bb4 | A4:1.5 C#5:.5 E5:2 | C#5:2 A4:2")
    score.melody(horn, 0.27, 12, answer)
    score.melody(horn, 0.2, 12, answer, octave=-1)
    score.melody(horn, 0.28, 20, "D5:4 | -:4 | -:2 G3 Bb3 | A3:2 C#4:2")
    score.rhythm(drum(), 0.42, range(24), "X..x..X.X.....x.")
    score.rhythm(snare(), 0.34, range(4, 20), "....X..x....X.xx")
    score.rhythm(drum(98, 0.35), 0.3, range(3, 24, 4), "........x.xxX.XX")
    score.rhythm(shaker(), 0.08, range(24), "XxxxXxxxXxxxXxxx")
    for bar in (3, 11, 19):
        score.play(bar, 1, 0.3, surf(3.6))
    music = peaking(looped(in_hall(score.track, 1.5, 0.55), score.seconds), -13)
    return listed("fight_theme", MUSIC, {"fight": music})
