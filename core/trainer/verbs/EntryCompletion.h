// What the verb entry fills in when the learner leaves "Grundform" with a
// changed infinitive: the lexicon's perfect and participle in the fields the
// learner did not type for this verb, the lexicon's class where the
// infinitive leaves it open, the meaning, and what the status bar says. The
// view hands in the fields as they stand and what it last put into them, and
// writes back what comes out; nothing here touches a window.
//
//     fields: "trahere", perfect "amavi" (put there by the form), participle ""
//     CompleteEntry(...)  ->  trahere, traxi, tractus, class 1, "Bedeutung: ziehen"
//     fields: "zorare", perfect "amavi" (the form's), participle "amatus" (the form's)
//     CompleteEntry(...)  ->  zorare, "", "": the previous verb's parts go
//
// A field counts as typed for this verb when it holds something and that is
// not what the form last put there or held when the infinitive was last
// left (the previous verb's parts, the lexicon's, or what was typed for the
// infinitive before); a typed field is kept, and where it differs from the
// lexicon the status bar says so. Texts are Windows-1252.
#pragma once

#include "core/trainer/verbs/VerbCheck.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <string>

struct EntryFields {
    VerbEntry typed;              // the three fields and the radio buttons, as they stand
    std::string shownPerfect;     // what the perfect field held when the form last filled it
    std::string shownParticiple;  // ... the participle field
};

struct EntryCompletion {
    VerbEntry verb;               // what the fields and the radio buttons show now
    std::string shownPerfect;     // what the fields hold now, for the next change of the infinitive
    std::string shownParticiple;
    std::string meaning;          // "Bedeutung: ziehen"; empty where the lexicon has none
    std::string status;           // for the status bar; empty when there is nothing to say
    ClassChoice radios = ClassChoice::kNone;  // the radio buttons to enable
};

EntryCompletion CompleteEntry(const EntryFields& fields);

// "Bedeutung: ziehen" for a verb the lexicon knows with a meaning (the
// perfect tells homonyms apart); empty otherwise.
std::string MeaningOf(const VerbEntry& verb);
