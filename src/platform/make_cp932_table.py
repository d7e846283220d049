#!/usr/bin/env python3
"""Writes the CP932 tables: the one "..."_sj literals are converted with (see SjisLiteral.h), and
the one that text read at run time is decoded with (see SjisText.cpp).

The tables come from the iconv command of the build machine (glibc's), so that a literal gets the
very bytes iconv gives, and the game reads text as glibc reads it on every platform, the browser
too, whose own iconv has no CP932. For literals, every Unicode character goes through one iconv
run, one a line; iconv -c leaves a line empty where CP932 has no form for the character (and for
the tag characters U+E0000 to U+E007F, which iconv drops: a literal refuses those).
It runs on the build machine only, so it works as well when the game is cross-compiled.

Usage: make_cp932_table.py ICONV OUTPUT.h
"""

import subprocess
import sys

LINE_FEED = 0x0A  # the separator, so it cannot be one of the characters asked about


def candidates():
    """Every Unicode scalar value but the separator (surrogates have no UTF-8 form)."""
    return [c for c in range(0x110000) if c != LINE_FEED and not 0xD800 <= c <= 0xDFFF]


def convert_each(iconv, code_points):
    """The CP932 bytes of each code point, b"" where CP932 has none."""
    text = "".join(chr(c) + "\n" for c in code_points).encode("utf-8")
    run = subprocess.run([iconv, "-c", "-f", "UTF-8", "-t", "CP932"], input=text, capture_output=True, check=False)
    if run.returncode not in (0, 1) or run.stderr:
        sys.exit(f"make_cp932_table: {iconv} failed ({run.returncode}): {run.stderr.decode(errors='replace')}")
    lines = run.stdout.split(b"\n")
    if len(lines) != len(code_points) + 1 or lines[-1] != b"":
        sys.exit(f"make_cp932_table: {len(code_points)} characters in, {len(lines) - 1} lines out of iconv")
    return lines[:-1]


def is_lead_byte(b):
    return 0x81 <= b <= 0x9F or 0xE0 <= b <= 0xFC


def check(code_point, sjis):
    """The literal converter passes ASCII through and expects one or two bytes of Shift-JIS form."""
    if code_point > 0xFFFF:
        ok = False  # the table holds 16-bit code points; CP932 has nothing beyond them
    elif code_point < 0x80:
        ok = sjis == bytes([code_point])
    elif len(sjis) == 1:
        ok = sjis[0] < 0x80 or 0xA1 <= sjis[0] <= 0xDF  # iconv gives "\\" for "¥"; half-width katakana
    else:
        ok = len(sjis) == 2 and is_lead_byte(sjis[0]) and 0x40 <= sjis[1] <= 0xFC
    if not ok:
        sys.exit(f"make_cp932_table: iconv gives U+{code_point:04X} the unexpected CP932 form {sjis.hex()}")


def lead_bytes():
    return [b for b in range(0x81, 0xFD) if is_lead_byte(b)]


def decode_pairs(iconv):
    """The code point of every lead and trail byte pair (trail 0x40 to 0xFC), 0 where CP932 has none.

    One pair a line; iconv -c leaves an invalid pair's line empty, or keeps its trail byte alone as
    a character of its own, which no real pair gives: a line counts only as one character beyond
    ASCII that is not the trail byte read alone."""
    pairs = [(lead, trail) for lead in lead_bytes() for trail in range(0x40, 0xFD)]
    text = b"".join(bytes([lead, trail]) + b"\n" for lead, trail in pairs)
    run = subprocess.run([iconv, "-c", "-f", "CP932", "-t", "UTF-8"], input=text, capture_output=True, check=False)
    if run.returncode not in (0, 1):
        sys.exit(f"make_cp932_table: {iconv} failed ({run.returncode}): {run.stderr.decode(errors='replace')}")
    lines = run.stdout.split(b"\n")
    if len(lines) != len(pairs) + 1 or lines[-1] != b"":
        sys.exit(f"make_cp932_table: {len(pairs)} pairs in, {len(lines) - 1} lines out of iconv")
    decoded = []
    for (lead, trail), line in zip(pairs, lines):
        chars = line.decode("utf-8")
        trail_alone = 0xFF61 + trail - 0xA1 if 0xA1 <= trail <= 0xDF else trail
        ok = len(chars) == 1 and 0x80 <= ord(chars) <= 0xFFFF and ord(chars) != trail_alone
        decoded.append(ord(chars) if ok else 0)
    return decoded


def main(iconv, output):
    code_points = candidates()
    entries = []
    for code_point, sjis in zip(code_points, convert_each(iconv, code_points)):
        if sjis:
            check(code_point, sjis)
            if code_point >= 0x80:
                entries.append((code_point, int.from_bytes(sjis, "big")))
    rows = "".join(
        "   " + "".join(f" 0x{c:04X}{s:04X}," for c, s in entries[i : i + 8]) + "\n" for i in range(0, len(entries), 8)
    )
    pairs = decode_pairs(iconv)
    pair_rows = "".join(
        "   " + "".join(f" 0x{c:04X}," for c in pairs[i : i + 12]) + "\n" for i in range(0, len(pairs), 12)
    )
    header = f"""// Made at build time by src/platform/make_cp932_table.py from {iconv}; not kept in the repository.
#pragma once

#include <cstdint>

namespace sjis {{

// Every character beyond ASCII that CP932 has (ASCII it keeps unchanged), sorted: its code point
// * 0x10000 + its Shift-JIS code. The code is one byte below 0x100 (half-width katakana, or ASCII
// for a few look-alikes such as the yen sign), else lead byte * 0x100 + trail byte.
inline constexpr std::uint32_t kCp932Table[] = {{
{rows}}};

// The other way, for text read at run time: the code point of each double-byte character, by lead
// byte (0x81 to 0x9F, then 0xE0 to 0xFC) and then trail byte (0x40 to 0xFC); 0 where CP932 has none.
inline constexpr int kCp932TrailCount = 0xFC - 0x40 + 1;
inline constexpr std::uint16_t kCp932Pairs[] = {{
{pair_rows}}};

}}  // namespace sjis
"""
    with open(output, "w", encoding="ascii") as out:
        out.write(header)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
