"""Artwork of the ui."""


def build(lib):
    pass
