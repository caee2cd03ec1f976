#!/usr/bin/env python3
"""Tests for filter-dictionary.py: each rule takes out the forms it names and
keeps the real words beside them; with a built dictionary, every everyday
inflected form of tests/fixtures/word/inflected-forms-ro.txt is in it.

    tools/dictionary/test-filter-dictionary.py [content/word/dictionary-ro.txt]
"""

import importlib.util
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
spec = importlib.util.spec_from_file_location("filter_dictionary", os.path.join(HERE, "filter-dictionary.py"))
fd = importlib.util.module_from_spec(spec)
spec.loader.exec_module(fd)

# aspell's forms as it gives them: the words of each case below, and their
# neighbours that the colloquial and vocative rules look at.
FORMS = """
casă casa casele copiii mergând
Adam Adobe Paine pâine abc ABC Roma roma
kg cm tv wc xx ix ac da în și
a-și ex-rege naïve abcdefghijklm
fut muie curvă cioară țigan idiot futurist muiere curbă
lup lupu lupul om omu omul codru metru negru nou noul leu leul fiu fiul roș roșu roșul
alb albă albo fată fato bravo brav bravă
""".split()

TWO_LETTER = {"ac", "da", "în", "și", "om"}
DENY = {"fut", "muie", "curvă", "cioară", "țigan", "idiot"}
COMMON = {"mugur"}

# (form, the rule that takes it out, or None when it is kept)
CASES = [
    ("casă", None), ("casa", None), ("casele", None), ("copiii", None), ("mergând", None),
    ("adam", "capitalised"), ("adobe", "capitalised"), ("paine", "capitalised"), ("pâine", None),
    ("abc", None),  # listed in lower case too
    ("roma", None),
    ("kg", "two-letter"), ("cm", "two-letter"), ("tv", "two-letter"), ("wc", "two-letter"),
    ("xx", "two-letter"), ("ix", "two-letter"), ("ac", None), ("da", None), ("în", None), ("și", None),
    ("a-și", "letters"), ("ex-rege", "letters"), ("naïve", "letters"), ("abcdefghijklm", "letters"),
    ("fut", "deny-list"), ("muie", "deny-list"), ("curvă", "deny-list"), ("cioară", "deny-list"),
    ("țigan", "deny-list"), ("idiot", "deny-list"),
    ("futurist", None), ("muiere", None), ("curbă", None),
    ("lupu", "colloquial-u"), ("omu", "colloquial-u"), ("lup", None), ("lupul", None), ("om", None),
    ("codru", None), ("metru", None), ("negru", None), ("nou", None), ("leu", None), ("fiu", None),
    ("roșu", None),  # a real word that looks like one
    ("albo", "vocative-o"), ("alb", None), ("albă", None), ("fato", None), ("bravo", None),
]


class FilterRulesTest(unittest.TestCase):
    def test_each_rule_takes_out_its_forms_and_keeps_the_words_beside_them(self):
        words, removed = fd.filter_forms(FORMS, TWO_LETTER, DENY, COMMON)
        for form, rule in CASES:
            with self.subTest(form=form):
                taken_by = [r for r, taken in removed.items() if form in taken]
                if rule is None:
                    self.assertIn(form, words)
                    self.assertEqual(taken_by, [])
                else:
                    self.assertNotIn(form, words)
                    self.assertEqual(taken_by, [rule])

    def test_a_common_word_is_kept_whatever_the_form_rules_say(self):
        words, removed = fd.filter_forms(["mugur", "mugură", "mugu", "mugurul", "mugura"], set(), set(), {"mugura"})
        self.assertIn("mugura", words)

    def test_the_list_files_skip_comments_and_blank_lines(self):
        deny = fd.read_list(os.path.join(ROOT, "content", "word", "deny-ro.txt"))
        self.assertIn("cioară", deny)
        self.assertFalse(any(w.startswith("#") or not w for w in deny))
        two = fd.read_list(os.path.join(HERE, "two-letter-words-ro.txt"))
        self.assertTrue({"ac", "în", "și", "nu", "pe"} <= two)
        self.assertFalse({"kg", "tv", "wc", "ix"} & two)


class BuiltDictionaryTest(unittest.TestCase):
    dictionary = None

    def test_every_everyday_inflected_form_is_accepted(self):
        if not self.dictionary:
            self.skipTest("no dictionary given")
        with open(self.dictionary, encoding="utf-8") as f:
            words = set(f.read().split("\n"))
        forms = sorted(fd.read_list(os.path.join(ROOT, "tests", "fixtures", "word", "inflected-forms-ro.txt")))
        self.assertEqual([form for form in forms if form not in words], [])
        deny = fd.read_list(os.path.join(ROOT, "content", "word", "deny-ro.txt"))
        self.assertEqual(sorted(deny & words), [])


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BuiltDictionaryTest.dictionary = sys.argv.pop(1)
    unittest.main()
