// Filling a translator from text files, without Qt's own message tools.
#pragma once

#include <VornType/vorntype_export.h>

#include <cstdio>
#include <string>

class SQ_Translator;

/// Clears the translator, then loads the file of quoted triples: "context" ... "source""translation".
/// Reads at most the first 131072 bytes. A null, empty, missing or unreadable path leaves the translator
/// empty; loading stops at the first record that is cut off or malformed, keeping the complete records before
/// it. Translations are UTF-8; a backslash keeps the following byte in the translation, itself included.
VORNTYPE_EXPORT void LoadQtTranslatorA(SQ_Translator& translator, const char* path);

/// Loads the msgid/msgstr catalogue at path, clearing the translator first when clear is true. A msgid value
/// "context: source" gives the context and the source text of the msgstr lines that follow it. A null, empty,
/// missing or unreadable path loads nothing; malformed lines are skipped.
VORNTYPE_EXPORT void LoadQtTranslatorQM(SQ_Translator& translator, const char* path, bool clear);

/// Reads one line into line, without its ending. CR and LF bytes in any run count as one ending, so blank
/// lines are swallowed. Returns false when the stream ended before a line ending (line holds what was read).
VORNTYPE_EXPORT bool LoadStringfromFile(FILE* file, std::string& line);
