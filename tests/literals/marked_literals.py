#!/usr/bin/env python3
"""Fails on every narrow string or character literal that holds text beyond ASCII but is not marked.

Without a compiler switch, an ordinary literal keeps the source's UTF-8 bytes, so a Japanese literal
the game shows or compares must carry the _sj suffix (Shift-JIS at compile time); UTF-8 meant as
UTF-8 carries the u8 prefix. Adjacent literals form one literal, so one marked piece marks the rest.
Comments, header names and literals with another encoding prefix (u, U, L) are left alone.

Usage: marked_literals.py [--root DIR] [PATH...]   (default paths: src tools tests bench fuzz)
Prints file:line for each unmarked literal; exits 1 when there is one, 0 otherwise.
"""

import argparse
import pathlib
import sys
from dataclasses import dataclass, field

SOURCE_SUFFIXES = {".cpp", ".cc", ".cxx", ".h", ".hh", ".hpp", ".inl"}
DEFAULT_PATHS = ["src", "tools", "tests", "bench", "fuzz"]
MARKER = "_sj"
ENCODING_PREFIXES = {"u8", "u", "U", "L"}


@dataclass
class Literal:
    """One string or character literal as written: offsets index the file's text."""

    start: int  # first character of the prefix (or of the opening quote)
    end: int  # one past the closing quote, before any suffix
    line: int  # line of the opening quote, from 1
    quote: str  # '"' or "'"
    prefix: str  # encoding prefix without R: "", "u8", "u", "U" or "L"
    raw: bool
    body: str  # the characters between the quotes (between the delimiters for raw strings)
    suffix: str = ""
    group: list = field(default_factory=list)  # the adjacent string literals it is joined with

    @property
    def needs_marking(self):
        """Text that becomes a different encoding: a character beyond ASCII or a universal name."""
        if any(ord(c) > 0x7F for c in self.body):
            return True
        return not self.raw and _has_universal_name(self.body)

    @property
    def marked(self):
        if self.quote == "'":
            return self.prefix != ""
        return any(piece.prefix != "" or piece.suffix == MARKER for piece in self.group)


def _has_universal_name(body):
    i = 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            if body[i + 1] in "uUN":
                return True
            i += 2
        else:
            i += 1
    return False


def _is_ident_start(c):
    return c != "" and (c.isalpha() or c == "_" or ord(c) > 0x7F)


def _is_ident_char(c):
    return c != "" and (c.isalnum() or c == "_" or ord(c) > 0x7F)


class _Scanner:
    """A C++ lexer just deep enough to tell literals from comments, header names and numbers."""

    def __init__(self, text):
        self.text = text
        self.pos = 0
        self.line = 1
        self.literals = []
        self.previous_was_string = False  # last token was a string literal: the next one joins it
        self.at_line_start = True  # only spaces since the line began: a '#' opens a directive

    def peek(self, offset=0):
        i = self.pos + offset
        return self.text[i] if i < len(self.text) else ""

    def advance(self, count=1):
        for _ in range(count):
            if self.pos < len(self.text):
                if self.text[self.pos] == "\n":
                    self.line += 1
                self.pos += 1

    def scan(self):
        while self.pos < len(self.text):
            c = self.peek()
            if c == "\n":
                self.advance()
                self.at_line_start = True
            elif c in " \t\r\f\v":
                self.advance()
            elif c == "\\" and self.peek(1) == "\n":
                self.advance(2)  # a line splice
            elif c == "/" and self.peek(1) == "/":
                self.skip_line_comment()
            elif c == "/" and self.peek(1) == "*":
                self.skip_block_comment()
            elif c == "#" and self.at_line_start:
                self.at_line_start = False
                self.previous_was_string = False
                self.directive()
            else:
                self.at_line_start = False
                self.token()
        return self.literals

    def skip_line_comment(self):
        # A splice at the end of the line carries the comment on to the next one.
        while self.pos < len(self.text) and self.peek() != "\n":
            if self.peek() == "\\" and self.peek(1) == "\n":
                self.advance()
            self.advance()

    def skip_block_comment(self):
        self.advance(2)
        while self.pos < len(self.text) and not (self.peek() == "*" and self.peek(1) == "/"):
            self.advance()
        self.advance(2)

    def directive(self):
        self.advance()  # '#'
        while self.peek() in (" ", "\t"):
            self.advance()
        start = self.pos
        while _is_ident_char(self.peek()):
            self.advance()
        if self.text[start : self.pos] in ("include", "include_next", "import"):
            # A header name is not a literal: skip the rest of the line.
            while self.pos < len(self.text) and self.peek() != "\n":
                self.advance()

    def token(self):
        c = self.peek()
        if _is_ident_start(c):
            start = self.pos
            while _is_ident_char(self.peek()):
                self.advance()
            word = self.text[start : self.pos]
            if self.peek() in ('"', "'"):
                prefix, raw = _split_prefix(word)
                if prefix is not None and not (raw and self.peek() == "'"):
                    self.literal(start, prefix, raw)
                    return
            self.previous_was_string = False
        elif c.isdigit() or (c == "." and self.peek(1).isdigit()):
            self.number()
            self.previous_was_string = False
        elif c in ('"', "'"):
            self.literal(self.pos, "", False)
        else:
            self.advance()
            self.previous_was_string = False

    def number(self):
        # A pp-number: digit separators (1'000) and exponent signs (1e+5) belong to it.
        self.advance()
        while True:
            c = self.peek()
            if c != "" and c in "eEpP" and self.peek(1) in ("+", "-"):
                self.advance(2)
            elif c == "'" and _is_ident_char(self.peek(1)):
                self.advance(2)
            elif _is_ident_char(c) or c == ".":
                self.advance()
            else:
                return

    def literal(self, start, prefix, raw):
        line = self.line
        quote = self.peek()
        self.advance()
        if raw:
            open_paren = self.text.find("(", self.pos)
            delimiter = self.text[self.pos : open_paren]
            closing = ")" + delimiter + '"'
            body_start = open_paren + 1
            body_end = self.text.find(closing, body_start)
            if body_end < 0:
                body_end = len(self.text)
            body = self.text[body_start:body_end]
            self.advance(body_end + len(closing) - self.pos)
        else:
            body_start = self.pos
            while self.pos < len(self.text) and self.peek() not in (quote, "\n"):
                if self.peek() == "\\":
                    self.advance()
                self.advance()
            body = self.text[body_start : self.pos]
            self.advance()  # the closing quote
        found = Literal(start, self.pos, line, quote, prefix, raw, body)
        if _is_ident_start(self.peek()):
            suffix_start = self.pos
            while _is_ident_char(self.peek()):
                self.advance()
            found.suffix = self.text[suffix_start : self.pos]
        if quote == '"' and self.previous_was_string:
            found.group = self.literals[-1].group
        found.group.append(found)
        self.literals.append(found)
        self.previous_was_string = quote == '"'


def _split_prefix(word):
    """(encoding prefix, raw) when word is a literal prefix, (None, False) when it is a name."""
    raw = word.endswith("R")
    encoding = word[:-1] if raw else word
    if encoding == "" or encoding in ENCODING_PREFIXES:
        return encoding, raw
    return None, False


def scan_literals(text):
    """Every string and character literal of a C++ source text, in order."""
    return _Scanner(text).scan()


def unmarked_literals(text):
    return [lit for lit in scan_literals(text) if lit.needs_marking and not lit.marked]


def source_files(root, paths):
    for path in paths:
        full = root / path
        candidates = [full] if full.is_file() else sorted(full.rglob("*"))
        for candidate in candidates:
            if candidate.is_file() and candidate.suffix in SOURCE_SUFFIXES:
                yield candidate


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2])
    parser.add_argument("paths", nargs="*", default=DEFAULT_PATHS)
    args = parser.parse_args(argv)
    hits = 0
    for file in source_files(args.root, args.paths):
        text = file.read_text(encoding="utf-8")
        for lit in unmarked_literals(text):
            kind = "character" if lit.quote == "'" else "string"
            shown = text[lit.start : lit.end]
            print(f"{file.relative_to(args.root)}:{lit.line}: unmarked non-ASCII {kind} literal {shown}")
            hits += 1
    if hits:
        print(f"{hits} unmarked literal(s): add {MARKER} (Shift-JIS game text) or u8 (UTF-8 text)")
    return 1 if hits else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
