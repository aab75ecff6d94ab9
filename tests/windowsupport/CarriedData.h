#pragma once
// What the carried database holds, read in the test's own process, so that
// the window's lists are checked against the data as built.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct CarriedTerm {
    int number = 0;
    QString title;
    QString className;
};

const std::vector<CarriedTerm>& CarriedTerms();
int CarriedTermCount();
// The category source the database was built from: name and path, in its order.
std::vector<std::pair<QString, QString>> CategorySource();
