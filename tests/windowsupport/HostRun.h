#pragma once
// Runs the form host in a program folder of the test's own: a fresh folder
// holding a copy of the host executable, so that the window takes it for the
// program folder.

#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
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
    // The program folder is a fresh temporary folder, or a folder of the
    // given name inside one.
    explicit ProgramFolderUnderTest(const QString& name = QString());
    ~ProgramFolderUnderTest();

    bool ready() const { return ready_; }
    QString path() const { return path_; }
    QString file(const QString& name) const { return path_ + u'/' + name; }
    // An environment variable of the host, beside those every run sets.
    void setEnvironment(const QString& name, const QString& value) { environment_.insert(name, value); }

    // Forbids writing into the folder, also for a host that runs as root:
    // it then runs as the user nobody.
    void makeReadOnly();
    HostRun run(const QStringList& arguments) const;

private:
    QTemporaryDir folder_;
    QTemporaryDir home_;
    QString path_;
    QProcessEnvironment environment_;
    bool ready_ = false;
    bool readOnly_ = false;
};

QByteArray ReadFile(const QString& path);
bool WriteFile(const QString& path, const QByteArray& bytes);
