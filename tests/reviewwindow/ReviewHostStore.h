#pragma once
// The user's folders of a form host run (data and configuration, by the
// XDG variables), the store in them made ready before the run and read
// after it, in the test's own process.

#include "HostRun.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

struct CarriedTerm;

struct LoggedAnswer {
    int termNumber = 0;
    QString title;
    int grade = 0;
    QString stateBefore;   // "new", "learning", ...
    QString stateAfter;
};

class UserFolders {
public:
    // The host's data and configuration folders are these.
    explicit UserFolders(ProgramFolderUnderTest& program);
    bool ready() const { return data_.isValid() && config_.isValid(); }
    QString storePath() const;

    // Set-up, as the favourites box or a hand-edited file would leave them.
    void markFavourites(const QList<CarriedTerm>& terms) const;
    void writeSettings(const QByteArray& reviewGroup) const;

    QList<LoggedAnswer> answers() const;
    // COUNT(*) of review_card with a condition.
    int cards(const QString& where = QStringLiteral("1")) const;

private:
    QTemporaryDir data_;
    QTemporaryDir config_;
};

// A carried term by its title; an empty term when there is none.
CarriedTerm CarriedTermTitled(const QString& title);
