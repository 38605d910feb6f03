#!/usr/bin/env python3
"""The include check on the small tree in fixture/: every include against
its table is reported with its file, line and row, and so is every row that
the check cannot read, and every unit of platform/ that is not Win32 code;
nothing else is."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

NOT_WIN32 = ("platform/ holds Win32 code only, and this unit includes no Windows header, "
             "nor a header of platform/ that is Win32 code")

EXPECTED = [
    # a row that says neither folders, "anything" nor a dash
    'fixture/README.md:10: "the rest" names no folder, "anything" or a dash',
    # a row whose folder is not there
    "fixture/README.md: the table names gone/, which is not a folder",
    # a folder inside one with a dash that has a row of its own
    'low/b.h:1: #include "low/deep/d.h": low/ may include only from itself (README.md)',
    # the nested folder keeps to its own row
    'low/deep/d.h:2: #include "mid/m.h": low/deep/ may include low/ (README.md)',
    # an arrow back up, also through ../
    'mid/m.h:1: #include "top/a.h": mid/ may include low/ (README.md)',
    'mid/m.h:3: #include "../top/a.h": mid/ may include low/ (README.md)',
    # a folder whose row allows anything, and one that the table does not name
    'top/a.cpp:5: #include "tests/t.h": top/ may include low/ mid/ (README.md)',
    'top/a.cpp:6: #include "elsewhere/e.h": top/ may include low/ mid/ (README.md)',
    # units of platform/ that are not Win32 code: one that includes only the
    # standard library and another layer (a Windows header in a comment does
    # not count), one that includes only such a unit of platform/ and a
    # header that is not there, and two that include only each other. The
    # others are Win32 code: by a Windows header in the header (in any
    # case), by one in the source alone, or through headers of platform/
    # two deep, one of them named bare.
    "platform/portable.cpp, platform/portable.h: " + NOT_WIN32,
    "platform/leans.h: " + NOT_WIN32,
    "platform/circle_a.h: " + NOT_WIN32,
    "platform/circle_b.h: " + NOT_WIN32,
    "12 problems with README.md's layout table",
]


def main():
    run = subprocess.run([sys.executable, os.path.join(HERE, "check_includes.py"), "fixture"],
                         cwd=HERE, capture_output=True, text=True)
    printed = run.stdout.splitlines()
    failed = False
    if run.returncode != 1:
        print(f"the check exited with {run.returncode}, not 1")
        failed = True
    for line in EXPECTED:
        if line not in printed:
            print(f"not reported: {line}")
            failed = True
    for line in printed:
        if line not in EXPECTED:
            print(f"reported but not expected: {line}")
            failed = True
    if failed:
        print("what the check printed:\n" + run.stdout + run.stderr)
        return 1
    print(f"the check reported the {len(EXPECTED) - 1} problems of the fixture and nothing else")
    return 0


if __name__ == "__main__":
    sys.exit(main())
