#pragma once
// The file name of a term's page: the title made into one valid Windows file
// name, followed by ".htm".

#include <QString>

// Each of \ / : * ? " < > | and every control character below 32 becomes
// "_"; a name that up to its first dot is a reserved device name (CON, PRN,
// AUX, NUL, COM1-COM9, LPT1-LPT9, any letter case) gets "_" in front.
QString TermPageName(const QString& title);
