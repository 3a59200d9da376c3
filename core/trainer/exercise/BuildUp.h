// How a form is built, for the status bar after "Zeige Lösung": the form cut
// into its pieces with "·", then the pieces named with the principal part
// each comes from:
//
//     mone·bi·tis (Präsensstamm mone-, Futurzeichen -bi-, Endung -tis)
//     am·o (Präsensstamm ama-, Endung -o)
//     rex·era·s (Perfektstamm rex-, Tempuszeichen -era-, Endung -s)
//     monit·us est (Partizipstamm monit-, Endung -us, Hilfsverb est)
//     ab·sum (Vorsilbe ab-, Form von esse: sum)
//     pos·sum (Stamm pot- (vor s zu pos-) + Form von esse: sum)
//     fio (unregelmäßige Form von fieri)         facere's passive
//     ad·i·tur (Vorsilbe ad-, Stamm i- von ire, Endung -tur)
//     red·isti (zusammengezogen aus rediisti: Perfektstamm redi-, Endung -isti)
//
// The ending is the very entry of the ending tables that builds the form; it
// is split into the tense sign (or a linking vowel) and the personal ending,
// which is the longest of the personal endings of its person and number that
// ends it. Empty where there is no form, or where the pieces would not make
// up the built form exactly. Texts are Windows-1252.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/verbs/VerbEntry.h"

#include <string>
#include <string_view>

std::string DescribeBuildUp(const VerbEntry& verb, const TaskCode& task);
// The same for a form already built for this verb and task.
std::string DescribeBuildUp(const VerbEntry& verb, const TaskCode& task, std::string_view form);
