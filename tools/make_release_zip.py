#!/usr/bin/env python3
"""Writes the release zip: one folder, TessavoID-VERSION/, holding
TessavoID.exe and the two read-me files, so that unpacking it anywhere puts
the tool in a folder of its own.

The zip is reproducible: entries in a fixed order, each with the same fixed
time stamp and permissions, so the same commit gives the same bytes. A name
that is not ASCII (说明.txt) is stored in UTF-8 with general-purpose bit 11
set, as zipfile does for such names, so that it reads right on any system,
whatever its code page; run-release-zip reads it back. The
read-me texts get CR LF line ends and a UTF-8 byte order mark, so Notepad
shows them right on any Windows.

    make_release_zip.py OUT.zip TessavoID.exe TEMPLATE_DIR VERSION VERSION_URL FORUM_URL
"""
import os
import sys
import zipfile

FIXED_TIME = (2026, 1, 1, 0, 0, 0)


def text_file(template, values):
    with open(template, encoding="utf-8") as f:
        text = f.read()
    for key, value in values.items():
        text = text.replace("@%s@" % key, value)
    return ("\ufeff" + text.replace("\r\n", "\n").replace("\n", "\r\n")).encode("utf-8")


def add_folder(archive, name):
    info = zipfile.ZipInfo(name + "/", FIXED_TIME)
    info.external_attr = (0o40755 << 16) | 0x10  # a directory, for Unix and for DOS
    info.create_system = 0
    archive.writestr(info, b"")


def add(archive, name, data):
    info = zipfile.ZipInfo(name, FIXED_TIME)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    info.create_system = 0
    archive.writestr(info, data, compresslevel=9)


def main():
    out, exe, templates, version, version_url, forum_url = sys.argv[1:7]
    values = {"VERSION": version, "VERSION_URL": version_url, "FORUM_URL": forum_url}
    with open(exe, "rb") as f:
        exe_bytes = f.read()
    tmp = out + ".tmp"
    folder = "TessavoID-" + version
    with zipfile.ZipFile(tmp, "w") as archive:
        add_folder(archive, folder)
        add(archive, folder + "/TessavoID.exe", exe_bytes)
        add(archive, folder + "/README.txt",
            text_file(os.path.join(templates, "README.txt.in"), values))
        add(archive, folder + "/说明.txt",
            text_file(os.path.join(templates, "说明.txt.in"), values))
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
