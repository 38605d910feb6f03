#!/usr/bin/env python3
"""Checks that every folder includes only from the folders of its row of
README.md's layout table.

    check_includes.py [ROOT]      (default: the checkout this file is in)

The table is the one whose header names the columns "Folder" and "May
include". Its first column names a folder in backticks (`app/`,
`tests/unit/`); the "May include" column names the folders it may include
from in backticks, says "anything", or holds a dash for none. A folder may
always include from itself, and a nested folder belongs to the longest row
that it falls under (tests/e2e/host/ to tests/e2e/).

Every `#include "..."` line of the sources under a row's folder is held
against its row: the included path belongs to the longest folder of the
table that starts it, or, when no row's folder does, to its own first
component. A bare file name, or one starting with ./ or ../, is taken
relative to the including file. Each include outside the row is printed as
FILE:LINE with the row, and the check fails; it fails too when the table
cannot be read or names a folder that is not there.

platform/ is the Win32 layer, and its portable logic lives in layers of its
own: every unit of platform/ (the files of one name, a header with its
source) must be Win32 code. A unit is when one of its files includes a
Windows header (<windows.h>, <winsock2.h>, <wininet.h>, <oleacc.h>, ...),
or a header of platform/ whose unit is Win32 code. Each unit that is not is
printed with its files, and the check fails.
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".rc", ".in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FOLDER = re.compile(r"`([^`\s]+/)`")
DASHES = ("—", "–", "-")
# A build variable standing for the checkout's top, as in a configured file.
TOP_VARIABLE = re.compile(r"^@[A-Za-z_]+@/")
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
# The folder whose every unit is Win32 code, and the headers of the Windows
# SDK that make a unit so (compared without case, as the SDK's file system).
WIN32_LAYER = "platform/"
WINDOWS_HEADERS = {
    "windows.h", "windowsx.h", "winsock2.h", "ws2tcpip.h", "wininet.h", "winhttp.h",
    "oleacc.h", "ole2.h", "oleauto.h", "objbase.h", "unknwn.h", "servprov.h", "commctrl.h",
    "commdlg.h", "shellapi.h", "shlobj.h", "shlwapi.h", "shobjidl.h", "winternl.h",
    "wincrypt.h", "psapi.h", "tlhelp32.h", "uxtheme.h", "dwmapi.h", "richedit.h",
}


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_table(readme):
    """The rows {folder: allowed folders, or None for anything}, and problems."""
    rows, problems = {}, []
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for at, line in enumerate(lines):
        if not line.lstrip().startswith("|"):
            continue
        header = cells(line)
        if "Folder" not in header or "May include" not in header:
            continue
        folder_col, allowed_col = header.index("Folder"), header.index("May include")
        for number, row in enumerate(lines[at + 2:], start=at + 3):
            if not row.lstrip().startswith("|"):
                break
            columns = cells(row)
            where = f"{readme}:{number}"
            if len(columns) <= max(folder_col, allowed_col):
                problems.append(f"{where}: the row has too few columns")
                continue
            folders = FOLDER.findall(columns[folder_col])
            allowed_text = columns[allowed_col]
            if not folders:
                problems.append(f"{where}: no folder in backticks in the first column")
                continue
            if "anything" in allowed_text:
                allowed = None
            else:
                allowed = set(FOLDER.findall(allowed_text))
                if not allowed and allowed_text not in DASHES:
                    problems.append(f"{where}: \"{allowed_text}\" names no folder, "
                                    "\"anything\" or a dash")
                    continue
            for folder in folders:
                rows[folder] = allowed
        return rows, problems
    return rows, problems + [f"{readme}: no table with the columns Folder and May include"]


def owner(path, folders):
    """The longest folder of the table that starts `path`, or its first component."""
    best = max((f for f in folders if path.startswith(f)), key=len, default=None)
    return best or path.split("/", 1)[0] + "/"


def resolve(target, here):
    """An include's path from the top: `target` with a build variable for the
    top taken off, and a bare name or one with ./ or ../ taken relative to
    the folder `here`."""
    target = TOP_VARIABLE.sub("", target)
    if "/" not in target or target.startswith(("./", "../")):
        target = os.path.normpath(os.path.join(here, target)).replace(os.sep, "/")
    return target


def source_files(root, folder, folders):
    """The sources of `folder` that its row holds, not those of a nested folder
    with a row of its own, as paths from the top."""
    for directory, subdirs, names in os.walk(os.path.join(root, folder)):
        subdirs.sort()
        here = os.path.relpath(directory, root).replace(os.sep, "/") + "/"
        if owner(here, folders) != folder:
            continue  # a nested folder with a row of its own
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield here + name


def check_win32_units(root, folders):
    """Prints each unit of WIN32_LAYER that is not Win32 code; their number, and
    the number of units."""
    units = {}  # unit (path without its suffix): [files]
    windows = set()  # units with a file that includes a Windows header
    uses = {}  # unit: the units of WIN32_LAYER whose headers it includes
    for path in source_files(root, WIN32_LAYER, folders):
        unit = os.path.splitext(path)[0]
        units.setdefault(unit, []).append(path)
        uses.setdefault(unit, set())
        here = path.rsplit("/", 1)[0] + "/"
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for line in f:
                system = SYSTEM_INCLUDE.match(line)
                if system and system.group(1).lower() in WINDOWS_HEADERS:
                    windows.add(unit)
                local = INCLUDE.match(line)
                if local:
                    target = resolve(local.group(1), here)
                    if owner(target, folders) == WIN32_LAYER:
                        uses[unit].add(os.path.splitext(target)[0])
    win32 = set(windows)
    grown = True
    while grown:  # through headers of the layer, however deep
        grown = False
        for unit in units:
            if unit not in win32 and uses[unit] & win32:
                win32.add(unit)
                grown = True
    failures = 0
    for unit in sorted(set(units) - win32):
        print(f"{', '.join(sorted(units[unit]))}: {WIN32_LAYER} holds Win32 code only, and this "
              f"unit includes no Windows header, nor a header of {WIN32_LAYER} that is Win32 code")
        failures += 1
    return failures, len(units)


def describe(folder, allowed):
    if not allowed:
        return f"{folder} may include only from itself"
    return f"{folder} may include {' '.join(sorted(allowed))}"


def check(root):
    readme = os.path.join(root, "README.md")
    rows, problems = read_table(readme)
    for problem in problems:
        print(problem)
    folders = list(rows)
    includes = files = 0
    failures = len(problems)
    for folder in sorted(rows):
        if not os.path.isdir(os.path.join(root, folder)):
            print(f"{readme}: the table names {folder}, which is not a folder")
            failures += 1
    for folder, allowed in sorted(rows.items()):
        if allowed is None:
            continue
        for path in source_files(root, folder, folders):
            files += 1
            here = path.rsplit("/", 1)[0] + "/"
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, start=1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    includes += 1
                    into = owner(resolve(match.group(1), here), folders)
                    if into == folder or into in allowed:
                        continue
                    print(f"{path}:{number}: #include \"{match.group(1)}\": "
                          f"{describe(folder, allowed)} (README.md)")
                    failures += 1
    portable, units = check_win32_units(root, folders)
    failures += portable
    if failures:
        print(f"{failures} problem{'s' if failures > 1 else ''} with README.md's layout table")
        return 1
    print(f"{includes} includes in {files} files of {len(rows)} folders keep to README.md's table")
    print(f"the {units} units of {WIN32_LAYER} are Win32 code")
    return 0


if __name__ == "__main__":
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    sys.exit(check(os.path.normpath(top)))
