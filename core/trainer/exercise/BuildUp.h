// How a form is built, for the status bar after "Zeige Lösung": the pieces the
// engine joined into the form (FormPieces.h), separated by "·", then each
// piece named with the principal part it comes from:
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
//     ama·re·mus (Präsensstamm ama-, Konjunktivzeichen -re-, Endung -mus)
//     reg·ere·mus (Präsensstamm reg-, Bindevokal -e-, Konjunktivzeichen -re-, Endung -mus)
//     amat·urus (Partizipstamm amat-, Endung -urus)
//     ama (Präsensstamm ama-, ohne Endung)       the imperative singular
//
// The text only names the pieces; which piece is what the engine decided when
// it built the form, so the text always matches the solution shown. Texts are
// Windows-1252.
#pragma once

#include "core/trainer/conjugation/FormPieces.h"
#include "core/trainer/conjugation/TaskCode.h"
#include "core/trainer/conjugation/VerbEntry.h"

#include <string>

// The build-up of the pieces ConjugateVerb returned for this task (the task
// names the sign: Bindevokal, Futurzeichen, Tempuszeichen, or in the
// subjunctive Konjunktivzeichen).
std::string DescribeBuildUp(const FormPieces& pieces, const TaskCode& task);
// The same, built for this verb and task; empty where there is no form.
std::string DescribeBuildUp(const VerbEntry& verb, const TaskCode& task);
