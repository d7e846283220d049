#!/usr/bin/env python3
"""The literal guard on small planted sources: what it must name (file and line) and what it must leave."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import marked_literals  # noqa: E402

GUARD = pathlib.Path(__file__).resolve().parent / "marked_literals.py"

# (what the case is about, C++ source, lines the guard must name)
CASES = [
    ("an unmarked literal", 'int a;\nauto s = "攻撃";\n', [2]),
    ("a marked literal", 'auto s = "攻撃"_sj;\n', []),
    ("a UTF-8 literal", 'auto s = u8"攻撃";\n', []),
    ("wide literals are no narrow text", 'auto a = u"攻"; auto b = U"撃"; auto c = L"力";\n', []),
    ("ASCII needs no mark", 'auto s = "HP 8/12\\n";\n', []),
    ("another suffix is no mark", 'auto s = "攻撃"s;\n', [1]),
    ("a universal character name", 'auto s = "\\u3042";\n', [1]),
    ("an escaped backslash before u", 'auto s = "\\\\u3042";\n', []),
    ("an escaped quote inside", 'auto s = "a\\"攻";\n', [1]),
    ("a line comment with quotes", '// say "攻撃" and \'撃\'\nint x; // "力"\n', []),
    ("a block comment over lines", '/* "攻\n撃" \' */ auto s = "力";\n', [2]),
    ("a line comment carried on by a splice", '// a comment \\\n"攻撃" is still the comment\nint x;\n', []),
    ("a raw string", 'auto s = R"x(攻撃)")x";\n', [1]),
    ("a marked raw string", 'auto s = R"(攻撃)"_sj;\n', []),
    ("a UTF-8 raw string", 'auto s = u8R"(攻撃)";\n', []),
    ("quotes and slashes in a raw string", 'auto s = R"(a "// b /*)";\nauto t = "攻";\n', [2]),
    ("a raw string over lines", 'auto s = R"(a\nb\n攻)";\n', [1]),
    ("a character literal", "char c = 'あ';\n", [1]),
    ("a quote as a character", 'char q = \'"\'; auto s = "攻";\n', [1]),
    ("digit separators are no quotes", 'int n = 1\'000; auto s = "攻"_sj; char c = \'a\';\n', []),
    ("adjacent pieces with one mark", 'auto s = "攻" "b"\n  "撃"_sj;\n', []),
    ("adjacent pieces without a mark", 'auto s = "攻" /* c */ "撃";\n', [1, 1]),
    ("adjacent to a UTF-8 piece", 'auto s = u8"a" "攻";\n', []),
    ("a header name", '#include "攻撃.h"\nauto s = "力";\n', [2]),
    ("a macro's text", '#define NAME "攻撃"\n', [1]),
]


class MarkedLiteralsTest(unittest.TestCase):
    def test_names_exactly_the_unmarked_literals(self):
        for about, source, lines in CASES:
            with self.subTest(about):
                self.assertEqual([lit.line for lit in marked_literals.unmarked_literals(source)], lines)

    def test_the_command_names_file_and_line_and_fails(self):
        with tempfile.TemporaryDirectory() as root:
            (pathlib.Path(root) / "src").mkdir()
            (pathlib.Path(root) / "src" / "Clean.cpp").write_text('auto s = "攻撃"_sj;\n', encoding="utf-8")
            (pathlib.Path(root) / "src" / "Planted.h").write_text('// "剣"\n\nauto s = "盾";\n', encoding="utf-8")
            (pathlib.Path(root) / "src" / "notes.txt").write_text('"盾"\n', encoding="utf-8")
            run = subprocess.run(
                [sys.executable, str(GUARD), "--root", root, "src"], capture_output=True, text=True, check=False
            )
            self.assertEqual(run.returncode, 1, run.stdout)
            hits = [line for line in run.stdout.splitlines() if line.startswith("src/")]
            self.assertEqual(hits, ['src/Planted.h:3: unmarked non-ASCII string literal "盾"'])

    def test_the_command_passes_a_marked_tree(self):
        with tempfile.TemporaryDirectory() as root:
            (pathlib.Path(root) / "src").mkdir()
            (pathlib.Path(root) / "src" / "Clean.cpp").write_text('auto s = "攻撃"_sj; // "剣"\n', encoding="utf-8")
            run = subprocess.run(
                [sys.executable, str(GUARD), "--root", root, "src"], capture_output=True, text=True, check=False
            )
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
