#!/usr/bin/env python3
"""Every form the trainer builds for a set of verbs, checked by an analyser.

The trainer's own table tool prints every form of every verb in verbs.txt,
all moods (--alles --tsv); the analyser of the Debian package
whitakers-words reads all their words in one run. A form counts as
confirmed when its main word is analysed as a form of the same verb with
the grammar of its cell (tense, mood, person and number, voice where the
analyser names one), and every other word of it (sum, esse, iri) is known.
The test fails on any form not confirmed that known-gaps.tsv does not list
with its reason; a listed form the analyser now confirms is reported, so
that the table can shrink.

    check_forms.py --table build/tools/morvado-table/morvado-table \
        --words /usr/bin/whitakers-words --verbs verbs.txt --gaps known-gaps.tsv

Exit status 0 when every form is confirmed or listed, 1 otherwise, 77
(skipped) when the analyser is not installed.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

TENSES = {-3: "PLUP", -2: "PERF", -1: "IMPF", 0: "PRES", 1: "FUT", 2: "FUTP"}
VOICES = {0: "ACTIVE", 1: "PASSIVE"}
NUMBERS = {1: "S", 2: "P"}
# A word no Latin has: its "UNKNOWN" line ends the analysis of the word before.
SENTINEL = "qqxzq"
DICTIONARY_LINE = re.compile(r"\[[A-Z]{5}\]")


def Plain(text):
    """The analyser writes j for consonantal i (jacio); the trainer writes i."""
    return text.replace("j", "i").replace("J", "I")


def read_verbs(path):
    verbs = []
    with open(path, encoding="cp1252") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            infinitive, perfect, participle, klass = line.split(",")
            verbs.append((infinitive, perfect, participle, int(klass)))
    return verbs


def read_gaps(path):
    gaps = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not fields[2].strip():
                sys.exit(f"{path}:{number}: want infinitive, form and reason, tab-separated")
            gaps[(fields[0], fields[1])] = fields[2]
    return gaps


def build_forms(table, verbs, folder):
    """The rows of morvado-table --alles --tsv for every verb, read from a list file."""
    with open(os.path.join(folder, "Morvado.txt"), "w", encoding="cp1252", newline="\r\n") as f:
        for verb in verbs:
            f.write("%s,%s,%s,%d\n" % verb)
    out = subprocess.run([table, "--alles", "--tsv"], cwd=folder, capture_output=True, check=True)
    rows = []
    for line in out.stdout.decode("cp1252").splitlines():
        fields = line.split("\t")
        if len(fields) != 7 or fields[5] == "-":
            continue
        infinitive, person, number, tense, voice, form, kind = fields
        rows.append((infinitive, int(person), int(number), int(tense), int(voice), form, kind))
    return rows


def analyse(words_program, words, folder):
    """Each word's analyses: (tokens of the analysis line, parts of its dictionary line)."""
    path = os.path.join(folder, "words.txt")
    with open(path, "w", encoding="ascii") as f:
        for word in words:
            f.write(word + "\n" + SENTINEL + "\n")
    out = subprocess.run([words_program, path], cwd=folder, capture_output=True, check=True)
    segments, current = [], []
    for line in out.stdout.decode("latin-1").splitlines():
        if line.startswith(SENTINEL):
            segments.append(current)
            current = []
        else:
            current.append(line)
    if len(segments) != len(words):
        sys.exit(f"the analyser answered {len(segments)} of {len(words)} words")
    result = {}
    for word, lines in zip(words, segments):
        # Analysis lines come first, then the dictionary lines (each with
        # its meaning) of every verb they fit: largior under largio and
        # largior. The supine's line is printed after its verb's dictionary
        # line. An analysis of another part of speech (N, ADJ) ends a group.
        analyses, pending, group, lemma = [], [], [], None
        for line in lines:
            if DICTIONARY_LINE.search(line):
                lemma = [Plain(p.strip()) for p in re.split(r"\s{2,}", line.strip())[0].split(",")]
                if pending:
                    group, pending = pending, []
                analyses += [(tokens, lemma) for tokens in group]
                continue
            tokens = line.split()
            if len(tokens) < 2 or not tokens[1].isupper():
                continue
            if tokens[1] == "SUPINE" and lemma:
                analyses.append((tokens[1:], lemma))
            elif tokens[1] in ("V", "VPAR"):
                pending.append(tokens[1:])
            elif not pending:
                group = []
        result[word] = analyses
    return result


def expected(kind, tense, voice, person, number, words):
    """The part of speech and the tags the main word's analysis must carry."""
    if kind in ("Indikativ", "Konjunktiv"):
        mood = "IND" if kind == "Indikativ" else "SUB"
        if len(words) > 1:  # participle and auxiliary: amatus sum, amati essent
            return "VPAR", {"PERF", "NOM", NUMBERS[number]}, None
        return "V", {TENSES[tense], mood, str(person), NUMBERS[number]}, VOICES[voice]
    if kind == "Imperativ":
        return "V", {"PRES", "IMP", "2", NUMBERS[number]}, None
    if kind == "Infinitiv":
        if len(words) == 1:
            return "V", {TENSES[tense], "INF"}, VOICES[voice]
        if tense == 1 and voice == 1:  # the supine with iri
            return "SUPINE", {"ACC"}, None
        return "VPAR", {"PERF" if tense == -2 else "FUT", "ACC"}, None
    if kind == "Partizip":
        return "VPAR", {TENSES[tense], "NOM", "S"}, None
    if kind == "Gerundium":
        return "VPAR", {"FUT", "GEN", "S"}, None
    return "VPAR", {"FUT", "NOM", "S"}, None  # Gerundivum


def confirms(analyses, lemma_names, pos, tags, voice):
    for tokens, lemma in analyses:
        if not lemma or not {Plain(name) for name in lemma_names} & set(lemma):
            continue
        if tokens[0] != pos or not tags <= set(tokens):
            continue
        # The analyser names no voice for a deponent's forms.
        if voice and voice not in tokens and ("ACTIVE" in tokens or "PASSIVE" in tokens):
            continue
        return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True)
    parser.add_argument("--words", default="whitakers-words")
    parser.add_argument("--verbs", required=True, nargs="+", help="one or more files of verbs, in the list file's format")
    parser.add_argument("--gaps", required=True)
    args = parser.parse_args()
    words_program = shutil.which(args.words)
    if words_program is None:
        print("whitakers-words is not installed (tools/install-deps installs it)")
        return 77

    verbs = [verb for path in args.verbs for verb in read_verbs(path)]
    gaps = read_gaps(args.gaps)
    with tempfile.TemporaryDirectory() as folder:
        rows = build_forms(args.table, verbs, folder)
        all_words = sorted({word for row in rows for word in row[5].split()})
        analysed = analyse(words_program, all_words, folder)

    # The names a verb goes by in the analyser's dictionary lines: its
    # infinitive, or its first person present (morior for mori, which the
    # analyser lists as moriri).
    names = collections.defaultdict(set)
    for infinitive, person, number, tense, voice, form, kind in rows:
        names[infinitive].add(infinitive)
        if kind == "Indikativ" and (person, number, tense, voice) == (1, 1, 0, 0) and " " not in form:
            names[infinitive].add(form)
    deponents = {verb[0] for verb in verbs if verb[1].endswith(" sum")}

    failures, confirmed_gaps, checked = [], [], 0
    for infinitive, person, number, tense, voice, form, kind in rows:
        checked += 1
        words = form.split()
        pos, tags, voice_tag = expected(kind, tense, voice, person, number, words)
        lemma_names = names[infinitive]
        # The analyser names no voice for a deponent's passive shapes, or
        # gives them to an active verb of the same stem.
        if infinitive in deponents:
            voice_tag = None
        # facere's passive in the present system is fieri's active (fio,
        # patefio), and the analyser files it there.
        if infinitive.endswith("facere") and voice == 1 and kind != "Gerundivum" and tense not in (-3, -2, 2):
            lemma_names = lemma_names | {infinitive[:-6] + "fieri", infinitive[:-6] + "fio"}
            voice_tag = None
        ok = confirms(analysed[words[0]], lemma_names, pos, tags, voice_tag) and all(
            any(tokens[0] == "V" for tokens, _ in analysed[word]) for word in words[1:])
        cell = f"{infinitive}\t{form}"
        if ok:
            if (infinitive, form) in gaps:
                confirmed_gaps.append(cell)
        elif (infinitive, form) not in gaps:
            failures.append(f"{cell}\t{kind} {person} {number} {tense} {voice}")

    print(f"{checked} forms of {len(verbs)} verbs, {len(all_words)} words; "
          f"{len(failures)} not confirmed, {len(gaps)} known gaps")
    for cell in confirmed_gaps:
        print(f"now confirmed, can leave known-gaps.tsv: {cell}")
    for failure in failures:
        print(f"not confirmed: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
