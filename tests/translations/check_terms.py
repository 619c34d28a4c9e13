"""Fails when a term that translations/GLOSSARY.md retires comes back in a Persian text.

    check_terms.py GLOSSARY FILE...
        Checks the Persian texts of each FILE: a catalogue's translations (.ts), a desktop entry's
        [fa] values (.desktop), the xml:lang="fa" elements of an XML file, or the whole of any other
        file (a Persian manual page).
    check_terms.py GLOSSARY --faults FOLDER
        Each file of FOLDER must fail, naming the term its first line's comment announces.
"""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def retired_terms(glossary):
    text = Path(glossary).read_text(encoding="utf-8")
    block = re.search(r"<!-- retired terms.*?-->(.*?)<!-- end of retired terms -->", text, re.S)
    terms = [line[2:].split(" | ")[0].strip() for line in block.group(1).splitlines()
             if line.startswith("- ")]
    if not terms:
        sys.exit(f"{glossary}: no retired terms found")
    return terms


def persian_texts(path):
    """(where, text) for every Persian text the file holds."""
    path = Path(path)
    text = path.read_text(encoding="utf-8")
    if path.suffix == ".ts":
        root = ET.fromstring(text.replace('<byte value="xd"/>', "\n"))
        return [(m.findtext("source")[:50], m.findtext("translation") or "") for m in root.iter("message")]
    if path.suffix == ".desktop":
        return [(key, value) for key, value in re.findall(r"^(\w+\[fa\])=(.*)$", text, re.M)]
    if path.suffix in (".xml", ".in"):
        return [(element.tag.split("}")[-1], "".join(element.itertext()))
                for element in ET.fromstring(text).iter() if element.get(XML_LANG) == "fa"]
    return [(f"line {number}", line) for number, line in enumerate(text.splitlines(), 1)
            if not line.startswith('.\\"')]


def faults_of(path, terms):
    faults = []
    for where, text in persian_texts(path):
        for term in terms:
            if term in text:
                faults.append(f"{path}: {where!r}: retired term {term}")
    return faults


def main(argv):
    terms = retired_terms(argv[1])
    if argv[2] == "--faults":
        missed = 0
        for fixture in sorted(Path(argv[3]).iterdir()):
            expected = re.search(r"fault: (.+?)(?: -->)?$", fixture.read_text(encoding="utf-8"),
                                 re.M).group(1)
            faults = faults_of(fixture, terms)
            print("\n".join(faults) or f"{fixture.name}: no fault")
            if not any(fault.endswith(f"retired term {expected}") for fault in faults):
                print(f"NOT FOUND in {fixture.name}: {expected}")
                missed += 1
        return 1 if missed else 0
    faults = [fault for path in argv[2:] for fault in faults_of(path, terms)]
    print("\n".join(faults))
    print(f"{len(argv) - 2} files checked against {len(terms)} retired terms, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
