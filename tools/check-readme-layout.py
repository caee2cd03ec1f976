#!/usr/bin/env python3
"""Holds README.md's repository layout table to the tree: every src/ folder it
names exists, and every folder of src/ that holds code is named in it (itself
or a folder above it other than src/ itself).

Usage: check-readme-layout.py [REPO_DIR]   (default: the folder above this tool)
Prints one line per disagreement and exits with 1 when there is any.
"""

import os
import re
import sys

CODE = (".h", ".hpp", ".cpp", ".cc")


def table_folders(readme_text):
    """The src/ folders named at the start of a line of the layout table."""
    m = re.search(r"## Repository layout\s*```(.*?)```", readme_text, re.S)
    if not m:
        return None
    return [line.split()[0].rstrip("/") for line in m.group(1).splitlines() if line.startswith("src/")]


def code_folders(repo):
    found = []
    for root, _, files in os.walk(os.path.join(repo, "src")):
        if any(f.endswith(CODE) for f in files):
            found.append(os.path.relpath(root, repo).replace(os.sep, "/"))
    return sorted(found)


def check(repo):
    with open(os.path.join(repo, "README.md"), encoding="utf-8") as f:
        named = table_folders(f.read())
    if named is None:
        return ["README.md: no ```…``` block under \"## Repository layout\""]
    problems = [f"README.md names {n}, which is not a folder" for n in named if not os.path.isdir(os.path.join(repo, n))]
    for folder in code_folders(repo):
        if folder != "src" and not any(folder == n or folder.startswith(n + "/") for n in named if n != "src"):
            problems.append(f"README.md's layout table does not name {folder}")
    return problems


def main(argv):
    repo = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(repo)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("check-readme-layout: the layout table names every folder of src/")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
