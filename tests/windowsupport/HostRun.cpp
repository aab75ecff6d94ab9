#include "HostRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

void Permit(const QString& path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

QProcessEnvironment HostEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // The browser engine frees some objects through a base of another size,
    // which AddressSanitizer reports; that is the engine's, not ours.
    QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty())
        asan += u':';
    asan += QStringLiteral("new_delete_type_mismatch=0");
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan);
    // Its threads also leave allocations behind at exit; leaks of ours still count.
    QString lsan = environment.value(QStringLiteral("LSAN_OPTIONS"));
    if (!lsan.isEmpty())
        lsan += u':';
    lsan += QStringLiteral("print_suppressions=0:suppressions=" LSAN_SUPPRESSIONS);
    environment.insert(QStringLiteral("LSAN_OPTIONS"), lsan);
    return environment;
}

}   // namespace

QList<QJsonObject> HostRun::ofType(const QString& type) const
{
    QList<QJsonObject> found;
    for (const QJsonObject& event : events)
        if (event.value(QStringLiteral("type")).toString() == type)
            found.append(event);
    return found;
}

QJsonObject HostRun::first(const QString& type) const
{
    const QList<QJsonObject> found = ofType(type);
    return found.isEmpty() ? QJsonObject() : found.first();
}

QString HostRun::describe() const
{
    QString text = QStringLiteral("exit %1, finished %2\n").arg(exitCode).arg(finished);
    for (const QJsonObject& event : events)
        text += QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)) + u'\n';
    return text + errorOutput.right(4000);
}

ProgramFolderUnderTest::ProgramFolderUnderTest(const QString& name)
{
    if (!folder_.isValid() || !home_.isValid())
        return;
    path_ = name.isEmpty() ? folder_.path() : folder_.filePath(name);
    if (!QDir().mkpath(path_))
        return;
    const QString host = file(QStringLiteral("form_host"));
    ready_ = QFile::copy(QStringLiteral(FORM_HOST_PATH), host);
    Permit(folder_.path(), 0755);
    Permit(path_, 0755);
    Permit(host, 0755);
    Permit(home_.path(), 0777);
}

ProgramFolderUnderTest::~ProgramFolderUnderTest()
{
    Permit(path_, 0755);
}

void ProgramFolderUnderTest::makeReadOnly()
{
    Permit(path_, 0555);
    readOnly_ = true;
}

HostRun ProgramFolderUnderTest::run(const QStringList& arguments) const
{
    QProcess process;
    process.setProgram(file(QStringLiteral("form_host")));
    process.setArguments(arguments);
    process.setWorkingDirectory(home_.path());
    QProcessEnvironment environment = HostEnvironment(home_.path());
    environment.insert(environment_);
    process.setProcessEnvironment(environment);
    if (readOnly_ && ::geteuid() == 0) {
        process.setChildProcessModifier([] {
            if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(125);
        });
    }
    process.start();
    HostRun run;
    run.finished = process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errorOutput = QString::fromUtf8(process.readAllStandardError());
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("@@ "))
            run.events.append(QJsonDocument::fromJson(line.mid(3)).object());
    return run;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
