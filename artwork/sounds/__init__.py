"""The app's two sounds: the button click `_1Mainbuttons` and the music loop `_2FuzzballParade`."""

from . import click, music, synth


def build(lib):
    lib.sound("_1Mainbuttons", "sounds/click.wav", synth.wav_bytes(click.render()))
    lib.sound("_2FuzzballParade", "sounds/fuzzball-parade.wav", synth.wav_bytes(music.render()))
