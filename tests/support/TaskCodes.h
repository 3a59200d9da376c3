// Task codes in data rows: the integer codes of the progress file (person
// 1..3, number 1..2, tense -3..2, voice 0..1) turned into a TaskCode and
// back, so that a row reads "2 1 -1 0" as the file does. A code out of range
// is kept as it is (a value outside its type's range), as a damaged file's
// would be, so that rows can test what is refused.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"

#include <QList>

inline TaskCode CodeFromInts(int person, int number, int tense, int voice)
{
    return {static_cast<Person>(person), static_cast<Number>(number), static_cast<Tense>(tense),
            static_cast<Voice>(voice)};
}

inline QList<int> IntsOf(const TaskCode& code)
{
    return {CodeOf(code.person), CodeOf(code.number), CodeOf(code.tense), CodeOf(code.voice)};
}
