#pragma once
// The files the program keeps beside its executable.

#include <QString>

QString ProgramFolder();      // folder of the executable, no trailing separator
QString DatabaseFilePath();   // the working copy data.mdb
QString TempFolderPath();     // the folder of the term pages

// Removes the folder with everything in it, without asking; true when the
// folder existed and is gone.
bool DeleteFolder(const QString& path);
