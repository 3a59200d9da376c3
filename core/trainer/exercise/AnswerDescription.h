// Naming a wrong answer: when the learner typed another form of the verb
// being practised, say which one, e.g.
//
//     „monebas“ ist 2. Person Singular Imperfekt Aktiv
//
// The forms are found by building every form the trainer asks (AllFormCodes:
// the 72 indicative cells and those of the other moods) with the same
// builders that build the solution, so "amarem" is named
//
//     „amarem“ ist 1. Person Singular Konjunktiv Imperfekt Aktiv
//
// An answer that equals several forms names them all,
// shortest description first (ties in code order), joined as "A, B oder C":
//
//     „regeris“ ist 2. Person Singular Futur1 Passiv oder 2. Person Singular Präsens Passiv
//
// An empty answer, or one that is no form of the verb, gives an empty text.
// Texts are Windows-1252.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Every task a task draw can give, person slowest, voice fastest.
const std::array<TaskCode, 72>& AllTaskCodes();

// "2. Person Singular Imperfekt Aktiv", "2. Person Plural Konjunktiv
// Imperfekt Aktiv", "Imperativ Plural", "Infinitiv Perfekt Passiv",
// "Partizip Futur Aktiv", "Gerundium" (TaskWords.h says which words each
// mood takes); without the voice for a deponent ("1. Person Singular
// Präsens"). Empty for a code that names no form.
std::string DescribeTask(const TaskCode& code, bool withVoice = true);

// The task's question: "Wie lautet die 2. Person Plural Futur1 Aktiv ?",
// "Wie lautet der Imperativ Plural ?", "Wie lautet das Gerundium ?".
std::string TaskQuestion(const TaskCode& code, bool withVoice = true);

// Builds the form of one task, or nothing when no builder applies, e.g.
// [&verb](const TaskCode& code) { return ConjugateVerb(verb, code).form; }
using FormBuilderFn = std::function<std::optional<std::string>(const TaskCode&)>;

std::string DescribeWrongAnswer(std::string_view answer, const FormBuilderFn& build);

// The same, where `matches` says whether the answer is right for a task: a
// feminine or neuter participle (amata est) or a variant (amasti) is named
// like the form itself, e.g.
// [&](const TaskCode& code) { return IsAcceptedAnswer(verb, code, answer); }
// Without `withVoice` (a deponent: its forms have the active's meaning and
// the questions name no voice) the forms are named without it:
// „hortabaris“ ist 2. Person Singular Imperfekt, „hortatus“ ist Partizip Perfekt.
using AnswerMatchFn = std::function<bool(const TaskCode&)>;
std::string DescribeWrongAnswerBy(std::string_view answer, const AnswerMatchFn& matches, bool withVoice = true);
