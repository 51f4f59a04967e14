"""Usage: python3 facts.py SOURCE PROGRAM FACTS
The numbers that README.md, docs/*.md and the guides state of the program
are the ones it and the build give: the first name's limit, found by running
PROGRAM on names of growing length; the exit status after SIGPIPE, found by
running it into a pipe whose reader has gone; and the suites' memory limits
of docs/testing.md's Memory, from the build's FACTS. Each fault is named
PAGE:LINE."""

import os
import re
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the tree
from markdown import code_lines

source, program, facts_file = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
faults = []

facts = {}
with open(facts_file, encoding="utf-8") as opened:
    for line in opened:
        key, _, value = line.rstrip("\n").partition("=")
        facts[key] = value.strip("'")


def status_of(folder, text):
    with open(os.path.join(folder, "in.csv"), "wb") as written:
        written.write(text)
    return subprocess.run([program], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


with tempfile.TemporaryDirectory() as folder:
    # The longest first name the program reads, in bytes.
    limit = 0
    while limit < 10000 and status_of(folder, b"a" * (limit + 1) + b";B;1;1\nC;D;1;1\n") == 0:
        limit += 1
    if limit in (0, 10000):
        sys.exit(f"facts.py: {program} takes a first name of {limit} bytes as its longest, which is no limit")
    # The status after SIGPIPE: the reader has gone before the program writes.
    with open(os.path.join(folder, "in.csv"), "wb") as written:
        written.write(b"A;B;1;1\nC;D;1;1\n")
    reader, writer = os.pipe()
    os.close(reader)
    run = subprocess.run(["bash", "-c", '"$0"; echo $? >&2', program], cwd=folder, stdout=writer,
                         stderr=subprocess.PIPE, text=True, restore_signals=True,
                         preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_DFL))
    os.close(writer)
    sigpipe = int(run.stderr.split()[-1])
    if sigpipe != 128 + signal.SIGPIPE:
        faults.append(f"{program}: its status after SIGPIPE is {sigpipe}, not {128 + signal.SIGPIPE}")

# What each number of the first name's limit, the SIGPIPE status and the
# memory limits must be, by the words around it, each (pattern, value,
# what): the pattern's group 1 is the number.
name_limit = [
    (r"\b(?:at most|nejvýše|nejvyse) (\d+) (?:bytes|of them|bajt)", limit, "the first name's limit"),
    (r"\b(\d+) (?:bytes|bajtů|bajty) (?:or more|a více|nebo více)", limit + 1, "the first name's limit, plus one"),
    (r"\b(\d+)th byte\b", limit, "the first name's limit"),
    (r"\bname's (\d+) bytes\b", limit, "the first name's limit"),
]
memory = [
    (r"\b(\d+) MiB of address space", int(facts["memory_limit_mib"]), "memory_limit_mib"),
    (r"\bblocks of at most (\d+) MiB", int(facts["memory_limit_mib"]), "memory_limit_mib"),
    (r"max_allocation_size_mb=(\d+)", int(facts["memory_limit_mib"]), "memory_limit_mib"),
    (r"\b(\d+) MiB of (?:NUL bytes|blanks)", int(facts["past_memory_linux_mib"]), "past_memory_linux_mib"),
    (r"\((\d+) MiB on Windows\)", int(facts["past_memory_windows_mib"]), "past_memory_windows_mib"),
]
statuses = [(r"\bstatus (\d+)", sigpipe, "the status after SIGPIPE")]


def paragraphs(lines, code):
    """Each paragraph of prose as (text, line of each character)."""
    text, at = "", []
    for number, line in enumerate(lines, 1):
        if code[number - 1] or not line.strip():
            if text:
                yield text, at
            text, at = "", []
            continue
        text += line.strip() + " "
        at += [number] * (len(line.strip()) + 1)
    if text:
        yield text, at


pages = ["README.md", "windows/README.md", "windows/CTIMNE.md"] + sorted(
    "docs/" + name for name in os.listdir(os.path.join(source, "docs")) if name.endswith(".md"))
for page in pages:
    with open(os.path.join(source, page), encoding="utf-8") as opened:
        lines = opened.read().split("\n")
    code = code_lines(lines)
    sections = []
    current = ""
    for number, line in enumerate(lines, 1):
        if not code[number - 1] and line.startswith("#"):
            current = line.lstrip("# ").strip()
        sections.append(current)
    for text, at in paragraphs(lines, code):
        rules = []
        if re.search(r"\b(?:first name|name|jméno|jméně)\b", text, re.I):
            rules += name_limit
        if "SIGPIPE" in text:
            rules += statuses
        if page == "docs/testing.md" and sections[at[0] - 1] == "Memory":
            rules += memory
        for pattern, value, what in rules:
            for found in re.finditer(pattern, text):
                if int(found.group(1)) != value:
                    faults.append(f"{page}:{at[found.start(1)]}: gives {found.group(1)} for {what}, which the "
                                  f"build gives as {value}")

if faults:
    print("\n".join(faults), file=sys.stderr)
    sys.exit(1)
print(f"the pages give the first name's limit as {limit} bytes, the status after SIGPIPE as {sigpipe}, and the "
      f"memory limits as {facts['memory_limit_mib']}, {facts['past_memory_linux_mib']} and "
      f"{facts['past_memory_windows_mib']} MiB, as the program and the build do")
