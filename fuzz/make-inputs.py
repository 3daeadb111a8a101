#!/usr/bin/env python3
"""make-inputs.py ROOT DELIVERABLE OUT: seed corpus and dictionary of one deliverable."""
import json
import os
import re
import sys

root, name, out = sys.argv[1:4]
for kind in ("template", "embedded"):
    source_dir = os.path.join(root, f"{kind}_scorers", name)
    if os.path.isdir(source_dir):
        break
example = os.path.join(root, "examples", name)
answers = open(os.path.join(example, "answers.json"), "rb").read()
template = open(os.path.join(example, "template.json"), "rb").read()

corpus = os.path.join(out, "corpus")
os.makedirs(corpus, exist_ok=True)
seeds = {
    "example": answers + b"\0" + template,
    "empty-list": b"[]\0" + template,
    "first-answers": json.dumps(json.loads(answers)[:3], ensure_ascii=False).encode() + b"\0" + template,
}
for seed, data in seeds.items():
    open(os.path.join(corpus, seed), "wb").write(data)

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
walk(json.loads(template))
walk(json.loads(answers))
for file in os.listdir(source_dir):
    text = open(os.path.join(source_dir, file), encoding="utf-8").read()
    for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
        if 0 < len(literal.encode()) <= 64 and "\\" not in literal:
            words.add(literal)

def entry(word):
    data = json.dumps(word, ensure_ascii=False).encode()  # a quoted JSON string
    return '"' + "".join(chr(b) if 32 <= b < 127 and b not in (34, 92) else f"\\x{b:02x}" for b in data) + '"'

with open(os.path.join(out, "dictionary"), "w") as dictionary:
    for word in sorted(words):
        dictionary.write(entry(word) + "\n")
