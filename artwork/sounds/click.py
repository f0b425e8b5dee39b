"""`_1Mainbuttons`: a soft, round "pop" of 90 ms for every button press.

A sine whose pitch falls quickly from 1.5 kHz to 620 Hz, over a short wooden body tone; the
envelope starts and ends at zero, so the click itself has no clicks.
"""

import math

from . import synth

LENGTH = 0.09  # seconds
PEAK = 10 ** (-4 / 20)


def render():
    n = int(synth.RATE * LENGTH)
    phase_a = phase_b = 0.0
    out = []
    for i in range(n):
        t = i / synth.RATE
        freq = 620 + 880 * math.exp(-t / 0.012)
        phase_a += 2 * math.pi * freq / synth.RATE
        phase_b += 2 * math.pi * 330 / synth.RATE
        out.append(math.sin(phase_a) * math.exp(-t / 0.022) + 0.35 * math.sin(phase_b) * math.exp(-t / 0.03))
    env = synth.envelope(n, 0.0015, 0, release=0.02, sustain=1.0)
    return synth.normalise(synth.shape(synth.remove_dc(out), env), PEAK)
