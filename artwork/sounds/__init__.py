"""Artwork of the sounds."""


def build(lib):
    pass
