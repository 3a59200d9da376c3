// The generated verb table (LexiconData.cpp, written by tools/make-lexicon):
// one verb a line, "infinitive|perfect|participle|class|flags|base|meaning",
// sorted by infinitive, homonyms the more common first. Windows-1252 bytes.
// Read it through Lexicon.h, which parses it on first use.
#pragma once

extern const char kLexiconText[];
extern const unsigned kLexiconTextSize;
