"""Artwork of the item panel `Panels2` (symbol "ItemPanel") and its item pages."""


def build(lib):
    pass
