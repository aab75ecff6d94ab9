#pragma once
// Runs the form host in a program folder of the test's own: a fresh folder
// holding a copy of the host executable, so that the window takes it for the
// program folder.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct HostRun {
    bool finished = false;
    int exitCode = -1;
    QList<QJsonObject> events;
    QString errorOutput;

    QList<QJsonObject> ofType(const QString& type) const;
    QJsonObject first(const QString& type) const;   // empty when there is none
    QString describe() const;                       // for failure messages
};

class ProgramFolderUnderTest {
public:
    ProgramFolderUnderTest();
    ~ProgramFolderUnderTest();

    bool ready() const { return ready_; }
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return folder_.filePath(name); }

    // Forbids writing into the folder, also for a host that runs as root:
    // it then runs as the user nobody.
    void makeReadOnly();
    HostRun run(const QStringList& arguments) const;

private:
    QTemporaryDir folder_;
    QTemporaryDir home_;
    bool ready_ = false;
    bool readOnly_ = false;
};

QByteArray ReadFile(const QString& path);
bool WriteFile(const QString& path, const QByteArray& bytes);
