#!/usr/bin/env python3
"""Turns aspell's expanded Romanian forms into the game's extra-word dictionary.

Reads every form aspell gives (one per line, ș ț already comma-below) on
standard input and writes the kept words, lower case, sorted and unique, to
the file named by --out. Each rule that takes words out says on standard
error how many it took and a few of them:

  capitalised   forms aspell lists only with a capital (names, places,
                brands, acronyms): a form is kept only when aspell lists it
                in lower case
  letters       forms with a hyphen or a letter outside the Romanian alphabet,
                or shorter than 2 or longer than 12 letters
  two-letter    two-letter forms that are not on the allow-list of real words
                (abbreviations, Roman numerals, units)
  deny-list     vulgar words, slurs and insults (content/word/deny-ro.txt)
  colloquial-u  the spoken article dropped from a noun or adjective: "lupu"
                for "lupul", where the list has both the bare form ("lup")
                and the one with the article
  vocative-o    the vocative in -o of an adjective ("albo"), where the list
                has its masculine ("alb") and feminine ("albă") forms

The common-word list (the levels' board words) is kept whatever the last two
rules say, as are the few real words they would catch (KEPT_ANYWAY).
"""

import argparse
import re
import sys

ROMANIAN_WORD = re.compile(r"^[a-zăâîșț]{2,12}$")
VOWELS = set("aeiouăâî")
# Real words that look like a colloquial or vocative form.
KEPT_ANYWAY = {"tabu", "roșu", "unu", "bravo", "foto", "lento", "alto"}


def read_list(path):
    """The words of a list file: one per line, '#' comments, blank lines skipped."""
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                words.add(line.lower())
    return words


def colloquial_u(word, words):
    return (len(word) >= 3 and word.endswith("u") and word[-2] not in VOWELS
            and word[:-1] in words and word + "l" in words)


def vocative_o(word, words):
    return (len(word) >= 3 and word.endswith("o") and word[-2] not in VOWELS
            and word[:-1] in words and word[:-1] + "ă" in words)


def filter_forms(forms, two_letter, deny, common):
    """Answers (kept words, {rule: removed words}) for aspell's forms."""
    removed = {rule: set() for rule in
               ("capitalised", "letters", "two-letter", "deny-list", "colloquial-u", "vocative-o")}
    listed_lower = set()
    candidates = set()
    for form in forms:
        form = form.strip()
        if not form:
            continue
        word = form.lower()
        if not ROMANIAN_WORD.match(word):
            removed["letters"].add(word)
        elif form == word:
            listed_lower.add(word)
        else:
            candidates.add(word)
    removed["capitalised"] = candidates - listed_lower
    removed["letters"] -= listed_lower | candidates

    words = set()
    for word in listed_lower:
        if len(word) == 2 and word not in two_letter:
            removed["two-letter"].add(word)
        elif word in deny:
            removed["deny-list"].add(word)
        else:
            words.add(word)

    # Judged against every form aspell lists in lower case, so that removing
    # one form (a two-letter "om") does not change the verdict on another ("omu").
    protected = KEPT_ANYWAY | common
    for rule, test in (("colloquial-u", colloquial_u), ("vocative-o", vocative_o)):
        removed[rule] = {w for w in words if w not in protected and test(w, listed_lower)}
    words -= removed["colloquial-u"] | removed["vocative-o"]
    return words, removed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--two-letter", required=True, help="allow-list of two-letter words")
    parser.add_argument("--deny", required=True, help="deny-list of words never taken")
    parser.add_argument("--common", required=True, help="the common-word list, always kept")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    words, removed = filter_forms(sys.stdin.read().split("\n"), read_list(args.two_letter),
                                  read_list(args.deny), read_list(args.common))
    for rule, taken in removed.items():
        sample = " ".join(sorted(taken)[:8])
        print(f"build-dictionary: {rule}: {len(taken)} removed ({sample}{' …' if len(taken) > 8 else ''})",
              file=sys.stderr)
    with open(args.out, "w", encoding="utf-8") as f:
        for word in sorted(words):
            f.write(word + "\n")
    return 0 if words else 1


if __name__ == "__main__":
    sys.exit(main())
