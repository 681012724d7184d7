#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whether the desktop entry and the AppStream metadata speak every language
the program speaks.

usage: check_languages.py DESKTOP_ENTRY METAINFO LANGUAGE...

The untranslated texts are Polish. For each LANGUAGE (en, uk, ...):
  - the desktop entry has GenericName, Comment and Keywords in it, not empty
    and not the Polish ones left as they were;
  - the metadata has its summary, each paragraph of its description, the
    screenshot's caption and each paragraph of the release notes in it, as
    many as there are Polish ones, and keywords in it.
Ukrainian texts must be written in Cyrillic: a Polish or English text put
under [uk] by mistake fails. The name is Welmora's in every language and
is left alone. Prints every gap, and exits 1 if there is any.
"""

import configparser
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")
# The translated elements of the metadata, by their path from the component:
# (path, whether each language needs exactly as many as Polish has).
METAINFO_TEXTS = (
    ("summary", True),
    ("description/p", True),
    ("screenshots/screenshot/caption", True),
    ("releases/release/description/p", True),
    ("keywords/keyword", False),
)
CYRILLIC = re.compile(r"[\u0400-\u04FF]")


def written_in(language, text):
    """Whether a text could be in the language, as far as its script tells."""
    if language == "uk":
        return CYRILLIC.search(text) is not None
    return True


def check_desktop_entry(path, languages):
    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys keep their case: GenericName[uk]
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    entry = parser["Desktop Entry"]
    gaps = []
    for key in DESKTOP_KEYS:
        polish = entry.get(key)
        if not polish:
            gaps.append(f"{path}: no {key}")
            continue
        for language in languages:
            localized = f"{key}[{language}]"
            text = entry.get(localized, "").strip()
            if not text:
                gaps.append(f"{path}: no {localized}")
            elif text == polish.strip():
                gaps.append(f"{path}: {localized} is the Polish text: {text}")
            elif not written_in(language, text):
                gaps.append(f"{path}: {localized} is not written in its language: {text}")
    return gaps


def check_metainfo(path, languages):
    component = ET.parse(path).getroot()
    gaps = []
    for element_path, same_count in METAINFO_TEXTS:
        # Each release, description and screenshot on its own: a paragraph
        # missing in one cannot be made up for by one too many in another.
        parent_path, _, tag = element_path.rpartition("/")
        parents = component.findall(parent_path) if parent_path else [component]
        for parent in parents:
            elements = parent.findall(tag)
            polish = [e for e in elements if e.get(XML_LANG) is None]
            if not polish:
                continue
            for language in languages:
                texts = ["".join(e.itertext()).strip() for e in elements
                         if e.get(XML_LANG) == language]
                if not texts or (same_count and len(texts) != len(polish)):
                    gaps.append(f"{path}: {element_path}: {len(polish)} Polish, "
                                f"{len(texts)} with xml:lang=\"{language}\"")
                for text in texts:
                    if not text:
                        gaps.append(f"{path}: an empty {element_path} in {language}")
                    elif not written_in(language, text):
                        gaps.append(f"{path}: {element_path} in {language} is not "
                                    f"written in its language: {text}")
    return gaps


def main(argv):
    if len(argv) < 4:
        print(next(line for line in __doc__.splitlines() if line.startswith("usage:")),
              file=sys.stderr)
        return 2
    desktop_entry, metainfo, languages = argv[1], argv[2], argv[3:]
    gaps = check_desktop_entry(desktop_entry, languages) + check_metainfo(metainfo, languages)
    for gap in gaps:
        print(f"FAIL: {gap}", file=sys.stderr)
    if gaps:
        return 1
    print(f"PASS: the desktop entry and the metadata speak {', '.join(languages)} besides Polish")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
