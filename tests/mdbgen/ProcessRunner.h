#pragma once
// Runs a program and collects what it prints.

#include <QString>
#include <QStringList>

struct ProcessResult {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Gives exitCode -1 when the program cannot be started or runs over timeoutMs.
ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QString& workingDirectory = {},
                         int timeoutMs = 600000);
