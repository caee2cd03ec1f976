#!/usr/bin/env python3
"""Holds src/ to its layers: reads every #include line and fails on one that
points up, on an SDL header outside the backend and the few files below
it that are allowed one, on a project header written other than as its
path from src/ ("word/model/LevelData.h", never "LevelData.h" or
"../model/LevelData.h"), and on headers that include each other, directly
or through others (a cycle between files, even within one folder).

The layers, bottom to top (each may include itself and what is below it):
  engine/core < engine/io < engine/audio, engine/ui < engine/backend
  engine (without the backend) < platform < common
  engine, platform < word/levelgen (shared with tools/levels; only its web
  build's Text uses the engine and the platform's culture tables)
  common, word/levelgen < word/model < word/field < word/menus < word/game
  common < quiz
  app (includes anything)
The word game and the quiz never include each other; nothing above the
engine but app includes the backend.

Usage: check-includes.py [SRC_DIR]   (default: src/ beside this tool)
Prints one line per include that breaks a rule (per file in a folder no
layer names, per cycle of includes) and exits with 1 when any does.
"""

import os
import re
import sys

ENGINE = ["engine/core", "engine/io", "engine/audio", "engine/ui"]

# What each folder may include besides itself. The longest matching folder wins.
ALLOWED = {
    "engine/core": [],
    "engine/io": ["engine/core"],
    "engine/audio": ["engine/core", "engine/io"],
    "engine/ui": ["engine/core", "engine/io"],
    "engine/backend": ENGINE,
    "platform": ENGINE,
    "common": ENGINE + ["platform"],
    "word/levelgen": ENGINE + ["platform"],
    "word/model": ENGINE + ["platform", "common", "word/levelgen"],
    "word/field": ENGINE + ["platform", "common", "word/levelgen", "word/model"],
    "word/menus": ENGINE + ["platform", "common", "word/levelgen", "word/model", "word/field"],
    "word/game": ENGINE + ["platform", "common", "word/levelgen", "word/model", "word/field", "word/menus"],
    "quiz": ENGINE + ["platform", "common"],
    "app": None,  # the top: anything
}

# Files outside the backend that may include SDL, each with its reason.
SDL_ALLOWED = {
    "engine/io/Clipboard.cpp": "the system clipboard is SDL's (SDL_SetClipboardText, SDL_GetClipboardText)",
    "engine/io/ContentFolder.cpp": "finds content/ beside the program (SDL_GetBasePath) and on Android in the package",
    "engine/io/DataFolder.cpp": "the per-user data folder comes from SDL_GetPrefPath",
    "engine/io/Device.cpp": "the device language (SDL_GetPreferredLocales) and opening an address (SDL_OpenURL)",
    "engine/io/TextAsset.cpp": "reads assets through SDL_RWops, which also reads Android's packaged assets",
    "engine/ui/Font.cpp": "glyphs are measured and rasterised by SDL2_ttf, also in windowless runs",
    "engine/ui/Texture.cpp": "pictures are decoded by SDL2_image, also in windowless runs",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^(SDL2/)?SDL(_[A-Za-z0-9_]+)?\.h$")


def folder_of(relative_path, folders):
    """The longest folder of `folders` that holds the path, or None."""
    best = None
    for folder in folders:
        if relative_path == folder or relative_path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def written_from_src(target):
    """Whether a quoted include names its file by its path from src/."""
    parts = target.split("/")
    return folder_of(target, ALLOWED) is not None and "." not in parts and ".." not in parts


def cycles(includes):
    """One cycle of each group of files that include each other (directly or
    through others), as a list of files ending where it started; `includes`
    maps each file to the files of the tree it includes."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def connect(start):
        # Tarjan's strongly connected components, iteratively.
        work = [(start, iter(sorted(includes.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(includes.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.add(member)
                    if member == node:
                        break
                if len(group) > 1 or node in includes.get(node, ()):
                    groups.append(group)

    for node in sorted(includes):
        if node not in index:
            connect(node)
    found = []
    for group in groups:
        # A shortest way round from the group's first file back to itself.
        first = min(group)
        paths, seen, cycle = [[first]], {first}, None
        while paths and cycle is None:
            path = paths.pop(0)
            for child in sorted(includes.get(path[-1], ())):
                if child == first:
                    cycle = path + [first]
                    break
                if child in group and child not in seen:
                    seen.add(child)
                    paths.append(path + [child])
        found.append(cycle)
    return sorted(found)


def check(src_dir):
    problems = []
    includes = {}  # file -> files of the tree it includes, both as paths from src/
    for root, _, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src_dir).replace(os.sep, "/")
            own = folder_of(relative, ALLOWED)
            if own is None:
                problems.append(f"src/{relative}: its folder is in no layer; add it to ALLOWED in check-includes.py")
                continue
            includes.setdefault(relative, set())
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = f"src/{relative}:{number}"
                    if kind == "<":
                        if SDL_HEADER.match(target) and own != "engine/backend" and relative not in SDL_ALLOWED:
                            problems.append(f"{where}: includes <{target}>; SDL belongs in engine/backend")
                        continue
                    if not written_from_src(target):
                        problems.append(f'{where}: includes "{target}"; write a header of src/ as its path from src/')
                        continue
                    if os.path.isfile(os.path.join(src_dir, target)):
                        includes[relative].add(target)
                    included = folder_of(target, ALLOWED)
                    if included is None or included == own:
                        continue
                    allowed = ALLOWED[own]
                    if allowed is not None and included not in allowed:
                        problems.append(f'{where}: {own} includes "{target}" from {included}, which is not below it')
    for cycle in cycles(includes):
        problems.append("src/" + cycle[0] + ": includes itself through " + " -> ".join("src/" + f for f in cycle[1:]) +
                        "; break the cycle (a forward declaration, or the shared part in a header of its own)")
    return problems


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    if not os.path.isdir(src_dir):
        print(f"check-includes: no folder {src_dir}")
        return 2
    problems = check(src_dir)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} problem(s) with the includes")
        return 1
    print("check-includes: every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
