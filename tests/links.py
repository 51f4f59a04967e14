"""Usage: python3 links.py TOP
Every relative link and image of each Markdown page of the tree at TOP,
tracked or new, resolves: its file or folder exists in the tree, and its anchor, if any, is
one that GitHub makes from a heading of the page it names. A link that
leaves the tree must name a page of the repository on its host, such as
../../releases from the top. Each fault is named PAGE:LINE."""

import os
import re
import sys
import unicodedata

sys.dont_write_bytecode = True  # nothing written into the tree
from markdown import code_lines, tree_files, without_code_spans

# GitHub's pages of a repository, which a page reaches above the tree.
HOST_PAGES = {"releases", "tags", "issues", "pulls", "wiki"}


def slug(heading):
    """The anchor GitHub makes of a heading: its text as shown, in lower
    case, without punctuation but hyphens and underscores, spaces as
    hyphens."""
    text = re.sub(r"`+([^`]*)`+", r"\1", heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    text = text.strip().lower()
    kept = []
    for char in text:
        category = unicodedata.category(char)
        if char in "-_ " or category[0] in "LN" or category == "Mn":
            kept.append(char)
    return "".join(kept).replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8-sig") as page:
            lines = page.read().split("\n")
        code = code_lines(lines)
        seen = {}
        found = set()
        for i, line in enumerate(lines):
            if code[i]:
                continue
            heading = re.match(r" {0,3}#{1,6}[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$", line)
            if not heading and i > 0 and not code[i - 1] and lines[i - 1].strip() \
                    and re.match(r" {0,3}(=+|-+)[ \t]*$", line) \
                    and not re.match(r" {0,3}([-*+]|[0-9]+[.)]) |#", lines[i - 1]):
                heading = re.match(r"\s*(.*?)\s*$", lines[i - 1])
            if heading:
                base = slug(heading.group(1))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else f"{base}-{count}")
            for html in re.finditer(r"<a\s[^>]*\b(?:id|name)=\"([^\"]+)\"", line):
                found.add(html.group(1))
        cache[path] = found
    return cache[path]


def targets(line):
    """The targets of the inline links and images, and of a link reference
    definition, on a line with its code spans blanked."""
    text = without_code_spans(line)
    for link in re.finditer(r"\]\(\s*(<[^>]*>|[^)\s]*)(?:\s+\"[^\"]*\")?\s*\)", text):
        yield link.group(1).strip("<>")
    definition = re.match(r" {0,3}\[[^\]]+\]:\s*(\S+)", text)
    if definition:
        yield definition.group(1).strip("<>")


checked = {"links": 0, "anchors": 0}


def check(top, page):
    faults = []
    with open(os.path.join(top, page), encoding="utf-8-sig") as opened:
        lines = opened.read().split("\n")
    code = code_lines(lines)
    folder = os.path.dirname(page)
    depth = len([part for part in folder.split("/") if part])
    for number, line in enumerate(lines, 1):
        if code[number - 1]:
            continue
        for target in targets(line):
            if not target or re.match(r"[A-Za-z][A-Za-z0-9+.-]*:", target):
                continue  # an absolute URL or a mail address
            where = f"{page}:{number}"
            checked["links"] += 1
            checked["anchors"] += bool(anchor := target.partition("#")[2])
            path = target.partition("#")[0]
            named = os.path.normpath(os.path.join(folder, path)) if path else page
            if named == ".." or named.startswith("../"):
                above = "../" * (depth + 2)
                if not (path.startswith(above) and path[len(above):].split("/")[0] in HOST_PAGES):
                    faults.append(f"{where}: the link {target} leaves the tree, and names no page of the "
                                  f"repository's host ({above}{'|'.join(sorted(HOST_PAGES))})")
                continue
            full = os.path.join(top, named)
            if not os.path.exists(full):
                faults.append(f"{where}: the link {target} names {named}, which does not exist")
                continue
            if anchor:
                if not named.endswith(".md") or os.path.isdir(full):
                    faults.append(f"{where}: the link {target} has an anchor, but {named} is no Markdown page")
                elif anchor not in anchors(full):
                    faults.append(f"{where}: the link {target} names the anchor #{anchor}, which no heading "
                                  f"of {named} makes")
    return faults


# The guide maker's cases, which it must refuse for their links among other
# faults, are no pages.
NOT_PAGES = "tests/guide/"


def pages(top):
    return [path for path in tree_files(top, ".md") if not path.startswith(NOT_PAGES)]


def main():
    top = sys.argv[1]
    pages_found = pages(top)
    if not pages_found:
        sys.exit(f"links.py: no Markdown page in {top}")
    faults = [fault for page in pages_found for fault in check(top, page)]
    if faults:
        print("\n".join(faults), file=sys.stderr)
        sys.exit(1)
    print(f"the {checked['links']} relative links, {checked['anchors']} with an anchor, of the {len(pages_found)} "
          f"pages resolve: {' '.join(pages_found)}")


main()
