#!/usr/bin/env python3
"""Builds core/lexicon/LexiconData.cpp, the trainer's built-in verb lexicon.

The source is the data of the Debian package "collatinus" (a Latin
lemmatiser, GPL-3): its lemma list (principal parts and inflection models)
and its German meanings. Run by hand; the output is committed:

    tools/make-lexicon/make-lexicon.py            # downloads the package with apt-get
    tools/make-lexicon/make-lexicon.py DATA_DIR   # or reads an unpacked data folder

One line per verb, sorted by infinitive, fields separated by "|":

    infinitive|perfect|participle|class|flags|base|meaning

class is the list file's conjugation number for an "-ere" verb (0, 1, 2)
and -1 otherwise; flags hold "d" for a deponent, "s" for a semi-deponent;
base is the simple verb a compound is conjugated by (ire, esse, ferre,
facere); meaning is short German, Windows-1252 in the C++ literal.
"""
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

# The inflection models of the lemma list that are verbs, and what the
# trainer calls them: the infinitive's ending in place of the lemma's, the
# class number, flags and base.
#   model: (lemma ending, infinitive ending, class, flags, base)
MODELS = {
    "amo": ("o", "are", -1, "", ""),
    "do": ("o", "are", -1, "", ""),
    "moneo": ("eo", "ere", 0, "", ""),
    "lego": ("o", "ere", 1, "", ""),
    "dico": ("o", "ere", 1, "", ""),
    "edo": ("o", "ere", 1, "", ""),
    "capio": ("io", "ere", 2, "", ""),
    "facio": ("io", "ere", 2, "", "facere"),
    "audio": ("io", "ire", -1, "", ""),
    "scio": ("io", "ire", -1, "", ""),
    "eo": ("eo", "ire", -1, "", "ire"),
    "fero": ("fero", "ferre", -1, "", "ferre"),
    "sum": ("sum", "esse", -1, "", "esse"),
    "absum": ("sum", "esse", -1, "", "esse"),
    "prosum": ("sum", "desse", -1, "", "esse"),
    "possum": ("ssum", "sse", -1, "", "esse"),
    "uolo": ("volo", "velle", -1, "", "velle"),
    "nolo": ("nolo", "nolle", -1, "", "nolle"),
    "malo": ("malo", "malle", -1, "", "malle"),
    "imitor": ("or", "ari", -1, "d", ""),
    "uereor": ("eor", "eri", 0, "d", ""),
    "sequor": ("or", "i", 1, "d", ""),
    "patior": ("ior", "i", 2, "d", ""),
    "morior": ("ior", "i", 2, "d", ""),
    "potior": ("ior", "iri", -1, "d", ""),
}

# Verbs with a supine but no personal passive: the lemma list gives the
# supine of every verb (statum, ventum), and only few entries say "intr.".
# These are the intransitive verbs of the usual school vocabularies; the
# trainer fills no participle for them.
INTRANSITIVE = set("""
abire exire obire perire redire interire prodire coire anteire introire praeire
venire advenire evenire pervenire convenire provenire supervenire intervenire
ire stare constare exstare instare praestare restare obstare
cadere accidere incidere decidere occidere concidere
currere accurrere concurrere decurrere excurrere incurrere occurrere procurrere
succurrere recurrere
cedere accedere concedere decedere discedere excedere incedere intercedere
procedere recedere secedere succedere
ambulare errare pugnare laborare properare festinare vigilare navigare natare
migrare habitare cenare ludere dormire servire nocere parere:parui placere studere
favere iacere sedere ardere valere manere remanere permanere evadere crescere
surgere resurgere ruere fugere confugere perfugere effugere refugere
licere latere patere pendere tacere timere silere carere egere florere
lucere nitere albere rubere vigere
""".split())

# Where the supine of the lemma list is not the future participle's stem:
# ruere has ruiturus; the compounds of cadere (accidere, accidi) are given
# the supine of their homonyms in -cidere "cut" (accisum), so they get none.
FUTURE_PARTICIPLES = {
    "ruere": "ruiturus",
    "accidere": "",
    "concidere": "",
    "decidere": "",
    "incidere": "",
}

# Where the meaning list gives a homonym's meaning (eo "irae procedere",
# volo "fliegen", adeo the adverb), the school meaning.
MEANINGS = {
    "ire": "gehen",
    "velle": "wollen",
    "adire": "herangehen, angreifen, aufsuchen",
    "esse": "sein",
    "iubere": "befehlen, anordnen",
}

# The verbs every list starts from are of the school vocabularies; esse and
# posse stand in the lemma list's irregular file, so they are added here.
EXTRA = [
    ("esse", "fui", "", -1, "", "esse", "sein"),
]


def unmarked(text):
    """Latin without long and short marks, as the meaning lists spell their keys."""
    text = text.replace("\u045e", "y")  # a Cyrillic letter stands for y with breve
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def plain(text):
    """Latin as the trainer spells it: no marks, j as i (iacere, abicere)."""
    return unmarked(text).replace("j", "i").replace("J", "I")


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n\r")
            if line and not line.startswith("!"):
                yield line


def german_meanings(data):
    french = {}
    for line in read_lines(os.path.join(data, "lemmes.fr")):
        key, _, meaning = line.partition(":")
        french[key] = meaning
    german = {}
    for line in read_lines(os.path.join(data, "lemmes.de")):
        key, sep, meaning = line.partition(":")
        if not sep:
            continue
        # Where no German meaning was written, the list repeats the French
        # one, sometimes with other brackets or blanks.
        if french.get(key) == meaning or looks_french(meaning) or (
                key in french and shorten(french[key]) == shorten(meaning)):
            continue
        german[key] = shorten(meaning)
    return german


FRENCH_WORDS = re.compile(r"\b(qqn|qqch|de|du|des|le|la|les|un|une|et|faire|être|avoir|sur|vers|pour)\b")


def looks_french(meaning):
    """French letters or words that German meanings never hold."""
    return any(c in meaning for c in "éèêàâçîôûœ") or bool(FRENCH_WORDS.search(meaning))


def shorten(meaning):
    """The first few meanings, at most 48 characters, cut at a comma."""
    meaning = meaning.split(";")[0].split("(")[0].strip()
    parts = [p.strip() for p in meaning.split(",") if p.strip()]
    out = ""
    for p in parts:
        candidate = p if not out else out + ", " + p
        if len(candidate) > 48:
            break
        out = candidate
    if not out and parts:
        out = parts[0][:48].strip()
    return out


def encodable(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def verbs(data, german):
    result = {}
    for line in read_lines(os.path.join(data, "lemmes.la")):
        fields = line.split("|")
        if len(fields) < 5:
            continue
        key, model, perfects, supines = fields[0], fields[1], fields[2], fields[3]
        if model not in MODELS:
            continue
        lemma_key = key.split("=")[0]
        raw_key = plain(lemma_key).rstrip("0123456789")
        lemma = raw_key
        if not lemma or not lemma.isascii() or not lemma.isalpha() or not lemma.islower():
            continue
        lemma_end, inf_end, klass, flags, base = MODELS[model]
        if model in ("uolo", "nolo", "malo"):
            if lemma not in ("volo", "nolo", "malo"):
                continue
        if not lemma.endswith(lemma_end):
            continue
        stem = lemma[: len(lemma) - len(lemma_end)]
        infinitive = stem + inf_end
        perfect_stem = plain(perfects.split(",")[0])
        supine_stem = plain(supines.split(",")[0])
        info = plain(fields[4])
        if model == "amo" and not perfects:
            perfect_stem = stem + "av"
        if model == "amo" and not supines:
            supine_stem = stem + "at"
        if base == "esse":
            supine_stem = ""  # the lemma list keeps the prefix in that slot
        if "d" not in flags and not perfect_stem and supine_stem and " sum" in info:
            flags = "s"  # audere, ausus sum
        perfect = perfect_stem + "i" if perfect_stem and "d" not in flags and "s" not in flags else ""
        participle = supine_stem + "us" if supine_stem else ""
        intransitive = ("intr" in info or infinitive in INTRANSITIVE
                        or f"{infinitive}:{perfect}" in INTRANSITIVE)
        if base in ("esse", "velle", "nolle", "malle"):
            intransitive = True
        # An intransitive verb keeps its supine for the future participle
        # only (venire, ventum: venturus); esse and its compounds have none
        # in that slot.
        future = ""
        if intransitive and "d" not in flags and "s" not in flags:
            if participle and base not in ("esse", "velle", "nolle", "malle"):
                future = FUTURE_PARTICIPLES.get(infinitive, supine_stem + "urus")
            participle = ""
        # A compound of ire, ferre or facere names its base; the simple verb too.
        meaning = MEANINGS.get(infinitive) or german.get(unmarked(lemma_key), "") or german.get(lemma, "")
        if not encodable(meaning) or "|" in meaning:
            meaning = ""
        if not all(c.isascii() and c.isalpha() for c in perfect + participle):
            continue
        frequency = int(fields[5]) if len(fields) > 5 and fields[5].isdigit() else 0
        if not all(c.isascii() and c.isalpha() for c in future):
            future = ""
        entry = (infinitive, perfect, participle, klass, flags, base, meaning, frequency, future)
        # Homonyms (parere, parui / parere, peperi) are two verbs; the same
        # verb twice keeps the first, the more common spelling.
        key2 = (infinitive, perfect)
        if key2 not in result:
            result[key2] = entry
    for e in EXTRA:
        result.setdefault((e[0], e[1]), e + (1 << 30, ""))
    # Homonyms stand together, the more common first: the one the trainer
    # fills in for an infinitive typed (venire, veni before venire, venii).
    return sorted(result.values(), key=lambda e: (e[0], -e[7], e[1]))


def c_literal(line):
    out = []
    for ch in line:
        b = ch.encode("cp1252")[0]
        if ch == '"' or ch == "\\":
            out.append("\\" + ch)
        elif 32 <= b < 127:
            out.append(ch)
        else:
            out.append("\\%03o" % b)  # octal: never runs into the next letter
    return '"' + "".join(out) + '\\n"'


def write(entries, path):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("// Generated by tools/make-lexicon/make-lexicon.py from the data of the\n")
        f.write("// Debian package collatinus 12.1 (GPL-3; see packaging/copyright).\n")
        f.write("// Do not edit: run the script again.\n")
        f.write("// infinitive|perfect|participle|class|flags|base|meaning[|future participle], sorted.\n")
        f.write('#include "core/lexicon/LexiconData.h"\n\n')
        f.write("const char kLexiconText[] =\n")
        for e in entries:
            fields = [e[0], e[1], e[2], str(e[3]), e[4], e[5], e[6]]
            if e[8]:
                fields.append(e[8])  # only where it is known: most lines stay as they were
            line = "|".join(fields)
            f.write("    " + c_literal(line) + "\n")
        f.write("    ;\n\n")
        f.write("const unsigned kLexiconTextSize = sizeof(kLexiconText) - 1;\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "core", "lexicon", "LexiconData.cpp")
    if len(sys.argv) > 1:
        data = sys.argv[1]
        entries = verbs(data, german_meanings(data))
    else:
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run(["apt-get", "download", "collatinus"], cwd=tmp, check=True)
            deb = [n for n in os.listdir(tmp) if n.endswith(".deb")][0]
            subprocess.run(["dpkg-deb", "-x", deb, "x"], cwd=tmp, check=True)
            data = os.path.join(tmp, "x", "usr", "share", "collatinus", "data")
            entries = verbs(data, german_meanings(data))
    write(entries, out)
    print(f"{len(entries)} verbs written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
