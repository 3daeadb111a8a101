#!/usr/bin/env python3
"""make-inputs.py [DELIVERABLE...]: rewrites the committed seed corpus
(fuzz/corpus/<Deliverable>/) and dictionary (fuzz/dictionaries/<Deliverable>.dict)
from the bundled examples and the scorer's sources, for every deliverable or the
named ones. A developer tool, run by hand when an example or a scorer changes;
neither the build nor the test run calls it."""
import json
import os
import re
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
names = sys.argv[1:] or sorted(os.listdir(os.path.join(root, "examples")))


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def entry(word):
    data = json.dumps(word, ensure_ascii=False).encode()  # a quoted JSON string
    return '"' + "".join(chr(b) if 32 <= b < 127 and b not in (34, 92) else f"\\x{b:02x}" for b in data) + '"'


def make(name):
    source_dir = next(d for d in (os.path.join(root, f"{kind}_scorers", name) for kind in ("template", "embedded"))
                      if os.path.isdir(d))
    example = os.path.join(root, "examples", name)
    answers = json.load(open(os.path.join(example, "answers.json"), encoding="utf-8"))
    template = json.load(open(os.path.join(example, "template.json"), encoding="utf-8"))

    # One input is the answer list, a NUL byte, the template.
    corpus = os.path.join(root, "fuzz", "corpus", name)
    os.makedirs(corpus, exist_ok=True)
    seeds = {"example": answers, "empty-list": [], "first-answers": answers[:3]}
    for seed, answer_list in seeds.items():
        with open(os.path.join(corpus, seed), "wb") as out:
            out.write(compact(answer_list) + b"\0" + compact(template))

    words = {"checkItems", "scoreDirection", "name", "answerEntities", "questionNo", "scaleEntities", "1", "0"}

    def walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                words.add(key)
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
        elif isinstance(value, str) and len(value.encode()) <= 64:
            words.add(value)

    walk(template)
    walk(answers)
    for file in sorted(os.listdir(source_dir)):
        text = open(os.path.join(source_dir, file), encoding="utf-8").read()
        for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
            if 0 < len(literal.encode()) <= 64 and "\\" not in literal:
                words.add(literal)
    dictionaries = os.path.join(root, "fuzz", "dictionaries")
    os.makedirs(dictionaries, exist_ok=True)
    with open(os.path.join(dictionaries, name + ".dict"), "w", encoding="utf-8", newline="\n") as out:
        for word in sorted(words):
            out.write(entry(word) + "\n")


for name in names:
    make(name)
