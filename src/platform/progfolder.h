#pragma once
// The program folder: where the executable lives, or $TQ58_HOME when set.
// Every small file of the program (language files, settings, Init/ ...) is
// found relative to it.
#include <QString>

namespace platform {

// Absolute path of the program folder, without a trailing separator.
QString ProgramFolder();

// Overrides the folder for the rest of the run (tests); an empty text removes
// the override.
void SetProgramFolder(const QString& folder);

// Joins a path in the program's own notation ("\language\mysetup.ini",
// "Init\R204KV_0.rdt" or "language/english.ini") to the program folder.
QString AppPath(const QString& relative);

}  // namespace platform
