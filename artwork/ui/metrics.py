"""Advance widths of DejaVu Sans (book and bold), so text can be fitted and wrapped exactly.

The renderer draws text with DejaVu Sans; the tables below hold each glyph's advance in ems.
They were generated from the Debian fonts-dejavu-core files by running this module:
    python3 artwork/ui/metrics.py > /tmp/tables.py
"""

import struct
import sys

BOOK = {
    32: 0.3179, 33: 0.4009, 34: 0.46, 35: 0.8379, 36: 0.6362, 37: 0.9502, 38: 0.7798, 39: 0.2749,
    40: 0.3901, 41: 0.3901, 42: 0.5, 43: 0.8379, 44: 0.3179, 45: 0.3608, 46: 0.3179, 47: 0.3369,
    48: 0.6362, 49: 0.6362, 50: 0.6362, 51: 0.6362, 52: 0.6362, 53: 0.6362, 54: 0.6362, 55: 0.6362,
    56: 0.6362, 57: 0.6362, 58: 0.3369, 59: 0.3369, 60: 0.8379, 61: 0.8379, 62: 0.8379, 63: 0.5308,
    64: 1.0, 65: 0.6841, 66: 0.686, 67: 0.6982, 68: 0.77, 69: 0.6318, 70: 0.5752, 71: 0.7749,
    72: 0.752, 73: 0.2949, 74: 0.2949, 75: 0.6558, 76: 0.5571, 77: 0.8628, 78: 0.748, 79: 0.7871,
    80: 0.603, 81: 0.7871, 82: 0.6948, 83: 0.6348, 84: 0.6108, 85: 0.7319, 86: 0.6841, 87: 0.9888,
    88: 0.6851, 89: 0.6108, 90: 0.6851, 91: 0.3901, 92: 0.3369, 93: 0.3901, 94: 0.8379, 95: 0.5,
    96: 0.5, 97: 0.6128, 98: 0.6348, 99: 0.5498, 100: 0.6348, 101: 0.6152, 102: 0.3521,
    103: 0.6348, 104: 0.6338, 105: 0.2778, 106: 0.2778, 107: 0.5791, 108: 0.2778, 109: 0.9741,
    110: 0.6338, 111: 0.6118, 112: 0.6348, 113: 0.6348, 114: 0.4111, 115: 0.521, 116: 0.3921,
    117: 0.6338, 118: 0.5918, 119: 0.8179, 120: 0.5918, 121: 0.5918, 122: 0.5249, 123: 0.6362,
    124: 0.3369, 125: 0.6362, 126: 0.8379, 183: 0.3179, 215: 0.8379, 233: 0.6152, 8211: 0.5,
    8212: 1.0, 8217: 0.3179, 8220: 0.5181, 8221: 0.5181, 8230: 1.0,
}

BOLD = {
    32: 0.3481, 33: 0.4561, 34: 0.521, 35: 0.8379, 36: 0.6958, 37: 1.002, 38: 0.8721, 39: 0.3062,
    40: 0.457, 41: 0.457, 42: 0.5229, 43: 0.8379, 44: 0.3799, 45: 0.415, 46: 0.3799, 47: 0.3652,
    48: 0.6958, 49: 0.6958, 50: 0.6958, 51: 0.6958, 52: 0.6958, 53: 0.6958, 54: 0.6958, 55: 0.6958,
    56: 0.6958, 57: 0.6958, 58: 0.3999, 59: 0.3999, 60: 0.8379, 61: 0.8379, 62: 0.8379, 63: 0.5801,
    64: 1.0, 65: 0.7739, 66: 0.7622, 67: 0.7339, 68: 0.8301, 69: 0.6831, 70: 0.6831, 71: 0.8208,
    72: 0.8369, 73: 0.3721, 74: 0.3721, 75: 0.7749, 76: 0.6372, 77: 0.9951, 78: 0.8369, 79: 0.8501,
    80: 0.7329, 81: 0.8501, 82: 0.77, 83: 0.7202, 84: 0.6821, 85: 0.812, 86: 0.7739, 87: 1.103,
    88: 0.771, 89: 0.7241, 90: 0.7251, 91: 0.457, 92: 0.3652, 93: 0.457, 94: 0.8379, 95: 0.5,
    96: 0.5, 97: 0.6748, 98: 0.7158, 99: 0.5928, 100: 0.7158, 101: 0.6782, 102: 0.4351,
    103: 0.7158, 104: 0.7119, 105: 0.3428, 106: 0.3428, 107: 0.665, 108: 0.3428, 109: 1.042,
    110: 0.7119, 111: 0.687, 112: 0.7158, 113: 0.7158, 114: 0.4932, 115: 0.5952, 116: 0.478,
    117: 0.7119, 118: 0.6519, 119: 0.9238, 120: 0.645, 121: 0.6519, 122: 0.582, 123: 0.7119,
    124: 0.3652, 125: 0.7119, 126: 0.8379, 183: 0.3799, 215: 0.8379, 233: 0.6782, 8211: 0.5,
    8212: 1.0, 8217: 0.3799, 8220: 0.6572, 8221: 0.6572, 8230: 1.0,
}

_FALLBACK = 0.62  # ems for a character outside the tables


def text_width(content, size, bold=True):
    table = BOLD if bold else BOOK
    return size * sum(table.get(ord(c), _FALLBACK) for c in content)


def fit_size(content, size, max_width, bold=True):
    """The largest font size up to `size` at which `content` is at most `max_width` wide."""
    w = text_width(content, size, bold)
    return size if w <= max_width else size * max_width / w


def wrap(content, size, max_width, bold=False):
    """Greedy word wrap into lines no wider than max_width."""
    lines = []
    for paragraph in content.split("\n"):
        line = ""
        for word in paragraph.split():
            trial = f"{line} {word}" if line else word
            if line and text_width(trial, size, bold) > max_width:
                lines.append(line)
                line = word
            else:
                line = trial
        lines.append(line)
    return lines


_CHARS = list(range(32, 127)) + [0xE9, 0x2019, 0x201C, 0x201D, 0x2026, 0xB7, 0x2013, 0x2014, 0xD7]


def _advances(path):
    # Reads just enough of a TrueType file: the em size, the horizontal metrics and the
    # Unicode BMP character map (format 4).
    with open(path, "rb") as f:
        data = f.read()

    def u16(pos):
        return struct.unpack(">H", data[pos:pos + 2])[0]

    tables = {}
    for i in range(u16(4)):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode()] = offset
    units_per_em = u16(tables["head"] + 18)
    metric_count = u16(tables["hhea"] + 34)
    advance = [u16(tables["hmtx"] + 4 * i) for i in range(metric_count)]
    cmap = tables["cmap"]
    sub = None
    for i in range(u16(cmap + 2)):
        platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        if platform == 3 and encoding == 1 and u16(cmap + offset) == 4:
            sub = cmap + offset
    segments = u16(sub + 6) // 2
    ends_at, starts_at = sub + 14, sub + 16 + 2 * segments
    deltas_at, ranges_at = sub + 16 + 4 * segments, sub + 16 + 6 * segments

    def glyph(code):
        for k in range(segments):
            if u16(starts_at + 2 * k) <= code <= u16(ends_at + 2 * k):
                delta = struct.unpack(">h", data[deltas_at + 2 * k:deltas_at + 2 * k + 2])[0]
                range_offset = u16(ranges_at + 2 * k)
                if range_offset == 0:
                    return (code + delta) & 0xFFFF
                g = u16(ranges_at + 2 * k + range_offset + 2 * (code - u16(starts_at + 2 * k)))
                return 0 if g == 0 else (g + delta) & 0xFFFF
        return 0

    return {c: round(advance[min(glyph(c), metric_count - 1)] / units_per_em, 4) for c in _CHARS}


if __name__ == "__main__":
    for table_name, file_name in (("BOOK", "DejaVuSans.ttf"), ("BOLD", "DejaVuSans-Bold.ttf")):
        widths = _advances("/usr/share/fonts/truetype/dejavu/" + file_name)
        sys.stdout.write(f"{table_name} = {{{', '.join(f'{c}: {v}' for c, v in sorted(widths.items()))}}}\n")
