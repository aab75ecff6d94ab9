#pragma once

#include <QDate>
#include <QString>

#include <vector>

struct TermRow {
    QString file;
    int line = 0;
    int classId = 0;
    int number = 0;
    QString title;
    QString dateText;
    QString text;
};

// Every row of every data/terms/<Classid>.tsv, in file order.
std::vector<TermRow> readTermRows(const QString& folder, QStringList& problems);
