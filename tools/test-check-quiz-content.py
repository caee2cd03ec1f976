#!/usr/bin/env python3
"""Tests for check-quiz-content.py: a small valid quiz folder passes, and each
kind of slip an author can make is reported on its own line with exit 1.

    tools/test-check-quiz-content.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-quiz-content.py")
RECORDS = 30

ANSWERS = ('<Answer correct="false">one</Answer><Answer correct="true">two</Answer>'
           '<Answer correct="false">three</Answer><Answer correct="false">four</Answer>')


def record(i, answers=ANSWERS, bonus=None, time=None, extra="", per_tier=5):
    # Six tiers of five: bonus rises and time falls from tier to tier.
    bonus = 10 * (1 + i // per_tier) if bonus is None else bonus
    time = 20 - 2 * (i // per_tier) if time is None else time
    return (f"<record><Question>Question {i}?</Question>{extra}<Bonus>{bonus}</Bonus>"
            f"<Time>{time}</Time><Answers>{answers}</Answers></record>")


def document(records):
    return '<?xml version="1.0" encoding="UTF-8"?>\n<questions>' + "".join(records) + "</questions>\n"


def valid_records():
    return [record(i) for i in range(RECORDS)]


class CheckQuizContentTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.quiz = self.temp.name
        os.makedirs(os.path.join(self.quiz, "Images"))
        with open(os.path.join(self.quiz, "Images", "flag.png"), "wb") as picture:
            picture.write(b"\x89PNG")
        for language in ("en", "ro", "es"):
            self.write(language, document(valid_records()))

    def tearDown(self):
        self.temp.cleanup()

    def write(self, language, text, name="level1.xml"):
        os.makedirs(os.path.join(self.quiz, language), exist_ok=True)
        with open(os.path.join(self.quiz, language, name), "w", encoding="utf-8") as out:
            out.write(text)

    def run_checker(self):
        result = subprocess.run([sys.executable, CHECKER, self.quiz], capture_output=True, text=True)
        return result.returncode, result.stdout

    def test_valid_folder_passes(self):
        records = valid_records()
        records[0] = record(0, extra="<Image>flag.png</Image>")
        # The reader accepts any letter case and white space around the value.
        records[1] = record(1, answers=ANSWERS.replace('"true"', '" True "'))
        for language in ("en", "ro", "es"):
            self.write(language, document(records))
        code, out = self.run_checker()
        self.assertEqual(code, 0, out)

    def test_each_slip_is_reported(self):
        def with_record(index, text):
            records = valid_records()
            records[index] = text
            return document(records)

        three = ANSWERS.rsplit("<Answer", 1)[0]
        cases = [
            ("not well-formed", document(valid_records()).replace("</questions>", ""), "not well-formed XML"),
            ("no declaration", document(valid_records()).split("\n", 1)[1], "missing the XML declaration"),
            ("too few records", document(valid_records()[:RECORDS - 1]), "29 records, expected at least 30"),
            ("three answers", with_record(3, record(3, answers=three)), "3 answers, expected 4"),
            ("two correct", with_record(3, record(3, answers=ANSWERS.replace('"false"', '"true"', 1))),
             "2 correct answers"),
            ("no correct", with_record(3, record(3, answers=ANSWERS.replace('"true"', '"false"'))),
             "0 correct answers"),
            ("comment in answers", with_record(3, record(3, answers="<!-- why -->" + three)),
             "comment inside <Answers>"),
            ("stray text in answers", with_record(3, record(3, answers="oops" + ANSWERS)), "stray text 'oops'"),
            ("answer without attribute", with_record(3, record(3, answers=ANSWERS.replace(' correct="false"', "", 1))),
             "has no correct="),
            ("attribute not boolean", with_record(3, record(3, answers=ANSWERS.replace('"false"', '"yes"', 1))),
             "first attribute is not true or false"),
            ("empty answer", with_record(3, record(3, answers=ANSWERS.replace(">one<", "><"))), "answer 1 has no text"),
            ("repeated answer", with_record(3, record(3, answers=ANSWERS.replace(">one<", ">Two<"))),
             "answer 2 repeats 'two'"),
            ("bonus not integer", with_record(3, record(3, bonus="1.5")), "<Bonus> '1.5' is not a 32-bit integer"),
            ("time beyond 32 bits", with_record(3, record(3, time="4294967296")), "<Time> '4294967296'"),
            ("zero time", with_record(0, record(0, time=0)), "<Time> is 0"),
            ("bonus falls", with_record(15, record(15, bonus=10)), "bonus 10 is lower than the 30"),
            ("time grows", with_record(5, record(5, time=25)), "record 6: time 25 is longer than the 20 before it"),
            ("missing time", with_record(3, record(3).replace("<Time>20</Time>", "")), "missing <Time>"),
            ("misspelt child", with_record(3, record(3, extra="<image>flag.png</image>")), "unknown element <image>"),
            ("repeated child", with_record(3, record(3, extra="<Question>Again?</Question>")),
             "<Question> appears 2 times"),
            ("missing picture", with_record(3, record(3, extra="<Image>nowhere.png</Image>")),
             "Images/nowhere.png does not exist"),
            # Two correct answers per tier, so three tiers give six and no star.
            ("three tiers", document([record(i, per_tier=10) for i in range(RECORDS)]),
             "a perfect solo round ends with 6 correct answers (2 + 2 + 2), three stars need 10"),
            # A tier shorter than the two it should give carries its count into the next.
            ("tiers too short", document([record(i, bonus=10 if i < 26 else 10 * (i - 24)) for i in range(RECORDS)]),
             "a perfect solo round ends with 6 correct answers (2 + 1 + 1 + 1 + 1), three stars need 10"),
            ("same question twice", with_record(3, record(2)), "record 4 asks the same as record 3"),
            ("no spare in a tier", document([record(i, bonus=10 if i < 3 else 20 + 10 * (i // 5)) for i in range(RECORDS)]),
             "tier with bonus 10 holds 3 questions, a solo round needs 2 from it and 2 to spare for lost questions"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.write("ro", text)
                code, out = self.run_checker()
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertTrue(all(line.startswith(os.path.relpath(self.quiz)) or line.startswith("level ")
                                    for line in out.splitlines()), out)
        self.write("ro", document(valid_records()))

    def test_numbers_are_written_the_language_way(self):
        cases = [
            ("en", "How far is 10,000 km?", None),
            ("en", "How far is 10000 km?", "'10000': written '10,000' in en"),
            ("en", "How far is 3,400 km?", "'3,400': a four-digit number is written without a separator (3400)"),
            ("ro", "Câți metri are 10.000 de pași?", "'10.000': written '10 000' in ro"),
            ("ro", "Câți metri are 10 000 de pași?", None),
            ("es", "¿Qué pasó en 1492 o a 3,14 km?", None),  # a year and a decimal are no groups
            ("ro", "Cât face 144 ÷ 12?", "divides with '÷', ro writes ':'"),
            ("ro", "Cât face 144 : 12?", None),
            ("en", "What is 144 : 12?", "divides with ':', en writes '÷'"),
            ("en", "Is it 7:20 or 144 ÷ 12?", None),  # a time of day is no division
        ]
        for language, question, expected in cases:
            with self.subTest(language=language, question=question):
                records = valid_records()
                records[3] = record(3).replace("Question 3?", question)
                self.write(language, document(records))
                code, out = self.run_checker()
                self.write(language, document(valid_records()))
                if expected is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(expected, out)

    def test_each_level_asks_for_faster_reading_in_no_more_time(self):
        # Level 2 gives every question more time than level 1 does: it reads slower and lasts longer.
        slower = [record(i, time=40 - 2 * (i // 5)).replace("Question ", "Other ") for i in range(RECORDS)]
        for language in ("en", "ro", "es"):
            self.write(language, document(slower), name="level2.xml")
        code, out = self.run_checker()
        self.assertEqual(code, 1, out)
        self.assertIn("level 2: reading pace", out)
        self.assertIn("not above the", out)
        self.assertIn("level 2: mean time 35.00 s a question, longer than the 15.00 of level 1", out)
        # Less time than level 1 passes.
        faster = [record(i, time=10 - i // 5).replace("Question ", "Other ") for i in range(RECORDS)]
        for language in ("en", "ro", "es"):
            self.write(language, document(faster), name="level2.xml")
        code, out = self.run_checker()
        self.assertEqual(code, 0, out)

    def test_captions_files_are_texts_with_the_same_keys(self):
        good = '{"start": "START", "menu": "Menu"}'
        cases = [
            ("all good", {"en": good, "ro": good, "es": good}, None),
            ("not JSON", {"en": good, "ro": "{start", "es": good}, "ro/captions.json: not readable JSON"),
            ("not an object", {"en": good, "ro": "[]", "es": good}, "ro/captions.json: not a JSON object"),
            ("a number", {"en": good, "ro": '{"start": 1, "menu": "M"}', "es": good}, "caption 'start' is not a non-empty text"),
            ("a key short", {"en": good, "ro": '{"start": "S"}', "es": good}, "ro/captions.json: lacks menu"),
            ("one missing", {"en": good, "ro": good}, "es/captions.json: missing"),
            ("counted", {"en": '{"start": {"one": "1 point", "other": "{n} points"}, "menu": "M"}',
                         "ro": '{"start": {"one": "1", "few": "2", "other": "20 de"}, "menu": "M"}', "es": good}, None),
            ("Romanian lacks few", {"en": good, "ro": '{"start": {"one": "1", "other": "20"}, "menu": "M"}', "es": good},
             "ro/captions.json: caption 'start' has no 'few' form"),
            ("no other form", {"en": '{"start": {"one": "1"}, "menu": "M"}', "ro": good, "es": good},
             "en/captions.json: caption 'start' has no 'other' form"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                for language in ("en", "ro", "es"):
                    path = os.path.join(self.quiz, language, "captions.json")
                    if language in files:
                        self.write(language, files[language], name="captions.json")
                    elif os.path.exists(path):
                        os.remove(path)
                code, out = self.run_checker()
                self.assertEqual(code, 0 if expected is None else 1, out)
                if expected:
                    self.assertIn(expected.replace("/", os.sep), out)

    def test_languages_must_match(self):
        self.write("es", document(valid_records() + [record(RECORDS, bonus=60, time=10)]))
        self.write("en", document(valid_records()), name="level2.xml")
        code, out = self.run_checker()
        self.assertEqual(code, 1, out)
        self.assertIn("level 1: languages differ in number of records (en 30, es 31, ro 30)", out)
        self.assertIn(os.path.join("ro", "level2.xml") + ": missing, while other languages have this level", out)

    def test_a_question_is_asked_once_in_all_levels(self):
        records = [record(i).replace("Question ", "Other ") for i in range(RECORDS)]
        records[7] = record(12, bonus=20, time=18)
        self.write("en", document(records), name="level2.xml")
        code, out = self.run_checker()
        self.assertEqual(code, 1, out)
        self.assertIn(os.path.join("en", "level2.xml") + ": record 8 asks the same as "
                      + os.path.join(os.path.relpath(self.quiz), "en", "level1.xml") + " record 13", out)

    def test_a_question_keeps_its_tier_and_picture_in_every_language(self):
        records = valid_records()
        records[4] = record(4, bonus=20, time=18)
        records[8] = record(8, extra="<Image>flag.png</Image>")
        self.write("es", document(records))
        code, out = self.run_checker()
        self.assertEqual(code, 1, out)
        self.assertEqual(out.splitlines()[:2], [
            "level 1: record 5 has bonus 10 and time 20 in en, ro; bonus 20 and time 18 in es",
            "level 1: record 9 has no picture in en, ro; picture flag.png in es"], out)


if __name__ == "__main__":
    unittest.main()
