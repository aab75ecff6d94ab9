#pragma once
// A database of the window's design with terms of the test's choosing, their
// texts enciphered under ContentKey as the carried database's are; and the
// term source the carried database was built from.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct PageTerm {
    QString title;
    QString text;                      // enciphered into 内容 ...
    std::optional<QString> rawContent = std::nullopt;   // ... unless 内容 is given as it is
};

// Terms get the numbers 1, 2, ... in order; the grid lists the last first.
QByteArray BuildTermPageDatabase(const std::vector<PageTerm>& terms);

// The text of the term with that title in the term source in data/.
QString SourceTextOf(const QString& title);
