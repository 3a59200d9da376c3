// The verb table, compiled in: the bytes of tools/make-lexicon/lexicon.txt,
// which the build copies into a generated source (core/CMakeLists.txt).
// UTF-8, one verb a line, '#' lines are comments, sorted by infinitive,
// homonyms the more common first; fields separated by '|':
//
//   infinitive|perfect|participle|class|flags|base|meaning|future participle|
//   long infinitive|long perfect|long participle
//
// class is the list file's number (-1, 0, 1, 2); flags hold d (deponent),
// s (semi-deponent), n (no perfect). Read it through Lexicon.h, which
// parses it on first use.
#pragma once

extern const char kLexiconText[];
extern const unsigned kLexiconTextSize;
