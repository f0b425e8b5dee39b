"""Artwork of the character."""


def build(lib):
    pass
