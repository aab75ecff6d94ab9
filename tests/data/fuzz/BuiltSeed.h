#pragma once
// A small database of the program's design, made by the project's Jet
// writer, as a seed for the fuzz test: it leads the mutants into the
// program's own statements, which the shared Access files lack the tables
// for. Empty when the build has no writer.

#include <QByteArray>

QByteArray builtSeedDatabase();
