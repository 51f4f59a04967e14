"""Usage: python3 names.py SOURCE BUILD CMAKE CTEST
What README.md and docs/*.md name of the build exists in it: each option
(-DNAME, and every VYSLEDKY_ name) is an option() or cache entry of the
project's CMake files or of BUILD's cache, with the default a page gives it;
each preset, in a command or in prose, is a preset of CMakePresets.json, read
as JSON, of its kind and not hidden, and the presets table names each one
offered; the schema version a page gives is the file's; each script a
command runs, and each file of the tree a page names, exists. A command that
runs in BUILD (by its preset's folder or its --test-dir or --build folder,
or naming none) names only labels of BUILD's tests, selects at least one
test, and builds only targets BUILD has. Each fault is named PAGE:LINE."""

import glob
import json
import os
import re
import shlex
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the tree
from markdown import code_lines, code_spans, tree_files, without_code_spans

source, build, cmake, ctest = sys.argv[1:5]
source = os.path.realpath(source)
build = os.path.realpath(build)
faults = []
checked = {"options": 0, "presets": 0, "labels": 0, "targets": 0, "files": 0, "selections": 0}


# The options and cache entries that the project's CMake files declare, with
# an option's default, and those of the build's cache (CMake's own).
declared = {}
for path in [os.path.join(source, found) for found in tree_files(source, "CMakeLists.txt") + tree_files(source, ".cmake")]:
    with open(path, encoding="utf-8") as opened:
        text = opened.read()
    for option in re.finditer(r"\boption\(\s*(\w+)\s+\"[^\"]*\"(?:\s+(ON|OFF))?", text):
        declared[option.group(1)] = option.group(2) or "OFF"
    for entry in re.finditer(r"\bset\(\s*(\w+)\b[^()]*?\bCACHE\b", text):
        declared.setdefault(entry.group(1), None)
cached = set()
with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as opened:
    for line in opened:
        entry = re.match(r"([A-Za-z_][A-Za-z0-9_]*):[A-Z]+=", line)
        if entry:
            cached.add(entry.group(1))

# The presets of each kind, each with its fields as inherited.
with open(os.path.join(source, "CMakePresets.json"), encoding="utf-8") as opened:
    presets_file = json.load(opened)
kinds = {"configure": "configurePresets", "build": "buildPresets", "test": "testPresets"}
presets = {kind: {p["name"]: p for p in presets_file.get(key, [])} for kind, key in kinds.items()}


def field(kind, name, key):
    preset = presets[kind][name]
    if key in preset:
        return preset[key]
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        found = field(kind, parent, key)
        if found is not None:
            return found
    return None


def folder_of(kind, name):
    """The build folder of a preset, or None where it names none."""
    if kind != "configure":
        name = field(kind, name, "configurePreset")
        if name is None or name not in presets["configure"]:
            return None
    folder = field("configure", name, "binaryDir")
    if folder is None:
        return None
    folder = folder.replace("${sourceDir}", source).replace("${presetName}", name)
    return os.path.realpath(os.path.join(source, folder))


def preset(where, kind, name):
    checked["presets"] += 1
    if name not in presets[kind]:
        faults.append(f"{where}: names the {kind} preset {name}, which CMakePresets.json does not have")
        return False
    if presets[kind][name].get("hidden"):  # not inherited
        faults.append(f"{where}: names the {kind} preset {name}, which CMakePresets.json hides")
        return False
    return True


def option(where, name):
    checked["options"] += 1
    if name not in declared and name not in cached:
        faults.append(f"{where}: names the option {name}, which no option() or cache entry of the build declares")


def placeholder(word):
    return re.fullmatch(r"[A-Z][A-Z_]*", word) is not None


def tree_path(where, path):
    """A file of the tree that a page names must exist."""
    checked["files"] += 1
    if not glob.glob(os.path.join(source, path)):
        faults.append(f"{where}: names {path}, which is not in the tree")


def test_labels():
    listed = subprocess.run([ctest, "--test-dir", build, "--print-labels"], capture_output=True, text=True,
                            check=True).stdout
    return {line.strip() for line in listed.split("\n")[1:] if line.startswith("  ") and line.strip()}


labels = test_labels()
targets = None


def build_targets():
    said = subprocess.run([cmake, "--build", build, "--target", "help"], capture_output=True, text=True)
    found = set(re.findall(r"^\.\.\. (\S+)", said.stdout, re.M))
    if not found:
        said = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True)
        found = set(re.findall(r"^([^:\s]+):", said.stdout, re.M))
    return found


def values(args, names):
    """The values given to any of the options NAMES, as "-L x" or "-Lx"."""
    found = []
    for i, arg in enumerate(args):
        for name in names:
            if arg == name and i + 1 < len(args):
                found.append(args[i + 1])
            elif name.startswith("--") and arg.startswith(name + "="):
                found.append(arg[len(name) + 1:])
    return found


def runs_here(folder):
    return folder is None or os.path.realpath(os.path.join(source, folder)) == build


def command(where, words):
    global targets
    if not words:
        return
    program, args = os.path.basename(words[0]), words[1:]
    if program in ("bash", "sh", "source", ".") and args and ("/" in args[0] or args[0].endswith(".sh")):
        if not args[0].startswith(("/", "~", "$", "-")):
            tree_path(where, args[0])
        return
    if program == "cmake":
        if "-E" in args or "--install" in args:
            return
        if "-P" in args:
            tree_path(where, values(args, ["-P"])[0])
            return
        if "--build" in args:
            after = args[args.index("--build") + 1:] or [""]
            folder = after[0] if after[0] != "--preset" else None
            for name in values(args, ["--preset"]):
                if not placeholder(name) and preset(where, "build", name):
                    folder = folder_of("build", name)
            wanted = values(args, ["--target", "-t"])
            if wanted and runs_here(folder):
                targets = build_targets() if targets is None else targets
                for target in wanted:
                    checked["targets"] += 1
                    if target not in targets:
                        faults.append(f"{where}: builds the target {target}, which {build} does not have")
            return
        for name in values(args, ["--preset"]):
            if not placeholder(name):
                preset(where, "configure", name)
        for arg in args:
            definition = re.match(r"-D([A-Za-z_][A-Za-z0-9_]*)(:[A-Z]+)?=", arg)
            if definition:
                option(where, definition.group(1))
        return
    if program == "ctest":
        folder = None
        for name in values(args, ["--preset"]):
            if not placeholder(name) and preset(where, "test", name):
                folder = folder_of("test", name)
        for given in values(args, ["--test-dir"]):
            folder = given
        if not runs_here(folder):
            return
        for label in values(args, ["-L", "--label-regex"]):
            checked["labels"] += 1
            if label not in labels:
                faults.append(f"{where}: names the test label {label}, which no test of {build} has "
                              f"(it has {', '.join(sorted(labels))})")
        selection = []
        for i, arg in enumerate(args):
            if arg in ("-L", "-LE", "-R", "-E", "--label-regex", "--label-exclude", "--tests-regex",
                       "--exclude-regex") and i + 1 < len(args):
                selection += [arg, args[i + 1]]
        if selection:
            checked["selections"] += 1
            listed = subprocess.run([ctest, "--test-dir", build, "-N", *selection], capture_output=True,
                                    text=True).stdout
            total = re.search(r"Total Tests: (\d+)", listed)
            if not total or total.group(1) == "0":
                faults.append(f"{where}: ctest {' '.join(selection)} selects no test of {build}")


def commands(where, text):
    """Each simple command of a code text: $(...) is a word, parentheses and
    the operators && || ; | end a command."""
    text = re.sub(r"\$\([^()]*\)", "WORD", text)
    for part in re.split(r"&&|\|\||[;|()]", text):
        try:
            words = shlex.split(part)
        except ValueError:
            words = part.split()
        command(where, words)


# A file of the tree: a path under one of its top folders, with a name that
# has an extension, or a script.
tops = {name for name in os.listdir(source) if not name.startswith("build") and name != ".git"}
path_pattern = re.compile(r"(?<![\w./$%~\\-])((?:\.?[\w-]+)(?:/[\w.*-]+)+)")

preset_table = {}
for page in ["README.md"] + sorted(os.path.relpath(p, source) for p in glob.glob(os.path.join(source, "docs/*.md"))):
    with open(os.path.join(source, page), encoding="utf-8") as opened:
        lines = opened.read().split("\n")
    code = code_lines(lines)
    in_table = False
    for number, line in enumerate(lines, 1):
        where = f"{page}:{number}"
        texts = [line.strip()] if code[number - 1] else code_spans(line)
        for text in texts:
            commands(where, text)
            for path in path_pattern.findall(text):
                if path.split("/")[0] in tops and ("." in path.split("/")[-1] or "*" in path):
                    tree_path(where, path)
        if code[number - 1]:
            continue
        prose = without_code_spans(line)
        for name in re.findall(r"\bVYSLEDKY_[A-Z0-9_]+", line):
            option(where, name)
        for stated in re.finditer(r"`([A-Z][A-Z0-9_]+)` \((on|off) by default\)", line):
            name, default = stated.group(1), stated.group(2).upper()
            if declared.get(name) and declared[name] != default:
                faults.append(f"{where}: says {name} is {stated.group(2)} by default, but its option() says "
                              f"{declared[name]}")
        # "the `a`, `b` and `c` presets", "the `a` preset", "preset `a`"
        for named in re.finditer(r"((?:`[^`]+`(?:, | and | or ))*`[^`]+`) presets?\b|\bpresets? (`[^`]+`)", line):
            for name in re.findall(r"`([^`]+)`", named.group(1) or named.group(2)):
                if not placeholder(name):
                    preset(where, "configure", name)
        if re.match(r"\|\s*preset\s*\|", line):
            in_table = True
            continue
        row = re.match(r"\|\s*`([^`]+)`\s*\|", line)
        if in_table and row:
            preset_table[row.group(1)] = where
            preset(where, "configure", row.group(1))
        elif in_table and not line.startswith("|"):
            in_table = False
        schema = re.search(r"\bschema version (\d+)\b", prose)
        if schema and int(schema.group(1)) != presets_file.get("version"):
            faults.append(f"{where}: gives the presets' schema version {schema.group(1)}, but CMakePresets.json "
                          f"is of version {presets_file.get('version')}")

# Visual Studio 2019 reads the schema versions 2 and 3 only.
if presets_file.get("version") not in (2, 3):
    faults.append(f"CMakePresets.json: is of schema version {presets_file.get('version')}, not 2 or 3")
if not preset_table:
    faults.append("docs/*.md: no page has the presets table, a table whose first column is 'preset'")
for name in presets["configure"]:
    if not presets["configure"][name].get("hidden") and name not in preset_table:
        faults.append(f"CMakePresets.json: the configure preset {name} is in no row of the presets table")

if faults:
    print("\n".join(dict.fromkeys(faults)), file=sys.stderr)
    sys.exit(1)
print("the pages name, of what the build has, " + ", ".join(f"{n} {kind}" for kind, n in checked.items())
      + f"; each exists in {build} or its sources")
