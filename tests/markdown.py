"""What the page checks share: the tree's files, which lines of a Markdown
page are code, and its text with code spans blanked."""

import os
import re
import subprocess


def tree_files(top, suffix):
    """The files of TOP whose names end in SUFFIX, as paths from TOP: by git
    where TOP is a checkout of its own (tracked and new, not ignored), by its
    folders otherwise, the build folders and git's own left out."""
    try:
        own = subprocess.run(["git", "-C", top, "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                             text=True).stdout.strip()
        if os.path.realpath(own) != os.path.realpath(top):
            raise OSError("a copy inside another checkout")
        listed = subprocess.run(["git", "-C", top, "ls-files", "--cached", "--others", "--exclude-standard",
                                 "-z", "--", "*" + suffix], check=True, capture_output=True, text=True).stdout
        found = [path for path in listed.split("\0") if path]
    except (OSError, subprocess.CalledProcessError):
        found = [os.path.relpath(os.path.join(folder, name), top)
                 for folder, folders, names in os.walk(top)
                 for name in names if name.endswith(suffix) and "/build" not in "/" + os.path.relpath(folder, top)
                 and "/.git" not in "/" + os.path.relpath(folder, top)]
    return sorted(path for path in set(found) if os.path.isfile(os.path.join(top, path)))


def code_lines(lines):
    """Which lines are code: fenced, or indented four columns past the list
    item they stand in, after a blank line (an indented line right after a
    paragraph line continues it)."""
    code = [False] * len(lines)
    fence = None
    content = 0  # the indent of the list item's text, 0 outside lists
    in_code = False
    blank_before = True
    for i, line in enumerate(lines):
        stripped = line.strip()
        indent = len(line) - len(line.lstrip(" "))
        if fence:
            code[i] = True
            if stripped.startswith(fence):
                fence = None
            continue
        opened = re.match(r"(`{3,}|~{3,})", stripped)
        if opened and indent < content + 4:
            fence = opened.group(1)
            code[i] = True
            continue
        if not stripped:
            blank_before = True
            code[i] = in_code
            continue
        if indent >= content + 4 and (blank_before or in_code):
            in_code = True
            code[i] = True
            blank_before = False
            continue
        in_code = False
        item = re.match(r"( *)([-*+]|[0-9]+[.)])( +)", line)
        if item:
            content = len(item.group(0))
        elif blank_before and indent < content:
            content = indent
        blank_before = False
    return code


def without_code_spans(text):
    return re.sub(r"(`+)(.+?)\1", lambda m: " " * len(m.group(0)), text)


def code_spans(line):
    """The code spans of a line that is not code, without their backticks."""
    return [match.group(2).strip() for match in re.finditer(r"(`+)(.+?)\1", line)]
