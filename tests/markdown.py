"""What the page checks share: which lines of a Markdown page are code, and
its text with code spans blanked."""

import re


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
