#!/usr/bin/env python3
"""Writes tools/make-lexicon/lexicon.txt, the trainer's built-in verb lexicon,
and disagreements.txt beside it, from three Debian packages and two files
kept here by hand:

- collatinus (a Latin lemmatiser, GPL-3): the lemma list with principal
  parts, inflection models, vowel quantities and frequencies, and German
  meanings;
- whitakers-words (a Latin analyser, free for any use), run once over the
  first person of every verb: principal parts, deponency, whether a
  perfect and a participle exist, and where it says so, intransitivity;
- dict-freedict-lat-deu (a Latin-German dictionary, GPL-3): German meanings
  where the lemmatiser has none or a poor one;
- school-core.txt: about 1,000 verbs of the school vocabularies with their
  school principal parts, class and meaning, checked by hand; its line wins
  over every source;
- decisions.txt: where the two Latin sources disagree and no rule here
  settles it, the choice made and why.

What is still in disagreement after the rules and decisions is written to
disagreements.txt, one verb a line.

    tools/make-lexicon/make-lexicon.py           # writes both files
    tools/make-lexicon/make-lexicon.py --check   # compares; exit 1 when they differ

The packages must be installed in exactly the versions of PINNED (the
set-up, tools/install-deps, installs them): another version gives another
lexicon, so the script refuses it rather than write one nobody can check.
"""
import gzip
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

PINNED = {
    "collatinus": "12.1-2",
    "whitakers-words": "0.2020.10.27-1.3",
    "dict-freedict-lat-deu": "2022.04.21-1",
}
COLLATINUS = "/usr/share/collatinus/data"
FREEDICT = "/usr/share/dictd/freedict-lat-deu.dict.dz"
HERE = os.path.dirname(os.path.abspath(__file__))

# The inflection models of the lemma list that are verbs, and what the
# trainer calls them: the infinitive's ending in place of the lemma's, the
# class number, flags, base, and the infinitive's ending with its long vowels.
#   model: (lemma ending, infinitive ending, class, flags, base, long ending)
MODELS = {
    "amo": ("o", "are", -1, "", "", "āre"),
    "do": ("o", "are", -1, "", "", "are"),
    "moneo": ("eo", "ere", 0, "", "", "ēre"),
    "lego": ("o", "ere", 1, "", "", "ere"),
    "dico": ("o", "ere", 1, "", "", "ere"),
    "edo": ("o", "ere", 1, "", "", "ere"),
    "capio": ("io", "ere", 2, "", "", "ere"),
    "facio": ("io", "ere", 2, "", "facere", "ere"),
    "audio": ("io", "ire", -1, "", "", "īre"),
    "scio": ("io", "ire", -1, "", "", "īre"),
    "eo": ("eo", "ire", -1, "", "ire", "īre"),
    "fero": ("fero", "ferre", -1, "", "ferre", "ferre"),
    "sum": ("sum", "esse", -1, "", "esse", "esse"),
    "absum": ("sum", "esse", -1, "", "esse", "esse"),
    "prosum": ("sum", "desse", -1, "", "esse", "desse"),
    "possum": ("ssum", "sse", -1, "", "esse", "sse"),
    "uolo": ("volo", "velle", -1, "", "velle", "velle"),
    "nolo": ("nolo", "nolle", -1, "", "nolle", "nōlle"),
    "malo": ("malo", "malle", -1, "", "malle", "mālle"),
    "imitor": ("or", "ari", -1, "d", "", "ārī"),
    "uereor": ("eor", "eri", 0, "d", "", "ērī"),
    "sequor": ("or", "i", 1, "d", "", "ī"),
    "patior": ("ior", "i", 2, "d", "", "ī"),
    "morior": ("ior", "i", 2, "d", "", "ī"),
    "potior": ("ior", "iri", -1, "d", "", "īrī"),
}

# Intransitive verbs whose supine both sources give without a word about
# transitivity (vivere, victum; nocere, nocitum): they have no personal
# passive, and the trainer fills no participle for them. The school core
# settles its own verbs; these are the rest of the usual vocabularies and
# their compounds.
INTRANSITIVE = set("""
abire exire obire perire redire interire prodire coire anteire introire praeire
venire advenire evenire pervenire convenire provenire supervenire intervenire
ire stare constare exstare extare instare praestare restare obstare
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
vivere parcere cubare sonare vacare abundare resonare consonare accubare
incubare discumbere recumbere accumbere succumbere procumbere
""".split())

# Where the supine of the lemma list is not the future participle's stem
# (ruere: ruiturus; mori, nasci, oriri, frui, parere: the school's forms);
# the compounds of cadere (accidere, accidi) are given the supine of their
# homonyms in -cidere "cut" (accisum), so they get none.
FUTURE_PARTICIPLES = {
    "ruere": "ruiturus",
    "accidere": "",
    "concidere": "",
    "decidere": "",
    "incidere": "",
}
FUTURE_STEMS = {"mortu": "moritur", "nat": "nascitur", "ort": "oritur", "fruct": "fruitur", "part": "paritur"}

# Where the meaning list gives a homonym's meaning (eo "irae procedere",
# volo "fliegen", adeo the adverb), the right one; the school core holds
# most such fixes.
MEANINGS = {
    "ire": "gehen",
    "velle": "wollen",
    "adire": "herangehen, angreifen, aufsuchen",
    "esse": "sein",
    "iubere": "befehlen, anordnen",
}

FRENCH_WORDS = re.compile(r"\b(qqn|qqch|de|du|des|le|la|les|un|une|et|faire|être|avoir|sur|vers|pour)\b")
CONSONANTS = set("bcdfghklmnpqrstvxz")
MUTES, LIQUIDS = set("bcdgpt"), set("lr")
CLASS_LETTERS = {"a": -1, "e": 0, "i": -1, "k": 1, "l": 2, "-": -1}


def fail(message):
    sys.exit("make-lexicon: " + message)


def check_versions():
    for package, version in PINNED.items():
        found = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                               capture_output=True, text=True).stdout.strip()
        if found != version:
            fail(f"{package} {version} is needed, found {found or 'none'} (tools/install-deps installs it)")


# -- Latin spelling ---------------------------------------------------------

def unmarked(text):
    """Latin without long and short marks, as the meaning lists spell their keys."""
    text = text.replace("\u045e", "y")  # a Cyrillic letter stands for y with breve
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def plain(text):
    """Latin as the trainer spells it: no marks, j as i (iacere, abicere)."""
    return unmarked(text).replace("j", "i").replace("J", "I")


def letters(text):
    """The letters of a marked text, each with its mark: "-" long, "u" short,
    "" none."""
    out = []
    for c in unicodedata.normalize("NFD", text.replace("\u045e", "y")):
        if unicodedata.combining(c):
            if c in "\u0304\u0306" and out:
                out[-1] = (out[-1][0], "-" if c == "\u0304" else "u")
            continue
        out.append((c.replace("j", "i"), ""))
    return out


def macrons(marked, reference=None):
    """A marked text with only its macrons, as UTF-8 with precomposed letters.

    The lemma list marks a vowel long by position too (ōccīsum, for the o
    before cc; pepērci, mōrtuus): a macron before two consonants stays only
    where the reference (the first person, whose marks are natural lengths)
    marks the same vowel of the same beginning long (vīxi from vīvo), or
    before the clusters that lengthen a vowel (rēxi, rēctum, āctum, mānsi).
    """
    ls = letters(marked)
    ref = letters(reference) if reference else []
    out = []
    for i, (c, mark) in enumerate(ls):
        long_ = mark == "-"
        if long_:
            after = "".join(x for x, _ in ls[i + 1:i + 3])
            positional = (len(after) == 2 and after[0] in CONSONANTS and after[1] in CONSONANTS
                          and not (after[0] in MUTES and after[1] in LIQUIDS)) or after[:1] in ("x", "z")
            aligned = i < len(ref) and ref[i][0] == c and \
                "".join(x for x, _ in ref[:i]) == "".join(x for x, _ in ls[:i])
            lengthening = after[:1] == "x" or after in ("ct", "ns", "nf", "nx")
            if positional and not (aligned and ref[i][1] == "-") and not lengthening:
                long_ = False
        out.append(unicodedata.normalize("NFC", c + "\u0304") if long_ else c)
    return "".join(out)


# -- The lemma list ---------------------------------------------------------

def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n\r")
            if line and not line.startswith("!"):
                yield line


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
    return out


def clean(meaning):
    """The items of a source's meaning that are German verbs: the lemma lists
    put nouns and adjectives of the same stem beside them ("bellen,
    Sraßenräuber"; "Kralle"), and French where no German was written
    ("affermir"). An item is kept when its last word is a lower-case word
    in -n, as German infinitives are ("um Rat fragen", "sich fürchten")."""
    items = [i.strip() for i in meaning.split(",")]
    kept = [i for i in items if i and re.fullmatch(r"[a-zäöüß]+n", i.split()[-1])
            and not looks_french(i) and not re.search(r"\d", i)]
    return ", ".join(kept)


def poor(meaning):
    """A meaning no pupil should be shown: none, a conjugated form ("stehen,
    ich stehe"), a word cut off, or one of the lemmatiser's known slips."""
    if not meaning:
        return True
    return bool(re.search(r"\b(ich|du|er|wir|ihr)\b", meaning)) or meaning.endswith("-") or \
        meaning in ("aut etwas kommen", "verwundern", "umherstreuen", "hervorfließen")


def collatinus_meanings():
    french = {}
    for line in read_lines(os.path.join(COLLATINUS, "lemmes.fr")):
        key, _, meaning = line.partition(":")
        french[key] = meaning
    german = {}
    for line in read_lines(os.path.join(COLLATINUS, "lemmes.de")):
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


def freedict_meanings():
    """The first sense of each verb of the Latin-German dictionary, by infinitive."""
    with gzip.open(FREEDICT, "rt", encoding="utf-8") as f:
        text = f.read()
    meanings = {}
    head = None
    for line in text.split("\n"):
        m = re.match(r"^(\S+) /[^/]*/ \(([a-z]+) /", line)
        if m and line.rstrip().endswith("v>"):
            head = plain(m.group(2))
            continue
        if not line or not line[0].isdigit() and not line.startswith(" "):
            head = None
            continue
        sense = re.match(r"^\s*1\. (.*)$", line)
        if head and sense and head not in meanings:
            meanings[head] = clean(shorten(sense.group(1)))
    return meanings


def collatinus_verbs(german):
    """Every verb of the lemma list, keyed by (infinitive, perfect)."""
    result = {}
    for line in read_lines(os.path.join(COLLATINUS, "lemmes.la")):
        fields = line.split("|")
        if len(fields) < 5:
            continue
        key, model, perfects, supines = fields[0], fields[1], fields[2], fields[3]
        if model not in MODELS:
            continue
        lemma_key = key.split("=")[0]
        lemma = plain(lemma_key).rstrip("0123456789")
        if not lemma or not lemma.isascii() or not lemma.isalpha() or not lemma.islower():
            continue
        lemma_end, inf_end, klass, flags, base, long_end = MODELS[model]
        if model in ("uolo", "nolo", "malo") and lemma not in ("volo", "nolo", "malo"):
            continue
        if not lemma.endswith(lemma_end):
            continue
        marked_key = lemma_key.rstrip("0123456789")
        stem = lemma[: len(lemma) - len(lemma_end)]
        infinitive = stem + inf_end
        perfect_marked = perfects.split(",")[0]
        supine_marked = supines.split(",")[0]
        perfect_stem, supine_stem = plain(perfect_marked), plain(supine_marked)
        info = plain(fields[4])
        long_stem = macrons(marked_key, marked_key)[: len(stem)] if len(letters(marked_key)) == len(lemma) else ""
        if model == "amo" and not perfects:
            perfect_stem, perfect_marked = stem + "av", (long_stem + "āv" if long_stem else "")
        if model == "amo" and not supines:
            supine_stem, supine_marked = stem + "at", (long_stem + "āt" if long_stem else "")
        if base == "esse":
            supine_stem = supine_marked = ""  # the lemma list keeps the prefix in that slot
        if "d" not in flags and not perfect_stem and supine_stem and " sum" in info:
            flags = "s"  # audere, ausus sum
        perfect = perfect_stem + "i" if perfect_stem and "d" not in flags and "s" not in flags else ""
        participle = supine_stem + "us" if supine_stem else ""
        long_inf = long_stem + long_end if long_stem else ""
        long_perf = macrons(perfect_marked, marked_key) + "ī" if perfect and perfect_marked else ""
        long_part = macrons(supine_marked, marked_key) + "us" if participle and supine_marked else ""
        if unmarked(long_perf) != perfect.replace("i", "i") and plain(long_perf) != perfect:
            long_perf = ""
        if plain(long_part) != participle:
            long_part = ""
        meaning = MEANINGS.get(infinitive) or german.get(unmarked(lemma_key), "") or german.get(lemma, "")
        if "|" in meaning:
            meaning = ""
        if not all(c.isascii() and c.isalpha() for c in perfect + participle):
            continue
        frequency = int(fields[5]) if len(fields) > 5 and fields[5].isdigit() else 0
        verb = {
            "infinitive": infinitive, "perfect": perfect, "participle": participle, "class": klass,
            "flags": flags, "base": base, "meaning": meaning, "frequency": frequency, "future": "",
            "long": (long_inf, long_perf, long_part), "first": lemma, "intransitive": "intr" in info,
        }
        # Homonyms (parere, parui / parere, peperi) are two verbs; the same
        # verb twice keeps the first, the more common spelling.
        result.setdefault((infinitive, perfect), verb)
    return result


# -- The analyser -----------------------------------------------------------

def whitaker_entries(words):
    """What the analyser knows of the verbs of these first persons, by
    infinitive: their dictionary forms as (infinitive, perfect, participle,
    kinds, frequency letter). The analyser's answers are read by the
    dictionary forms they print, not by their order: a few words make it
    prompt twice."""
    with tempfile.TemporaryDirectory() as folder:  # whatever it may leave behind goes with it
        run = subprocess.run(["whitakers-words"], input="\n".join(sorted(set(words))) + "\n\n\n",
                             capture_output=True, text=True, cwd=folder)
    entries = {}
    form = re.compile(r"^(\S+), (\S+), (.*?)  V\b(.*?)\[(\w{5})\]")
    for line in run.stdout.split("\n"):
        m = form.match(line)
        if not m:
            continue
        parts = [p.strip().replace("j", "i") for p in (m.group(2) + ", " + m.group(3)).split(",")]
        infinitive, rest, kinds = parts[0], parts[1:], m.group(4)
        if "DEP" in kinds:  # hortatus sum
            perfect, participle = "", rest[0].replace(" sum", "") if rest else ""
        else:
            # ivi(ii): the analyser's two spellings, each a perfect of its own
            perfect = rest[0] if rest else "-"
            short = re.search(r"\((\w+)\)$", perfect)
            perfect = re.sub(r"\(.*\)", "", perfect)
            if short:
                stem = perfect[:-3] if perfect.endswith("ivi") else perfect[: -len(short.group(1))]
                entries.setdefault(infinitive, []).append(
                    (infinitive, stem + short.group(1), rest[1] if len(rest) > 1 else "-", kinds, m.group(5)[3]))
            participle = rest[1] if len(rest) > 1 else "-"
        entry = (infinitive, perfect, participle, kinds, m.group(5)[3])
        if entry not in entries.setdefault(infinitive, []):
            entries[infinitive].append(entry)
    return entries


# -- The files kept by hand -------------------------------------------------

def data_lines(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield number, [field.strip() for field in line.split("|")]


def school_core():
    """infinitive|perfect|participle|class|meaning[|future participle]"""
    verbs = []
    seen = set()
    for index, (number, fields) in enumerate(data_lines("school-core.txt")):
        if len(fields) not in (5, 6) or fields[3] not in CLASS_LETTERS:
            fail(f"school-core.txt:{number}: five or six fields, the class one of a e i k l -")
        if tuple(fields[:3]) in seen:
            fail(f"school-core.txt:{number}: {fields[0]} a second time")
        seen.add(tuple(fields[:3]))
        infinitive, perfect, participle, letter, meaning = fields[:5]
        future = fields[5] if len(fields) == 6 else ""
        deponent = infinitive.endswith("i") and letter != "-"
        sum_perfect = perfect.endswith(" sum")
        verbs.append({
            "infinitive": infinitive, "perfect": "" if sum_perfect or perfect == "-" else perfect,
            "participle": perfect[:-4] if sum_perfect else participle, "class": CLASS_LETTERS[letter],
            "flags": ("d" if deponent else "s") if sum_perfect else ("n" if perfect == "-" else ""),
            "base": "", "meaning": meaning, "future": future, "long": ("", "", ""),
            "frequency": (1 << 30) - index,  # homonyms in the file's order, before the sources' spellings
        })
    return verbs


def decisions():
    """infinitive|choice|reason; choice one of intransitive, transitive,
    noperfect, collatinus, whitaker, drop."""
    table = {}
    for number, fields in data_lines("decisions.txt"):
        if len(fields) != 3 or fields[1] not in ("intransitive", "transitive", "noperfect", "collatinus",
                                                 "whitaker", "drop") or not fields[2]:
            fail(f"decisions.txt:{number}: infinitive|choice|reason")
        table[fields[0]] = fields[1]
    return table


# -- Putting them together --------------------------------------------------

def contracted(perfect):
    """petivi and petii are one perfect, spelled two ways."""
    return perfect[:-3] + "ii" if perfect.endswith("ivi") else perfect


def settle(verb, known, decided, report):
    """Applies the rules and the decisions to one verb of the lemma list,
    with what the analyser knows of it; returns False to drop it."""
    infinitive = verb["infinitive"]
    choice = decided.get(infinitive)
    if choice == "drop":
        return False
    same = [k for k in known if k[0] == infinitive]
    # The analyser's word on transitivity counts for its verb of the same
    # perfect (pareo, parui, INTRANS is not pario, peperi).
    matching = [k for k in same if contracted(k[1]) == contracted(verb["perfect"])] or same
    deponent = bool(verb["flags"])
    intransitive = (verb["intransitive"] or infinitive in INTRANSITIVE
                    or f"{infinitive}:{verb['perfect']}" in INTRANSITIVE
                    or any("INTRANS" in k[3] for k in matching))
    if verb["base"] in ("esse", "velle", "nolle", "malle"):
        intransitive = True
    if choice == "intransitive":
        intransitive = True
    elif choice == "transitive":
        intransitive = False

    if not deponent and same:
        perfects = {k[1] for k in same}
        # The lemma list gives no perfect where the analyser does: take the
        # analyser's, the most frequent first.
        if not verb["perfect"]:
            given = sorted((k for k in same if k[1] not in ("-", "")), key=lambda k: k[4])
            if given and choice != "noperfect":
                verb["perfect"] = given[0][1]
                verb["long"] = (verb["long"][0], "", verb["long"][2])
            elif perfects <= {"-", ""}:
                verb["flags"] += "n"
        elif contracted(verb["perfect"]) not in {contracted(p) for p in perfects} and perfects - {"-", ""} and choice not in ("collatinus", "whitaker"):
            # A perfect the analyser lacks ("-") is kept: the lemma list is
            # the fuller of the two. Only two different perfects are named.
            report.append(f"{infinitive}\tPerfekt\t{verb['perfect']}\t{'/'.join(sorted(perfects))}")
        elif choice == "whitaker":
            best = sorted((k for k in same if k[1] not in ("-", "")), key=lambda k: k[4])
            if best:
                verb["perfect"], verb["long"] = best[0][1], (verb["long"][0], "", "")
                if best[0][2] not in ("-", ""):
                    verb["participle"] = best[0][2]
    elif deponent and not verb["participle"] and same and same[0][2] not in ("-", ""):
        verb["participle"] = same[0][2]  # hortari: hortatus, which the lemma list leaves out
    if deponent and not verb["participle"] and not infinitive.endswith("ari"):
        verb["flags"] += "n"  # reminisci, vesci: no perfect in either source (an -ari verb's is -atus)
    elif not verb["perfect"] and not deponent and choice != "noperfect" and not same:
        verb["flags"] += "n"
    if choice == "noperfect":
        verb["perfect"] = ""
        verb["flags"] += "n"

    # An intransitive verb keeps its supine for the future participle only
    # (venire, ventum: venturus); esse and its compounds have none in that slot.
    if intransitive and not deponent and verb["participle"]:
        if verb["base"] not in ("esse", "velle", "nolle", "malle"):
            stem = verb["participle"][:-2]
            verb["future"] = FUTURE_PARTICIPLES.get(infinitive, stem + "urus")
        verb["participle"] = ""
        verb["long"] = (verb["long"][0], verb["long"][1], "")
    future = verb["future"]
    for old, new in FUTURE_STEMS.items():
        if future.endswith(old + "urus") and (infinitive.endswith(("mori", "nasci", "oriri", "frui"))
                                             or infinitive.endswith("parere") and verb["class"] == 2):
            verb["future"] = future[: -len(old) - 4] + new + "us"
    if deponent and verb["participle"]:
        for old, new in FUTURE_STEMS.items():
            if verb["participle"] == old + "us" or verb["participle"].endswith(old + "us") and \
                    infinitive.endswith(("mori", "nasci", "oriri", "frui")):
                verb["future"] = verb["participle"][: -len(old) - 2] + new + "us"
    return True


def build():
    check_versions()
    german = collatinus_meanings()
    dictionary = freedict_meanings()
    verbs = collatinus_verbs(german)
    known = whitaker_entries(v["first"] for v in verbs.values())
    decided = decisions()
    report = []
    result = {}
    for key, verb in verbs.items():
        if settle(verb, known.get(verb["infinitive"], []), decided, report):
            verb["meaning"] = clean(verb["meaning"])
            if poor(verb["meaning"]) and dictionary.get(verb["infinitive"]):
                verb["meaning"] = dictionary[verb["infinitive"]]
            elif poor(verb["meaning"]) and re.search(r"\b(ich|du|er|wir|ihr)\b", verb["meaning"]):
                verb["meaning"] = shorten(re.split(r",\s*(?:ich|du|er|wir|ihr)\b", verb["meaning"])[0])
            result[key] = verb
    # The school core's verbs replace every source line of the same
    # infinitive; their long forms come from the source where its parts
    # are the same.
    core = school_core()
    replaced = []  # source lines a school line took the place of: homonyms share them
    for verb in core:
        sources = [v for key, v in list(result.items()) if key[0] == verb["infinitive"] and len(key) == 2]
        sources += [v for v in replaced if v["infinitive"] == verb["infinitive"]]
        for v in sources:
            if result.pop((v["infinitive"], v["perfect"]), None):
                replaced.append(v)
        same_perfect = [v for v in sources if v["perfect"] == verb["perfect"] or (not v["perfect"] and v["flags"])]
        source = (same_perfect or sources or [None])[0]
        if source:
            verb["base"] = source["base"]
            long_inf, long_perf, long_part = source["long"]
            verb["long"] = (long_inf,
                            long_perf if plain(long_perf) == verb["perfect"] else "",
                            long_part if plain(long_part) == verb["participle"] else "")
            if not verb["future"] and not verb["participle"] and verb["perfect"]:
                verb["future"] = source["future"]
        if not source and verb["infinitive"].endswith(("ferre", "fieri")):
            verb["base"] = "ferre" if verb["infinitive"].endswith("ferre") else "facere"  # fio is facio's passive
        result[(verb["infinitive"], verb["perfect"], "school core", verb["frequency"])] = verb
    # The school core settles its own verbs: no disagreement of theirs is left.
    report = [line for line in report if line.split("\t")[0] not in {v["infinitive"] for v in core}]
    # Homonyms stand together, the more common first: the one the trainer
    # fills in for an infinitive typed (venire, veni before venire, venii).
    entries = sorted(result.values(), key=lambda e: (e["infinitive"], -e["frequency"], e["perfect"]))
    return entries, sorted(set(report)), len(core)


def lexicon_text(entries, core_count):
    versions = ", ".join(f"{p} {v}" for p, v in PINNED.items())
    out = [
        "# The trainer's verb lexicon, written by make-lexicon.py beside this file",
        f"# from the Debian packages {versions},",
        f"# and school-core.txt ({core_count} verbs checked by hand). Do not edit: run the script.",
        "# infinitive|perfect|participle|class|flags|base|meaning|future participle|"
        "long infinitive|long perfect|long participle",
    ]
    for e in entries:
        fields = [e["infinitive"], e["perfect"], e["participle"], str(e["class"]), e["flags"], e["base"],
                  e["meaning"], e["future"], *e["long"]]
        out.append("|".join(fields))
    return "\n".join(out) + "\n"


def report_text(report):
    return ("# Where the lemma list (first column of parts) and the analyser (second)\n"
            "# still disagree after the rules and decisions.txt; written by make-lexicon.py.\n"
            "# infinitive, part, lemma list, analyser\n" + "\n".join(report) + "\n")


def main():
    entries, report, core_count = build()
    files = {"lexicon.txt": lexicon_text(entries, core_count), "disagreements.txt": report_text(report)}
    if "--check" in sys.argv[1:]:
        differ = []
        for name, text in files.items():
            with open(os.path.join(HERE, name), encoding="utf-8") as f:
                if f.read() != text:
                    differ.append(name)
        if differ:
            fail("not what the generator writes: " + ", ".join(differ) + " (run tools/make-lexicon/make-lexicon.py)")
        print(f"{len(entries)} verbs as the generator writes them")
        return
    for name, text in files.items():
        with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"{len(entries)} verbs, {len(report)} disagreements written to {os.path.normpath(HERE)}")


if __name__ == "__main__":
    main()
