#pragma once
// A reading made by machine, for a title that has no reviewed one (a
// database other than the carried one): ICU's Han-Latin, one character at a
// time. It misreads polyphones (地黄 as "de huáng"), which is why the carried
// titles have reviewed readings.

#include <QString>

QString MachineReading(const QString& title);
