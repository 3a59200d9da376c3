#include "core/resources/StarterVerbs.h"

#include <array>

namespace {

// Infinitives in "ere" name their class: 0 e-conjugation, 1 consonantal,
// 2 consonantal with i; the others need none (-1). An intransitive verb has
// no participle, so that it is practised in the active only, as Latin has it.
const std::array<VerbEntry, 36> kStarterVerbs = {{
    {"amare", "amavi", "amatus", -1},
    {"laudare", "laudavi", "laudatus", -1},
    {"vocare", "vocavi", "vocatus", -1},
    {"portare", "portavi", "portatus", -1},
    {"pugnare", "pugnavi", "", -1},
    {"laborare", "laboravi", "", -1},
    {"narrare", "narravi", "narratus", -1},
    {"monere", "monui", "monitus", 0},
    {"habere", "habui", "habitus", 0},
    {"terrere", "terrui", "territus", 0},
    {"videre", "vidi", "visus", 0},
    {"movere", "movi", "motus", 0},
    {"docere", "docui", "doctus", 0},
    {"manere", "mansi", "", 0},
    {"audire", "audivi", "auditus", -1},
    {"finire", "finivi", "finitus", -1},
    {"venire", "veni", "", -1},
    {"punire", "punivi", "punitus", -1},
    {"scire", "scivi", "scitus", -1},
    {"aperire", "aperui", "apertus", -1},
    {"regere", "rexi", "rectus", 1},
    {"ducere", "duxi", "ductus", 1},
    {"mittere", "misi", "missus", 1},
    {"scribere", "scripsi", "scriptus", 1},
    {"legere", "legi", "lectus", 1},
    {"dicere", "dixi", "dictus", 1},
    {"capere", "cepi", "captus", 2},
    {"facere", "feci", "factus", 2},
    {"iacere", "ieci", "iactus", 2},
    {"rapere", "rapui", "raptus", 2},
    {"accipere", "accepi", "acceptus", 2},
    {"esse", "fui", "", -1},
    {"posse", "potui", "", -1},
    {"ire", "ii", "", -1},
    {"ferre", "tuli", "latus", -1},
    {"velle", "volui", "", -1},
}};

} // namespace

std::span<const VerbEntry> StarterVerbs()
{
    return kStarterVerbs;
}
