#!/usr/bin/env python3
"""Checks the quiz's question files before they ship.

    tools/check-quiz-content.py [QUIZ_DIR]      (default: content/quiz)

QUIZ_DIR holds one folder per language (en, ro, es) with level<N>.xml files
and captions.json (the language's captions: one JSON object of texts, or, for
a caption holding a count, of its forms: "one" and "other", and "few" in
Romanian; once
one language has the file, every language has it, with the same keys), and Images/ with the pictures the
questions name. Prints one line per problem
and exits with 1 when there is any, 0 otherwise.

The game reads every <record> element as a question and is forgiving where an
author would rather hear about a slip: a misspelt child name is silently
ignored, a comment inside <Answers> becomes an empty answer, a question with
no <Time> times out at once. This checker turns those into errors, on top of
the rules the game itself enforces (well-formed XML, integer Bonus and Time,
a true/false first attribute on every Answer).

It also plays a perfect solo round on paper, by the round's own tier rule: a
level whose bonus tiers cannot give the correct answers three stars need, or
whose tiers leave no spare questions for a lost one, fails. Record i is the
same question in every language, so it must carry the same tier and picture.

Numbers are written the language's way: groups of three digits in numbers of
five digits or more, split by the language's separator (en "," as in 10,000;
ro and es a space, as in 10 000), and none in four-digit numbers (1000, and
years); Romanian divides with ":" where English and Spanish write "÷".

Difficulty rises from each level to the next by how fast a player must read:
a level's reading pace is the mean, over its questions, of the letters of
the question and its answers divided by the seconds allowed, averaged over
the languages. Each level's pace is above the level before's, and its mean
time per question is no longer.
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ("en", "ro", "es")
IMAGES_DIR = "Images"
CAPTIONS_FILE = "captions.json"
LEVEL_FILE = re.compile(r"^level([1-9][0-9]*)\.xml$")
MIN_RECORDS = 30
ANSWERS_PER_QUESTION = 4
REQUIRED_CHILDREN = ("Question", "Bonus", "Time", "Answers")
KNOWN_CHILDREN = REQUIRED_CHILDREN + ("Image", "Video")
INTEGER = re.compile(r"^[+-]?[0-9]+$")
INT32 = (-2**31, 2**31 - 1)

# The round's rules, as BRFGameController (src/quiz/BRFGameController.h and
# .cpp) has them and the quiz scenes leave them: a seat answers
# questionsPerGroup questions of a bonus tier correctly before the rest of the
# tier is skipped, starts with `lives` lives, and earns stars at 8, 9 and 10
# correct answers in the round (EarnStars).
QUESTIONS_PER_GROUP = 2
LIVES = 3
STAR_THRESHOLDS = (8, 9, 10)
# A solo player can lose a question (two wrong answers or a time-out) this
# many times and still be playing; each tier keeps that many questions beyond
# the ones it must give, so those losses do not cost the tier a correct answer.
SPARE_PER_TIER = LIVES - 1

# How each language groups the digits of a long number, and its division sign.
THOUSANDS_SEPARATOR = {"en": ",", "ro": " ", "es": " "}
DIVISION_SIGN = {"en": "÷", "ro": ":", "es": "÷"}
# A number, with its digits grouped in threes by any separator a language uses.
NUMBER = re.compile(r"(?<![\d.,])\d{1,3}(?:[,. \u00a0\u202f]\d{3})+(?![\d]|[.,]\d)|(?<![\d.,])\d+(?![\d]|[.,]\d)")
# A division written with the other languages' sign: "144 ÷ 12" or "144 : 12".
DIVISION = re.compile(r"\d\s*([÷:])\s+\d|\d\s+([÷:])\s*\d")


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def is_blank(text):
    return text is None or text.strip() == ""


def short(text, limit=40):
    text = " ".join((text or "").split())
    return text if len(text) <= limit else text[:limit - 1] + "…"


def parse_integer(text):
    """The game's rule: base-10 signed 32-bit, white space around allowed."""
    text = (text or "").strip()
    if not INTEGER.match(text):
        return None
    value = int(text)
    return value if INT32[0] <= value <= INT32[1] else None


def parse_boolean(text):
    value = text.strip().lower()
    return {"true": True, "false": False}.get(value)


def check_answers(answers, where, report):
    """Answers the number of correct answers found, or None when unreadable."""
    # The game gives every child node its own answer slot, so anything other
    # than <Answer> elements (comments, processing instructions, stray text)
    # shows up as an empty choice on screen.
    if not is_blank(answers.text):
        report.add(where, f"stray text {short(answers.text)!r} inside <Answers>")
    correct = 0
    count = 0
    seen = set()
    for child in answers:
        count += 1
        if child.tag is ET.Comment:
            report.add(where, "comment inside <Answers> (the game shows it as an empty answer)")
        elif child.tag is ET.ProcessingInstruction:
            report.add(where, "processing instruction inside <Answers> (the game shows it as an empty answer)")
        elif child.tag != "Answer":
            report.add(where, f"<{child.tag}> inside <Answers> (the game shows it as an empty answer)")
        else:
            text = "".join(child.itertext()).strip()
            if text == "":
                report.add(where, f"answer {count} has no text")
            elif text.casefold() in seen:
                report.add(where, f"answer {count} repeats {text!r}")
            seen.add(text.casefold())
            if not child.attrib:
                report.add(where, f"answer {count} has no correct=\"true|false\" attribute (the game fails to load the file)")
            else:
                # Only the first attribute counts, whatever its name.
                value = parse_boolean(next(iter(child.attrib.values())))
                if value is None:
                    report.add(where, f"answer {count}: first attribute is not true or false (the game fails to load the file)")
                elif value:
                    correct += 1
        if not is_blank(child.tail):
            report.add(where, f"stray text {short(child.tail)!r} inside <Answers>")
    if count != ANSWERS_PER_QUESTION:
        report.add(where, f"{count} answers, expected {ANSWERS_PER_QUESTION}")
    if correct != 1:
        report.add(where, f"{correct} correct answers, expected exactly 1")


def check_numbers(text, language, where, report):
    """Long numbers grouped the language's way, four-digit ones not at all,
    and the language's division sign."""
    if language not in THOUSANDS_SEPARATOR:
        return
    separator = THOUSANDS_SEPARATOR[language]
    for match in NUMBER.finditer(text):
        number = match.group(0)
        digits = re.sub(r"\D", "", number)
        grouped = number != digits
        if len(digits) <= 4 and grouped:
            report.add(where, f"{number!r}: a four-digit number is written without a separator ({digits})")
        elif len(digits) >= 5:
            expected = f"{int(digits):,}".replace(",", separator)
            if number != expected:
                report.add(where, f"{number!r}: written {expected!r} in {language}")
    for match in DIVISION.finditer(text):
        sign = match.group(1) or match.group(2)
        if sign != DIVISION_SIGN[language]:
            report.add(where, f"divides with {sign!r}, {language} writes {DIVISION_SIGN[language]!r}")


def reading_pace(record, time):
    """Letters to read (question and answers) for each second allowed."""
    texts = [record.findtext("Question") or ""]
    answers = record.find("Answers")
    if answers is not None:
        texts += ["".join(answer.itertext()) for answer in answers if answer.tag == "Answer"]
    return len("".join("".join(texts).split())) / time


def check_record(record, index, quiz_dir, where_file, report, language=None):
    """Answers (bonus, time) when both are readable integers."""
    question = record.find("Question")
    where = f"{where_file}: record {index}"
    if question is not None and not is_blank(question.text):
        where += f" ({short(question.text)!r})"
    for element in [question] + list(record.iter("Answer")):
        if element is not None:
            check_numbers("".join(element.itertext()), language, where, report)

    names = [child.tag for child in record if isinstance(child.tag, str)]
    for name in REQUIRED_CHILDREN:
        if name not in names:
            report.add(where, f"missing <{name}>")
    for name in sorted(set(names)):
        if name not in KNOWN_CHILDREN:
            report.add(where, f"unknown element <{name}> (the game ignores it; names are case-sensitive)")
        elif names.count(name) > 1:
            report.add(where, f"<{name}> appears {names.count(name)} times (the game keeps only the last)")

    if question is not None and is_blank(question.text):
        report.add(where, "empty <Question>")

    values = {}
    for name in ("Bonus", "Time"):
        element = record.find(name)
        if element is None:
            continue
        value = parse_integer(element.text)
        if value is None:
            report.add(where, f"<{name}> {short(element.text)!r} is not a 32-bit integer (the game fails to load the file)")
        elif value <= 0:
            report.add(where, f"<{name}> is {value}, expected a positive number")
        else:
            values[name] = value

    image = record.find("Image")
    if image is not None:
        name = image.text or ""
        if name.strip() == "":
            report.add(where, "empty <Image>")
        elif name != name.strip():
            report.add(where, f"<Image> {name!r} has white space around the file name")
        elif not os.path.isfile(os.path.join(quiz_dir, IMAGES_DIR, name)):
            report.add(where, f"picture {IMAGES_DIR}/{name} does not exist")

    video = record.find("Video")
    if video is not None and not is_blank(video.text):
        report.add(where, "<Video> is not supported on phones")

    answers = record.find("Answers")
    if answers is not None:
        check_answers(answers, where, report)

    if "Bonus" in values and "Time" in values:
        return values["Bonus"], values["Time"]
    return None


def perfect_solo_round(bonuses):
    """The correct answers of a solo round that answers every question right,
    by the round's own rule, and how many of them each tier gave.

    The game sorts the questions by bonus. After a correct answer the next
    question follows, unless the tier has given questionsPerGroup correct
    answers: then the rest of the tier is skipped and the count starts again.
    A tier shorter than that runs into the next one, which inherits the count.
    """
    ordered = sorted(bonuses)
    per_tier = {}
    current, in_group = -1, 0
    while True:
        if in_group < QUESTIONS_PER_GROUP or current < 0:
            current += 1
        else:
            tier = ordered[current]
            while current < len(ordered) and ordered[current] <= tier:
                current += 1
            in_group = 0
        if current >= len(ordered):
            break
        in_group += 1
        per_tier[ordered[current]] = per_tier.get(ordered[current], 0) + 1
    return sum(per_tier.values()), [per_tier[bonus] for bonus in sorted(per_tier)]


def check_round(tiers, where, report):
    """A perfect solo round must earn every star, with questions to spare."""
    bonuses = [bonus for bonus, _ in tiers]
    if not bonuses:
        return
    correct, per_tier = perfect_solo_round(bonuses)
    if correct < STAR_THRESHOLDS[-1]:
        report.add(where, f"a perfect solo round ends with {correct} correct answers "
                          f"({' + '.join(map(str, per_tier))}), three stars need {STAR_THRESHOLDS[-1]}; "
                          f"add bonus tiers, at most {QUESTIONS_PER_GROUP} correct answers count in each")
    for bonus in sorted(set(bonuses)):
        held = bonuses.count(bonus)
        if held < QUESTIONS_PER_GROUP + SPARE_PER_TIER:
            report.add(where, f"tier with bonus {bonus} holds {held} questions, a solo round needs "
                              f"{QUESTIONS_PER_GROUP} from it and {SPARE_PER_TIER} to spare for lost questions")


def check_file(path, quiz_dir, report, language=None):
    """Answers the records as (bonus, time, picture) tuples, None where a
    record's tier is unreadable; None for the whole file when it cannot be read."""
    where = os.path.relpath(path)
    with open(path, "rb") as source:
        data = source.read()
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        report.add(where, f"not valid UTF-8 ({error})")
        return None
    if not data.lstrip(b"\xef\xbb\xbf").startswith(b"<?xml"):
        report.add(where, "missing the XML declaration <?xml version=\"1.0\" encoding=\"UTF-8\"?>")
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True, insert_pis=True))
    try:
        root = ET.fromstring(data, parser=parser)
    except ET.ParseError as error:
        report.add(where, f"not well-formed XML ({error})")
        return None

    records = list(root.iter("record"))
    if len(records) < MIN_RECORDS:
        report.add(where, f"{len(records)} records, expected at least {MIN_RECORDS}")

    # Questions are grouped into tiers by bonus and a tier's questions are
    # asked before the next tier's, so the file reads in that order too:
    # bonus never falls and time never grows from one record to the next.
    previous = None
    tiers = []
    for index, record in enumerate(records, start=1):
        tier = check_record(record, index, quiz_dir, where, report, language)
        picture = (record.findtext("Image") or "").strip()
        tiers.append(None if tier is None else
                     tier + (picture, (where, index, question_key(record, picture)), reading_pace(record, tier[1])))
        if tier is None:
            continue
        if previous is not None:
            (bonus, time), (last_bonus, last_time) = tier, previous
            if bonus < last_bonus:
                report.add(f"{where}: record {index}", f"bonus {bonus} is lower than the {last_bonus} before it")
            if time > last_time:
                report.add(f"{where}: record {index}", f"time {time} is longer than the {last_time} before it")
        previous = tier
    check_round([tier[:2] for tier in tiers if tier is not None], where, report)
    return tiers


def question_key(record, picture):
    """What makes two records the same question to a player: the text, the
    picture and the right answer (flag questions share their text)."""
    answers = record.find("Answers")
    right = [" ".join("".join(answer.itertext()).split()).casefold() for answer in (answers if answers is not None else [])
             if answer.attrib and parse_boolean(next(iter(answer.attrib.values())))]
    text = " ".join((record.findtext("Question") or "").split()).casefold()
    return text, picture, tuple(right)


def check_repeats(counts, report):
    """A question is asked once in all the levels of a language."""
    for language in LANGUAGES:
        seen = {}
        for level in sorted(counts):
            for record in counts[level].get(language) or []:
                if record is None:
                    continue
                where, index, key = record[3]
                if key in seen:
                    first_where, first_index = seen[key]
                    other = f"record {first_index}" if first_where == where else f"{first_where} record {first_index}"
                    report.add(where, f"record {index} asks the same as {other}")
                else:
                    seen[key] = (where, index)


def level_difficulty(found):
    """A level's reading pace (averaged over its languages) and mean time per
    question, or None when a language's records cannot be read."""
    paces, times = [], []
    for language in LANGUAGES:
        records = found.get(language)
        if not records or any(record is None for record in records):
            return None
        paces.append(sum(record[4] for record in records) / len(records))
        times.append(sum(record[1] for record in records) / len(records))
    return sum(paces) / len(paces), sum(times) / len(times)


def check_difficulty(counts, report):
    """Each level asks for faster reading than the one before, in no more time."""
    previous = None
    for level in sorted(counts):
        measured = level_difficulty(counts[level])
        if measured is None:
            previous = None
            continue
        pace, time = measured
        if previous is not None:
            last_level, last_pace, last_time = previous
            if pace <= last_pace:
                report.add(f"level {level}", f"reading pace {pace:.2f} letters a second, not above the {last_pace:.2f} "
                                             f"of level {last_level}")
            if time > last_time:
                report.add(f"level {level}", f"mean time {time:.2f} s a question, longer than the {last_time:.2f} "
                                             f"of level {last_level}")
        previous = (level, pace, time)


def describe(values, kind):
    if kind == "tier":
        return "bonus {} and time {}".format(*values)
    return f"picture {values}" if values else "no picture"


def compare_languages(level, found, report):
    """Record i is the same question in every language: same tier, same picture."""
    readable = {lang: records for lang, records in found.items() if records is not None}
    if len(set(len(records) for records in readable.values())) > 1:
        listed = ", ".join(f"{lang} {len(records)}" for lang, records in sorted(readable.items()))
        report.add(f"level {level}", f"languages differ in number of records ({listed})")
        return
    if not readable:
        return
    count = len(next(iter(readable.values())))
    for index in range(count):
        for kind, part in (("tier", slice(0, 2)), ("picture", 2)):
            groups = {}
            for lang in LANGUAGES:
                record = readable.get(lang, [None] * count)[index]
                if record is not None:
                    groups.setdefault(record[part], []).append(lang)
            if len(groups) > 1:
                listed = "; ".join(f"{describe(value, kind)} in {', '.join(langs)}" for value, langs in groups.items())
                report.add(f"level {level}", f"record {index + 1} has {listed}")


def check_captions(path, report):
    """The keys of a captions file, which must be one JSON object of texts."""
    where = os.path.relpath(path)
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        report.add(where, f"not readable JSON ({e})")
        return None
    if not isinstance(data, dict):
        report.add(where, "not a JSON object of captions")
        return None
    language = os.path.basename(os.path.dirname(path))
    for key, value in data.items():
        if isinstance(value, dict):
            needed = ["one", "few", "other"] if language == "ro" else ["one", "other"]
            for form in needed:
                text = value.get(form)
                if not isinstance(text, str) or not text.strip():
                    report.add(where, f"caption {key!r} has no {form!r} form")
        elif not isinstance(value, str) or not value.strip():
            report.add(where, f"caption {key!r} is not a non-empty text")
    return set(data)


def compare_captions(quiz_dir, captions, report):
    """Once one language has a captions file, every language has one, with the same keys."""
    if not captions:
        return
    every = set().union(*(keys for keys in captions.values() if keys))
    for language in LANGUAGES:
        where = os.path.relpath(os.path.join(quiz_dir, language, CAPTIONS_FILE))
        if language not in captions:
            report.add(where, "missing")
            continue
        keys = captions[language]
        if keys is not None and keys != every:
            report.add(where, "lacks " + ", ".join(sorted(every - keys)))


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    quiz_dir = argv[1] if len(argv) > 1 else os.path.join(root, "content", "quiz")
    report = Report()

    if not os.path.isdir(quiz_dir):
        report.add(quiz_dir, "no such folder")
    counts = {}  # level number -> {language: records}
    captions = {}  # language -> caption keys
    files = 0
    for language in LANGUAGES:
        folder = os.path.join(quiz_dir, language)
        if not os.path.isdir(folder):
            report.add(os.path.relpath(folder), "missing language folder")
            continue
        for name in sorted(os.listdir(folder)):
            if name == CAPTIONS_FILE:
                captions[language] = check_captions(os.path.join(folder, name), report)
                continue
            match = LEVEL_FILE.match(name)
            if not match:
                report.add(os.path.relpath(os.path.join(folder, name)), "not a level<N>.xml file")
                continue
            files += 1
            records = check_file(os.path.join(folder, name), quiz_dir, report, language)
            counts.setdefault(int(match.group(1)), {})[language] = records

    for level in sorted(counts):
        found = counts[level]
        for language in LANGUAGES:
            if language not in found:
                report.add(os.path.relpath(os.path.join(quiz_dir, language, f"level{level}.xml")),
                           "missing, while other languages have this level")
        compare_languages(level, found, report)
    check_repeats(counts, report)
    check_difficulty(counts, report)
    compare_captions(quiz_dir, captions, report)

    for problem in report.problems:
        print(problem)
    if report.problems:
        print(f"check-quiz-content: {len(report.problems)} problem(s)", file=sys.stderr)
        return 1
    total = sum(len(records) for found in counts.values() for records in found.values() if records)
    print(f"check-quiz-content: {files} files, {total} questions, no problems")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
