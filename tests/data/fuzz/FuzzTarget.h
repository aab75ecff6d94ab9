#pragma once
// What the fuzz test runs on each input: open the bytes as a database and
// run every statement the program runs, then read every table the catalog
// lists. A DatabaseError is the expected outcome for most inputs; anything
// else (a crash, a sanitizer report, another exception, a hang) is a fault.

#include <QByteArray>

void runDatabaseInput(const QByteArray& bytes);
