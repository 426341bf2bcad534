"""The tunes: a melody and its chords, arranged for each race's own band. A tune plays twice, on two instruments."""
from bake import write_yaml

CHORDS = {  # root, fifth, octave, tenth
    "D": "D3 A3 D4 F#4", "Dm": "D3 A3 D4 F4", "Em": "E3 B3 E4 G4", "F": "F2 C3 F3 A3", "G": "G2 D3 G3 B3",
    "Gm": "G2 D3 G3 Bb3", "A": "A2 E3 A3 C#4", "Am": "A2 E3 A3 C4", "Bb": "Bb2 F3 Bb3 D4", "Bm": "B2 F#3 B3 D4",
    "C": "C3 G3 C4 E4",
}
BROKEN_CHORDS = {3: (0, 1, 2, 3, 2, 1), 4: (0, 1, 2, 1, 3, 1, 2, 1)}  # in quavers, by the beats of a bar

HEARTH = dict(beats=3, tempo=96, chords="D G D A D G A D Bm G D A G D A D", melody="""
    A4:1 D5:1.5 E5:.5 | G5:1 F#5:.5 E5 D5:1 | F#5:1.5 E5:.5 D5:1 | E5:2 A4:1 |
    A4:1 D5:1.5 F#5:.5 | B5:1 A5:.5 G5 F#5:1 | E5:1 G5:.5 F#5 E5:1 | D5:2 -:1 |
    F#5:1 B5:1.5 A5:.5 | G5:1 D5 G5 | A5:1.5 G5:.5 F#5:1 | E5:2 F#5:1 |
    G5:1 B5:.5 A5 G5:1 | F#5:1 A5:.5 F#5 D5:1 | E5:1.5 D5:.5 C#5:1 | D5:2 -:1""")
ROAD = dict(beats=4, tempo=92, chords="Dm C Dm Am F C G Dm F C Dm Am Bb F C Dm", melody="""
    D4:1.5 A4:.5 A4:1 G4:.5 F4 | G4:1.5 E4:.5 C4:2 | D4:1 F4 A4 D5 | C5:1.5 B4:.5 A4:2 |
    A4:1.5 C5:.5 C5:1 A4 | G4:1.5 F4:.5 E4:1 G4 | B4:1 G4 D4 E4:.5 F4 | D4:3 -:1 |
    F5:2 E5:1 C5 | E5:1.5 D5:.5 C5:1 G4 | A4:1 D5 F5 D5 | E5:3 -:1 |
    D5:1.5 C5:.5 Bb4:1 D5 | C5:1.5 A4:.5 F4:1 A4 | G4:1 C5 E4:1.5 F4:.5 | D4:3 -:1""")
BANNERS = dict(beats=4, tempo=84, chords="D C G D Bb C A D", melody="""
    D4:.75 D4:.25 A4:2 F#4:.5 A4 | G4:1.5 E4:.5 C5:2 | B4:1 D5 B4:.75 A4:.25 G4:1 | A4:3 -:1 |
    Bb4:1.5 F4:.5 D5:2 | C5:1.5 G4:.5 E5:2 | E5:1 C#5:.75 B4:.25 A4:1 C#5 | D5:3 -:1""")
SIEGE = dict(beats=4, tempo=112, chords="Dm Dm Bb A Dm Gm A Dm Gm Dm Bb F Gm Dm A A", melody="""
    D4:1.5 D4:.5 F4:1 E4 | D4:1 A4:3 | Bb4:1.5 A4:.5 G4:1 F4 | E4:3 -:1 |
    D4:1.5 F4:.5 A4:1 D5 | D5:1.5 C5:.5 Bb4:1 G4 | A4:1 G4:.5 F4 E4:2 | D4:3 -:1 |
    G4:1 Bb4 D5:2 | F5:1.5 E5:.5 D5:2 | D5:1 Bb4 F4 Bb4 | A4:3 -:1 |
    Bb4:1.5 A4:.5 G4:2 | A4:1.5 G4:.5 F4:2 | E4:1 A4 C#5 E5 | C#5:2 A4:1 -""")
REEDS = dict(beats=3, tempo=76, chords="Em D Em Bm G D Am Em G D Em Bm C G D Em", melody="""
    B4:2 E5:1 | F#5:1.5 E5:.5 D5:1 | E5:1 G5 B5 | F#5:2 -:1 | G5:2 B5:1 | A5:1.5 F#5:.5 D5:1 | C5:1 E5 D5 | B4:2 -:1 |
    D5:1 G5 B5 | D6:2 A5:1 | B5:1.5 A5:.5 G5:1 | F#5:2 -:1 |
    E5:1 G5 C6 | B5:1.5 G5:.5 D5:1 | F#5:1 A5 F#5 | E5:2 -:1""")

RACE_BANDS = {
    1: dict(leads=("flute", "lute"), plucked="lute"),
    2: dict(leads=("harp", "flute"), plucked="harp", transpose=2, pace=.92),
    3: dict(leads=("horn", "lute"), plucked="harp", transpose=-5, pace=1.04),
}


def arrange(tune, leads, plucked, transpose=0, pace=1, drums=None, loop=True):
    beats, chords = tune["beats"], [CHORDS[name].split() for name in tune["chords"].split()]
    melody, length = " ".join(tune["melody"].split()), beats * len(chords)
    broken = " ".join(f"{chord[step]}:.5" for chord in chords for step in BROKEN_CHORDS[beats])
    held = " ".join(f"{chord[0]}+{chord[3]}:{beats}" for chord in chords)
    tracks = [dict(voice=voice, notes=melody, at=verse * length, gain=.8) for verse, voice in enumerate(leads)]
    tracks.append(dict(voice=plucked, notes=broken, times=len(leads), gain=.34))
    tracks.append(dict(voice="viol", notes=held, times=len(leads), gain=.17))
    if drums:
        tracks.append(dict(voice="drum", notes=drums, times=len(leads) * len(chords), gain=.45))
    return dict(tempo=tune["tempo"] * pace, transpose=transpose, reverb=.45, volume=.7, loop=loop, tracks=tracks)


MARCHING, CHARGING = "D2:2 D2:1.5 A2:.5", "D2:1 D2:.5 D2 A2:1 D2:.5 A2"
tunes = {
    "Tamsko_Splash_Loop": arrange(BANNERS, ("horn",), "harp", drums=MARCHING, loop=False),
    "QvR_Prestige_Music": arrange(SIEGE, ("horn", "flute"), "lute", drums=CHARGING),
    "Quillow_ReedmereMIX_Loop": arrange(REEDS, ("flute", "bell"), "harp"),
}
for race, band in RACE_BANDS.items():
    tunes[f"Tamsko_Field_Loop_{race}"] = arrange(HEARTH, **band)
    tunes[f"Tamsko_Map_Loop_{race}"] = arrange(ROAD, **band, drums=MARCHING)
write_yaml("Audio/tunes.sounds.yaml", tunes)
