#!/usr/bin/env python3
"""Tests of check-includes.py on a small source tree made for each case."""

import importlib.util
import os
import tempfile
import unittest

_spec = importlib.util.spec_from_file_location(
    "check_includes", os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-includes.py"))
check_includes = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_includes)

# (file, its include line, whether the checker must object)
CASES = [
    ("engine/core/World.cpp", '#include "engine/ui/Canvas.h"', True),
    ("engine/io/DataFolder.h", '#include "engine/core/Log.h"', False),
    ("engine/ui/Text.cpp", '#include "engine/backend/sdl/SdlRenderer.h"', True),
    ("engine/ui/Image.cpp", '#include "platform/Culture.h"', True),
    ("platform/Record.cpp", '#include "common/Tween.h"', True),
    ("word/model/LevelData.cpp", '#include "word/game/GameController.h"', True),
    ("word/field/WordBoard.cpp", '#include "word/menus/UIController.h"', True),
    ("word/menus/LevelCompletePopup.cpp", '#include "word/field/CoinController.h"', False),
    ("word/game/GameController.cpp", '#include "word/menus/UIController.h"', False),
    ("quiz/BRFPause.cpp", '#include "word/model/LevelData.h"', True),
    ("word/field/LetterWheel.cpp", '#include "quiz/Player.h"', True),
    ("common/Tween.cpp", '#include "engine/backend/sdl/SdlInput.h"', True),
    ("app/App.cpp", '#include "engine/backend/sdl/SdlWindow.h"', False),
    ("platform/SoundManager.cpp", "#include <SDL_mixer.h>", True),
    ("engine/ui/Canvas.cpp", "#include <SDL2/SDL.h>", True),
    ("engine/io/DataFolder.cpp", "#include <SDL.h>", False),
    ("engine/backend/sdl/SdlWindow.cpp", "#include <SDL.h>", False),
    ("quiz/QuestionXmlReader.cpp", "#include <pugixml.hpp>", False),
    ("word/levelgen/GridLayout.cpp", '#include "word/model/LevelData.h"', True),
    ("word/levelgen/TextWeb.cpp", '#include "platform/CultureTable.h"', False),
    ("word/game/DailyController.cpp", '#include "word/levelgen/DailyPuzzle.h"', False),
    ("word/newfolder/Thing.cpp", "#include <string>", True),
    ("word/model/WordData.h", '#include "LevelData.h"', True),
    ("word/field/WordBoard.cpp", '#include "../model/LevelData.h"', True),
    ("word/field/WordBoard.cpp", '#include "word/model/../model/LevelData.h"', True),
]

# Small trees of files (path -> the headers it includes) and the cycle the
# checker must name, as its report gives it, or None.
TREES = [
    ({"word/model/LevelData.h": ["word/model/WordData.h"], "word/model/WordData.h": ["word/model/LevelData.h"]},
     "src/word/model/LevelData.h: includes itself through src/word/model/WordData.h -> src/word/model/LevelData.h"),
    ({"engine/core/A.h": ["engine/core/B.h"], "engine/core/B.h": ["engine/core/C.h"],
      "engine/core/C.h": ["engine/core/A.h"], "engine/core/D.cpp": ["engine/core/A.h"]},
     "src/engine/core/A.h: includes itself through src/engine/core/B.h -> src/engine/core/C.h -> src/engine/core/A.h"),
    ({"common/Self.h": ["common/Self.h"]}, "src/common/Self.h: includes itself through src/common/Self.h"),
    ({"word/model/LevelData.h": ["word/model/LevelType.h", "word/model/WordData.h"],
      "word/model/WordData.h": ["word/model/LevelType.h"], "word/model/LevelType.h": [],
      "word/model/LevelData.cpp": ["word/model/LevelData.h", "word/model/WordData.h"]}, None),
]


class CheckIncludesTest(unittest.TestCase):
    def test_cases(self):
        for path, line, objects in CASES:
            with self.subTest(path=path, line=line), tempfile.TemporaryDirectory() as src:
                os.makedirs(os.path.join(src, os.path.dirname(path)))
                with open(os.path.join(src, path), "w") as f:
                    f.write("// a file\n" + line + "\n")
                problems = check_includes.check(src)
                self.assertEqual(bool(problems), objects, problems)
                if objects:
                    self.assertIn(f"src/{path}", problems[0])


    def test_cycles_between_files(self):
        for tree, cycle in TREES:
            with self.subTest(tree=sorted(tree)), tempfile.TemporaryDirectory() as src:
                for path, headers in tree.items():
                    os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(src, path), "w") as f:
                        f.write("#pragma once\n" + "".join(f'#include "{h}"\n' for h in headers))
                problems = check_includes.check(src)
                if cycle is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertTrue(problems[0].startswith(cycle), problems)


if __name__ == "__main__":
    unittest.main()
