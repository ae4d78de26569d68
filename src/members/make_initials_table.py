#!/usr/bin/env python3
"""Writes the C++ table from GBK two-byte characters to the first letter of
the initial consonant of their first Mandarin reading, from Unicode's Unihan
data (kMandarin; kCompatibilityVariant for a compatibility ideograph with no
reading of its own).

Usage: make_initials_table.py Unihan_Readings.txt.bz2 Unihan_IRGSources.txt.bz2 out.cpp
"""
import bz2
import sys
import unicodedata


def field(path, name):
    values = {}
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == name:
                values[int(parts[0][2:], 16)] = parts[2]
    return values


def initial(reading):
    """The initial's first letter (z for zh, c for ch, s for sh; y and w count),
    or '*' for a reading that begins with a vowel."""
    first = unicodedata.normalize("NFD", reading)[0].lower()
    return first if first in "bcdfghjklmnpqrstwxyz" else "*"


def main():
    readings_path, sources_path, out_path = sys.argv[1:4]
    mandarin = {cp: v.split()[0] for cp, v in field(readings_path, "kMandarin").items()}
    unified = {cp: int(v[2:], 16) for cp, v in field(sources_path, "kCompatibilityVariant").items()}

    # One entry per lead byte 0x81..0xFE and trail byte 0x40..0xFF: '.' no reading.
    entries = []
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0x100):
            letter = "."
            try:
                text = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                text = ""
            if len(text) == 1:
                cp = ord(text)
                reading = mandarin.get(cp) or mandarin.get(unified.get(cp, -1))
                if reading:
                    letter = initial(reading)
            entries.append(letter)

    table = "".join(entries)
    with open(out_path, "w", encoding="ascii") as out:
        out.write("// Generated at build time by make_initials_table.py from Unihan; do not edit.\n")
        out.write('#include "members/initials_table.h"\n\nnamespace members::detail {\n\n')
        out.write("const char initials_table[initials_table_size + 1] =\n")
        for i in range(0, len(table), 192):
            out.write('    "%s"\n' % table[i:i + 192])
        out.write(";\n\n}  // namespace members::detail\n")


if __name__ == "__main__":
    main()
