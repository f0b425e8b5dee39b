"""A tiny synthesiser: wavetable notes with envelopes, mixed into a looping buffer.

Everything works on Python lists of floats with map() doing the per-sample arithmetic in C, so a
minute of music renders in well under a second.
"""

import array
import io
import math
import operator
import sys
import wave

RATE = 44100
TABLE_SIZE = 4096


def table(partials):
    """One period of a wave made of (harmonic, amplitude) partials."""
    out = [0.0] * TABLE_SIZE
    for harmonic, amp in partials:
        step = 2 * math.pi * harmonic / TABLE_SIZE
        out = [v + amp * math.sin(step * i) for i, v in enumerate(out)]
    return out


def tone(wavetable, freq, n, phase=0.0):
    """n samples of a wavetable played at freq (nearest-sample lookup on a fine table)."""
    step = freq * TABLE_SIZE / RATE
    mask = TABLE_SIZE - 1
    start = phase * TABLE_SIZE
    return [wavetable[int(start + i * step) & mask] for i in range(n)]


def envelope(n, attack, decay, release=0.004, sustain=0.0, hold=None):
    """Attack (linear), exponential decay towards sustain, and a short linear release at the
    end, so every note starts and ends at exactly zero. Times are in seconds."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    k = math.exp(-1.0 / (decay * RATE)) if decay > 0 else 1.0
    out = [i / a for i in range(min(a, n))]
    level, rest = 1.0, n - len(out)
    body = []
    for _ in range(max(0, rest)):
        body.append(sustain + (1 - sustain) * level)
        level *= k
    out += body
    for i in range(max(0, n - r), n):
        out[i] *= (n - i) / r
    return out


def shape(samples, env, gain=1.0):
    if gain == 1.0:
        return list(map(operator.mul, samples, env))
    return [s * e * gain for s, e in zip(samples, env)]


def add(a, b):
    return list(map(operator.add, a, b))


class LoopBuffer:
    """A mix buffer whose end joins its start: a sound running past the end wraps around, so
    the rendered loop repeats without a seam."""

    def __init__(self, n):
        self.n = n
        self.data = [0.0] * n

    def mix(self, start, samples):
        start %= self.n
        pos = 0
        while pos < len(samples):
            chunk = min(len(samples) - pos, self.n - start)
            part = samples[pos:pos + chunk]
            self.data[start:start + chunk] = map(operator.add, self.data[start:start + chunk], part)
            pos += chunk
            start = 0


def normalise(samples, peak):
    top = max(max(samples), -min(samples)) or 1.0
    g = peak / top
    return [s * g for s in samples]


def remove_dc(samples):
    mean = sum(samples) / len(samples)
    return [s - mean for s in samples]


def wav_bytes(samples, rate=RATE):
    """16-bit mono PCM WAV of samples in [-1, 1]."""
    pcm = array.array("h", [max(-32767, min(32767, round(s * 32767))) for s in samples])
    if sys.byteorder == "big":
        pcm.byteswap()
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())
    return buf.getvalue()


def midi_freq(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)
