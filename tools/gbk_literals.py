#!/usr/bin/env python3
"""Compiler launcher that gives clang GBK narrow literals.

The program's texts are GBK byte strings in UTF-8 sources, which GCC
compiles with -fexec-charset=GBK; clang takes no execution character set
but UTF-8. This launcher runs the compiler with a virtual file system
overlay (-ivfsoverlay) in which every source of the project whose ordinary
narrow literals hold non-ASCII characters reads with those characters
spelled as octal escapes of their GBK bytes. Files keep their paths and
their lines, so diagnostics and dependency files name the real sources.
Prefixed literals (u8, u, U, L) and comments are left as they are.

    gbk_literals.py SOURCE_ROOT [LAUNCHER...] COMPILER ARGS...
"""
import json
import os
import subprocess
import sys
import tempfile

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc')
PREFIXES = ('u8', 'u', 'U', 'L')


def literals(text):
    """Yields (start, end, quote) for each ordinary string or character
    literal of `text`: text[start] is its opening quote, text[end - 1] its
    closing one."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
            # A number, whose digit separators are no character literals.
            i += 1
            while i < n:
                if text[i] in 'eEpP' and i + 1 < n and text[i + 1] in '+-':
                    i += 2
                elif text[i].isalnum() or text[i] in '_.':
                    i += 1
                elif text[i] == "'" and i + 1 < n and text[i + 1].isalnum():
                    i += 2
                else:
                    break
        elif c.isalpha() or c == '_':
            start = i
            while i < n and (text[i].isalnum() or text[i] == '_'):
                i += 1
            word = text[start:i]
            if i < n and text[i] == '"' and word.endswith('R') and word[:-1] in PREFIXES + ('',):
                close = text.index('(', i)
                marker = ')' + text[i + 1:close] + '"'
                end = text.index(marker, close) + len(marker)
                if word == 'R' and not text[i:end].isascii():
                    raise ValueError('a raw literal holds characters beyond ASCII, '
                                     'which no escape can spell')
                i = end
            elif i < n and text[i] in '"\'' and word in PREFIXES:
                i = skip_quoted(text, i)
        elif c in '"\'':
            end = skip_quoted(text, i)
            yield i, end, c
            i = end
        else:
            i += 1


def skip_quoted(text, i):
    """The index after the quoted literal that opens at text[i]."""
    quote, i = text[i], i + 1
    while i < len(text) and text[i] != quote:
        if text[i] == '\n':
            raise ValueError('a literal runs past its line')
        i += 2 if text[i] == '\\' else 1
    return i + 1


def to_gbk(characters):
    """GBK bytes of each character, converted by iconv as GCC does."""
    ordered = sorted(characters)
    done = subprocess.run(['iconv', '-f', 'UTF-8', '-t', 'GBK'], input='\n'.join(ordered).encode(),
                          capture_output=True)
    if done.returncode != 0:
        raise ValueError('a literal holds a character that GBK lacks: ' + done.stderr.decode())
    return dict(zip(ordered, done.stdout.split(b'\n')))


def rewrite(text):
    """`text` with the non-ASCII characters of its ordinary literals as
    octal escapes of their GBK bytes, or None when it has none."""
    spans = [(s, e) for s, e, _ in literals(text) if not text[s:e].isascii()]
    if not spans:
        return None
    table = to_gbk({ch for s, e in spans for ch in text[s:e] if not ch.isascii()})
    out, last = [], 0
    for s, e in spans:
        out.append(text[last:s])
        out.extend(ch if ch.isascii() else ''.join('\\%03o' % b for b in table[ch])
                   for ch in text[s:e])
        last = e
    out.append(text[last:])
    return ''.join(out)


def project_sources(root):
    for top, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(('.', 'build'))
                   and not os.path.exists(os.path.join(top, d, 'CMakeCache.txt'))]
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(top, name)


def main():
    root, command = os.path.realpath(sys.argv[1]), sys.argv[2:]
    paths = set(project_sources(root))
    if '-c' in command:
        paths.add(os.path.abspath(command[command.index('-c') + 1]))
    with tempfile.TemporaryDirectory(prefix='gbk-', dir=os.getcwd()) as scratch:
        directories = {}
        for number, path in enumerate(sorted(paths)):
            with open(path, encoding='utf-8') as f:
                text = f.read()
            try:
                changed = rewrite(text)
            except ValueError as error:
                sys.exit('%s: %s' % (path, error))
            if changed is None:
                continue
            copy = os.path.join(scratch, '%d%s' % (number, os.path.splitext(path)[1]))
            with open(copy, 'w', encoding='utf-8') as f:
                f.write(changed)
            directories.setdefault(os.path.dirname(path), []).append(
                {'type': 'file', 'name': os.path.basename(path), 'external-contents': copy})
        overlay = os.path.join(scratch, 'overlay.json')
        with open(overlay, 'w') as f:
            json.dump({'version': 0, 'case-sensitive': 'true', 'use-external-names': False,
                       'roots': [{'type': 'directory', 'name': d, 'contents': c}
                                 for d, c in sorted(directories.items())]}, f)
        return subprocess.run(command + ['-ivfsoverlay', overlay]).returncode


if __name__ == '__main__':
    sys.exit(main())
