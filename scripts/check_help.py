#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The help pages' check, run by scripts/check-help.sh: links and anchors, the pages the windows
# open, and the spelling of the Greek text.
"""Checks the help pages under resources/HTML.

1. Every link, picture and style sheet a page names exists, and every anchor a link names
   (page.htm#name or #name) is defined in its page (<a name="..."> or id="...").
2. Every page named in the program's sources ("....htm") exists, and every page of the folder
   and every file a page uses is installed (listed in resources/CMakeLists.txt).
3. Every Greek word of the pages' text is known to hunspell's Greek dictionary (el_GR) or to the
   word list scripts/help-words.txt (the program's own texts, names and technical terms).

Prints one line per problem and exits with 1 when there is any.
"""

import html
import html.parser
import os
import re
import subprocess
import sys
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HELP = os.path.join(ROOT, "resources", "HTML")
WORDS = os.path.join(ROOT, "scripts", "help-words.txt")
# A Greek word; the ending of an ordinal written with digits ("2ης") is not one.
GREEK_WORD = re.compile(r"(?<![0-9])[\u0370-\u03ff\u1f00-\u1fff]+")


class Page(html.parser.HTMLParser):
    """The references, anchors and text of one page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.references = []  # (attribute, value)
        self.anchors = set()
        self.text = []
        self._skip = 0  # inside <code>, <style> or <title>: no prose to spell-check

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("href", "src"):
            if attrs.get(name):
                self.references.append((name, attrs[name]))
        if tag == "a" and attrs.get("name"):
            self.anchors.add(attrs["name"])
        if attrs.get("id"):
            self.anchors.add(attrs["id"])
        if tag in ("code", "style", "title"):
            self._skip += 1

    def handle_endtag(self, tag):
        if tag in ("code", "style", "title") and self._skip:
            self._skip -= 1

    def handle_data(self, data):
        if not self._skip:
            self.text.append(data)


def read_pages():
    pages = {}
    for name in sorted(os.listdir(HELP)):
        if name.endswith(".htm"):
            parser = Page()
            with open(os.path.join(HELP, name), encoding="utf-8") as f:
                parser.feed(f.read())
            pages[name] = parser
    return pages


def check_links(pages, problems):
    for name, page in pages.items():
        for attribute, value in page.references:
            url = urllib.parse.urlsplit(value)
            if url.scheme in ("http", "https", "mailto"):
                continue
            if url.scheme or url.netloc:
                problems.append(f"{name}: {attribute}=\"{value}\" leaves the help folder")
                continue
            target = urllib.parse.unquote(url.path) or name
            file = os.path.normpath(os.path.join(HELP, target))
            if not file.startswith(HELP + os.sep) or not os.path.isfile(file):
                problems.append(f"{name}: {attribute}=\"{value}\" names no file of the help folder")
                continue
            if url.fragment:
                anchors = pages[target].anchors if target in pages else set()
                if url.fragment not in anchors:
                    problems.append(f"{name}: {attribute}=\"{value}\" names no anchor of {target}")


def check_window_pages(pages, problems):
    named = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for file in files:
            if file.endswith((".cpp", ".h")):
                with open(os.path.join(folder, file), encoding="utf-8") as f:
                    named.update(re.findall(r'"([A-Za-z0-9_./-]+\.htm)"', f.read()))
    with open(os.path.join(ROOT, "resources", "CMakeLists.txt"), encoding="utf-8") as f:
        installed = set(re.findall(r"^\s*([A-Za-z0-9_.-]+\.(?:htm|css|svg|png))\s*$", f.read(), re.M))
    for page in sorted(named):
        if page not in pages:
            problems.append(f"the program opens {page}, which the help folder lacks")
    used = set(pages)
    for page in pages.values():
        for _, value in page.references:
            url = urllib.parse.urlsplit(value)
            if not url.scheme and url.path:
                used.add(urllib.parse.unquote(url.path))
    for file in sorted(used):
        if file not in installed:
            problems.append(f"{file} is not listed in resources/CMakeLists.txt")
    if not named:
        problems.append("no page name found in the sources")


def known_words():
    words = set()
    with open(WORDS, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                words.add(line)
    return words


def check_spelling(pages, problems):
    listed = known_words()
    where = {}
    for name, page in pages.items():
        text = html.unescape(" ".join(page.text))
        for word in GREEK_WORD.findall(text):
            if len(word) > 1 and word not in listed and word.lower() not in listed:
                where.setdefault(word, set()).add(name)
    if not where:
        return
    words = sorted(where)
    try:
        run = subprocess.run(
            ["hunspell", "-d", "el_GR", "-l"],
            input="\n".join(words) + "\n",
            capture_output=True,
            text=True,
            check=False,
        )
    except FileNotFoundError:
        problems.append("hunspell is not installed (scripts/setup.sh installs it)")
        return
    if run.returncode != 0:
        problems.append("hunspell failed: " + run.stderr.strip())
        return
    for word in sorted(set(run.stdout.split())):
        pages_of = ", ".join(sorted(where.get(word, [])))
        problems.append(f"unknown word «{word}» in {pages_of}")


def main():
    pages = read_pages()
    problems = []
    check_links(pages, problems)
    check_window_pages(pages, problems)
    check_spelling(pages, problems)
    for problem in problems:
        print("check-help: " + problem, file=sys.stderr)
    if problems:
        print(
            f"check-help: {len(problems)} problems; a correct word the dictionary lacks belongs "
            "in scripts/help-words.txt",
            file=sys.stderr,
        )
        return 1
    print(f"check-help: {len(pages)} pages, links, window pages and spelling are fine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
