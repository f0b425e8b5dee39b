"""`_2FuzzballParade`: a bouncy C-major parade loop, 16 bars at 120 bpm (exactly 32 seconds).

Bass on the beat, chord stabs on the off-beats, a marimba tune and soft drums. The last bar sits
on G, which leads back into the opening C, and every note that rings past the end wraps round
into the start of the buffer, so the loop repeats without a seam.
"""

import functools
import math
import random

from . import synth

BPM = 120
EIGHTH = synth.RATE * 60 // BPM // 2  # 11025 samples: every note starts on a whole sample
BAR = 8 * EIGHTH
PEAK = 10 ** (-3 / 20)  # -3 dBFS

CHORDS = ("C", "Am", "F", "G", "C", "Am", "F", "G",
          "F", "G", "Em", "Am", "F", "G", "C", "G")
BASS_ROOT = {"C": 36, "Am": 45, "F": 41, "G": 43, "Em": 40}
VOICING = {"C": (60, 64, 67), "Am": (60, 64, 69), "F": (60, 65, 69), "G": (59, 62, 67),
           "Em": (59, 64, 67)}
# Bass: (eighth in the bar, interval above the root): oom, pah, oom, hop up, pah.
BASS_PATTERN = ((0, 0), (2, 7), (4, 0), (5, 12), (6, 7))

# The tune, one bar per row: (note, length in eighths); "R" is a rest.
MELODY = (
    "E5 1 G5 1 C6 2 B5 1 A5 1 G5 2",
    "A5 1 C6 1 E6 2 D6 1 C6 1 A5 2",
    "F5 1 A5 1 C6 2 C6 1 A5 1 F5 2",
    "G5 2 B5 1 D6 1 G5 2 R 2",
    "E5 1 G5 1 C6 2 E6 1 D6 1 C6 2",
    "A5 1 B5 1 C6 1 A5 1 E5 2 A5 2",
    "F5 1 G5 1 A5 1 C6 1 D6 1 C6 1 A5 2",
    "B5 2 A5 1 B5 1 G5 4",
    "A5 2 C6 2 F6 2 E6 1 D6 1",
    "D6 2 B5 2 G5 2 A5 1 B5 1",
    "G5 2 B5 2 E6 2 D6 1 B5 1",
    "C6 2 A5 2 E5 2 G5 1 A5 1",
    "A5 1 C6 1 F6 2 E6 1 D6 1 C6 2",
    "B5 1 D6 1 G6 2 F6 1 E6 1 D6 2",
    "E6 2 C6 1 G5 1 E5 2 G5 2",
    "D6 2 B5 2 G5 2 F5 1 D5 1",
)
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _midi(name):
    return 12 * (int(name[1:]) + 1) + _STEPS[name[0]]


def _bars():
    for row in MELODY:
        tokens = row.split()
        notes = [(tokens[i], int(tokens[i + 1])) for i in range(0, len(tokens), 2)]
        if sum(length for _, length in notes) != 8:
            raise ValueError(f"melody bar {row!r} is not 8 eighths long")
        yield notes


# -- instruments ---------------------------------------------------------------------------------
_SINE = synth.table([(1, 1.0)])
_BASS = synth.table([(1, 1.0), (2, 0.4), (3, 0.15), (4, 0.05)])
_REED = synth.table([(1, 1.0), (2, 0.45), (3, 0.22), (4, 0.1), (5, 0.05)])


@functools.lru_cache(maxsize=None)
def _env(n, attack, decay, release, sustain=0.0):
    return synth.envelope(n, attack, decay, release, sustain)


@functools.lru_cache(maxsize=None)
def bass(note):
    n = int(EIGHTH * 0.95)
    return synth.shape(synth.tone(_BASS, synth.midi_freq(note), n), _env(n, 0.006, 0.18, 0.02, 0.2), 0.55)


@functools.lru_cache(maxsize=None)
def stab(chord):
    n = int(EIGHTH * 0.8)
    env = _env(n, 0.005, 0.09, 0.02, 0.15)
    out = [0.0] * n
    for i, note in enumerate(VOICING[chord]):
        voice = synth.tone(_REED, synth.midi_freq(note) * (1 + 0.0015 * (i - 1)), n, phase=0.23 * i)
        out = synth.add(out, voice)
    return synth.shape(out, env, 0.16)


@functools.lru_cache(maxsize=None)
def marimba(note):
    # A bar-like tone: the fundamental rings, the fourth harmonic is a short knock.
    n = int(synth.RATE * 0.7)
    f = synth.midi_freq(note)
    body = synth.shape(synth.tone(_SINE, f, n), _env(n, 0.002, 0.22, 0.03), 0.42)
    knock = synth.shape(synth.tone(_SINE, 4 * f, n), _env(n, 0.001, 0.018, 0.03), 0.13)
    return synth.add(body, knock)


@functools.lru_cache(maxsize=None)
def kick():
    n = int(synth.RATE * 0.22)
    phase, out = 0.0, []
    for i in range(n):
        t = i / synth.RATE
        freq = 45 + 75 * math.exp(-t / 0.035)
        phase += 2 * math.pi * freq / synth.RATE
        out.append(math.sin(phase))
    return synth.shape(out, _env(n, 0.002, 0.09, 0.02), 0.6)


def _filtered_noise(n, seed, lowpass, highpass):
    rng = random.Random(seed)
    lo = hi = 0.0
    out = []
    a = 1 - math.exp(-2 * math.pi * lowpass / synth.RATE)
    b = 1 - math.exp(-2 * math.pi * highpass / synth.RATE)
    lo2 = 0.0
    for _ in range(n):
        lo += a * (rng.uniform(-1, 1) - lo)
        lo2 += a * (lo - lo2)  # two poles: a gentler, less hissy top
        hi += b * (lo2 - hi)
        out.append((lo2 - hi) * 1.6)
    return out


@functools.lru_cache(maxsize=None)
def snare():
    n = int(synth.RATE * 0.16)
    noise = _filtered_noise(n, 7, 5000, 900)
    tone = synth.shape(synth.tone(_SINE, 190, n), _env(n, 0.001, 0.03, 0.01), 0.5)
    return synth.shape(synth.add(noise, tone), _env(n, 0.001, 0.05, 0.02), 0.22)


@functools.lru_cache(maxsize=None)
def hat(gain):
    n = int(synth.RATE * 0.045)
    return synth.shape(_filtered_noise(n, 11, 12000, 6000), _env(n, 0.001, 0.012, 0.01), gain)


# -- arrangement ---------------------------------------------------------------------------------
def render():
    loop = synth.LoopBuffer(BAR * len(CHORDS))
    for bar, (chord, tune) in enumerate(zip(CHORDS, _bars())):
        start = bar * BAR
        root = BASS_ROOT[chord]
        for eighth, interval in BASS_PATTERN:
            loop.mix(start + eighth * EIGHTH, bass(root + interval))
        for eighth in (1, 3, 5, 7):
            loop.mix(start + eighth * EIGHTH, stab(chord))
        at = start
        for name, length in tune:
            if name != "R":
                loop.mix(at, marimba(_midi(name)))
            at += length * EIGHTH
        for beat in (0, 4):
            loop.mix(start + beat * EIGHTH, kick())
        for beat in (2, 6):
            loop.mix(start + beat * EIGHTH, snare())
        for eighth in range(8):
            loop.mix(start + eighth * EIGHTH, hat(0.07 if eighth % 2 else 0.04))
    return synth.normalise(synth.remove_dc(loop.data), PEAK)
