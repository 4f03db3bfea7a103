#!/usr/bin/env python3
"""font_characters.py OUT FILE...: the characters of the game's texts in FILEs (C++ sources,
SVG art), with printable ASCII and the punctuation of both languages, for pyftsubset's
--text-file. OUT is rewritten only when the list changes, so the font is cut again only
when a text brings a new character.
"""
import html
import sys

# Printable ASCII and the punctuation either language may use, whether or not a text
# uses it today.
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + "，。！？；：、（）「」『』“”‘’…—·《》～"


def characters(files):
    found = set(ALWAYS)
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if path.endswith(".svg"):
            text = html.unescape(text)
        found.update(c for c in text if ord(c) >= 0xA0 and c != "\ufeff")
    return "".join(sorted(found))


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    write_if_changed(argv[1], characters(argv[2:]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
