"""Artwork of the app's screens: title, consent dialog, tab strips, toolbars, boxes and the root."""

from . import boxes, editor, root, title


def build(lib):
    title.build(lib)
    editor.build(lib)
    boxes.build(lib)
    root.build(lib)
