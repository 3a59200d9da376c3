// The pieces the engine joins into a form, and what each piece is. The
// engine builds a form only as these pieces (ConjugateVerb hands them out
// with the form), so the solution is the pieces joined and the build-up
// text (BuildUp.h) names the same pieces; nothing cuts a built form apart
// again. A piece the form lacks is empty:
//
//     kind               prefix stem   wholeStem sign  ending  auxiliary  form
//     kPresentStem              mone   mone      bi    tis                monebitis
//     kPresentStem              am     ama             o                  amo
//     kPerfectStem              rex    rex       era   s                  rexeras
//     kContractedPerfect        red    redi            istis              redistis
//     kParticipleStem           monit  monit           us      " est"     monitus est
//     kIrregular                                       sum                sum
//     kCompound          ab                            erant              aberant
//     kPosse                    pos    pot             sum                possum
//     kIrePassive        trans  i      i         ba    ntur               transibantur
//
// For the table kinds (kIrregular, kCompound, kPosse) the ending is a whole
// form of the simple verb, and simpleVerb names it (esse; fieri for the
// passive of facere). Texts are Windows-1252.
//
// The other moods use the same kinds:
//
//     kind               prefix stem   wholeStem sign  ending  auxiliary  form
//     kPresentStem              am     ama       e     s                  ames       Konjunktivzeichen -e-
//     kPresentStem              reg    reg       a     mus                regamus    Konjunktivzeichen -a-
//     kPresentStem              ama    ama       re    mus                amaremus   Konjunktivzeichen -re-
//     kPresentStem              reg    reg       ere   mus                regeremus  -re- after the linking vowel e
//     kPerfectStem              amav   amav      eri   mus                amaverimus Konjunktivzeichen -eri-
//     kPerfectStem              amav   amav      isse  mus                amavissemus Konjunktivzeichen -isse-
//     kParticipleStem           amat   amat            i       " simus"   amati simus
//     kPresentStem              reg    reg             ite                regite     Imperativ: ending whole
//     kPresentStem              horta  horta           re                 hortare    a deponent's: the passive's
//     kPresentStem              ama    ama             re                 amare      Infinitiv: ending whole
//     kPerfectStem              amav   amav            isse               amavisse
//     kParticipleStem           amat   amat            um      " esse"    amatum esse
//     kParticipleStem           amat   amat            urum    " esse"    amaturum esse
//     kParticipleStem           amat   amat            um      " iri"     amatum iri (the supine)
//     kPresentStem              ama    ama             ns                 amans      Partizip Präsens
//     kParticipleStem           amat   amat            us                 amatus     no auxiliary
//     kParticipleStem           amat   amat            urus               amaturus
//     kPresentStem              ama    ama             ndi                amandi     Gerundium
//     kPresentStem              audi   audi            endus              audiendus  Gerundivum
//     kIrregular                                       sim                sim        a table's whole form
//     kCompound          ab                            essem              abessem
//     kPerfectStem              fu     fu              turus              futurus    esse's, on the perfect stem
//     kPerfectStem              afu    afu             turum   " esse"    afuturum esse
//
// Only the subjunctive splits its ending into sign and personal ending; the
// imperative and the forms without person keep it whole. A participle form
// (kParticipleStem) may have no auxiliary.
#pragma once

#include <string>

struct FormPieces {
    enum class Kind {
        kPresentStem,        // present stem · tense sign or linking vowel · personal ending
        kPerfectStem,        // perfect stem · tense sign · ending (the perfect's own endings whole: isti)
        kContractedPerfect,  // the perfect stem's final i merged into the ending: redi + isti
        kParticipleStem,     // participle stem · nominative ending, the auxiliary after a blank
        kIrregular,          // a form of the simple verb's table alone: sum, fio
        kCompound,           // prefix · a form of the simple verb: ab·sum, pate·fio, ad·eunt
        kPosse,              // posse's stem pot-, pos- before s, · a form of esse
        kIrePassive,         // prefix · ire's stem i- or e- · tense sign · personal ending
    };

    Kind kind = Kind::kPresentStem;
    std::string prefix;          // ab, trans; for kCompound and kIrePassive
    std::string stem;            // as it stands in the form: am (of ama), red (of redi), pos
    std::string wholeStem;       // the stem before the ending took letters from it: ama, redi, pot
    std::string sign;            // bi, era, u; empty where there is none
    std::string ending;          // tis, isti, us; a whole form for the table kinds
    std::string auxiliary;       // " est", " eramus" after the participle
    std::string simpleVerb;      // esse, ire, ferre, velle, fieri: for the table kinds

    std::string Join() const { return prefix + stem + sign + ending + auxiliary; }
};
