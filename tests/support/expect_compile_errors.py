#!/usr/bin/env python3
"""Compiles a file that must not compile and checks what the compiler says about it.

Each line of the file holding "// expect: TEXT" must draw a diagnostic that holds TEXT and names
that line (FILE:LINE:). The compile must fail.

Usage: expect_compile_errors.py FILE COMPILER [FLAG...]
"""

import subprocess
import sys


def expectations(path):
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, start=1):
            if "// expect: " in line:
                yield number, line.split("// expect: ", 1)[1].strip()


def main(path, command):
    run = subprocess.run(command + [path], capture_output=True, text=True, check=False)
    said = run.stdout + run.stderr
    problems = []
    if run.returncode == 0:
        problems.append("it compiled")
    wanted = list(expectations(path))
    if not wanted:
        problems.append("the file expects nothing")
    for number, text in wanted:
        if text not in said:
            problems.append(f"line {number}: no diagnostic holds {text}")
        if f"{path}:{number}:" not in said:
            problems.append(f"line {number}: no diagnostic names {path}:{number}")
    if problems:
        print(said)
        print("\n".join(problems))
        return 1
    print(f"{len(wanted)} expected diagnostic(s) found")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
