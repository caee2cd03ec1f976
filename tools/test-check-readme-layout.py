#!/usr/bin/env python3
"""Tests of check-readme-layout.py on a small repository made for each case."""

import importlib.util
import os
import tempfile
import unittest

_spec = importlib.util.spec_from_file_location(
    "check_readme_layout", os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-readme-layout.py"))
check_readme_layout = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_readme_layout)

TABLE = "# Game\n\n## Repository layout\n\n```\n{rows}\ntests   the tests\n```\n"

# (folders holding a .cpp, rows of the table, expected problems mentioning these)
CASES = [
    (["src/engine/core", "src/engine/backend/sdl"], ["src/engine/core  core", "src/engine/backend  sdl/"], []),
    (["src/engine/core", "src/quiz"], ["src/engine/core  core"], ["src/quiz"]),
    (["src/quiz"], ["src/quiz  quiz", "src/word  gone"], ["src/word"]),
    (["src/word/model"], ["src  everything"], ["src/word/model"]),
]


class CheckReadmeLayoutTest(unittest.TestCase):
    def test_cases(self):
        for folders, rows, mentioned in CASES:
            with self.subTest(folders=folders, rows=rows), tempfile.TemporaryDirectory() as repo:
                for folder in folders:
                    os.makedirs(os.path.join(repo, folder))
                    open(os.path.join(repo, folder, "A.cpp"), "w").close()
                with open(os.path.join(repo, "README.md"), "w") as f:
                    f.write(TABLE.format(rows="\n".join(rows)))
                problems = check_readme_layout.check(repo)
                self.assertEqual(len(problems), len(mentioned), problems)
                for name, problem in zip(mentioned, problems):
                    self.assertIn(name, problem)


if __name__ == "__main__":
    unittest.main()
