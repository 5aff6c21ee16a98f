#!/usr/bin/env python3
"""The shipped translation files are complete and current.

For each zandavo_<language>.ts given: lupdate, run over the program's sources as the build runs it,
adds nothing to a copy of the file and marks none of its messages vanished or obsolete; no message
is unfinished or empty; every translation holds the same places (%1, %2, %L1, %n) as its source.
A partial file (--partial, the English one, which holds only the corrected spellings) need not
hold every message, but what it holds must be current, finished and keep its places.

Usage: check-ts.py LUPDATE SOURCE_DIR [--partial] TS... [--partial TS...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The folders whose texts the program translates (translations/CMakeLists.txt).
SOURCE_FOLDERS = ["app", "output", "textedge", "instrument", "net"]
PLACE = re.compile(r"%L?(?:\d{1,2}|n)")


def places(text):
    return sorted(PLACE.findall(text or ""))


def text_of(element):
    """The whole text of a source or translation: <byte value="xd"/> stands for a control
    character."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value", "x0")[1:], 16))
        else:
            text += text_of(child)
        text += child.tail or ""
    return text


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def check_file(path, partial, lupdate, source):
    problems = []
    base = os.path.basename(path)
    shipped = {(name, text_of(m.find("source")), m.findtext("comment"))
               for name, m in messages(ET.parse(path).getroot())}
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, base)
        shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, "-silent", "-locations", "none"]
                             + [os.path.join(source, f) for f in SOURCE_FOLDERS] + ["-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"{base}: lupdate failed: {run.stderr.strip()}"]
        current = ET.parse(copy).getroot()
    for name, message in messages(current):
        source_text = text_of(message.find("source"))
        key = (name, source_text, message.findtext("comment"))
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        where = f"{base}: {name}: \"{source_text}\""
        if key not in shipped:
            if not partial:
                problems.append(f"{where}: not in the file (run the update_translations target)")
            continue
        if kind in ("vanished", "obsolete"):
            problems.append(f"{where}: {kind} (its text is no longer in the sources)")
            continue
        forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
        texts = [text_of(form) for form in forms]
        if kind == "unfinished" or any(not text.strip() for text in texts):
            problems.append(f"{where}: unfinished")
            continue
        for text in texts:
            # A %n may be left out of a singular form ("one point"), never a numbered place.
            wanted = places(source_text)
            got = places(text)
            if message.get("numerus") == "yes":
                wanted = [p for p in wanted if p != "%n"]
                got = [p for p in got if p != "%n"]
            if wanted != got:
                problems.append(f"{where}: places {' '.join(got) or 'none'} in \"{text}\", "
                                f"the source has {' '.join(wanted) or 'none'}")
    return problems


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, source = argv[1], argv[2]
    partial = False
    problems = []
    checked = 0
    for arg in argv[3:]:
        if arg == "--partial":
            partial = True
            continue
        problems += check_file(arg, partial, lupdate, source)
        partial = False
        checked += 1
    for problem in problems:
        print("FAIL: " + problem)
    print(f"{checked} translation files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
