// Runs the main window in the folder of this executable and reports what it
// shows, as one JSON object per line behind "@@ ". Message boxes are answered
// with OK, at once or --answer-after=MS. Arguments: options
// (--without-database-resource, --throwing-opener, --online: the connection
// test says yes; without it, no; --answer-after=MS; --home-site-at=ADDRESS:
// the home site's pages come from ADDRESS, a server of the test's),
// then the actions to run once the window is up:
//   dump | state | wait:MS | click:NAME | dblclick:NAME | settext:NAME=TEXT |
//   enter:NAME | tab:INDEX (a click on that tab) | close:box | close:button
// and those of TermListInspection.h, TermViewInspection.h, QuickFindInspection.h,
// ReadingInspection.h, UserInputInspection.h, WindowInputInspection.h, ShelfInspection.h and
// ReviewInspection.h;
// async:ACTION runs ACTION from a timer of its own, so that the actions after
// it go on while a dialog it opens waits for them;
// pace:MS sets the time between the actions that follow (60 ms at first),
// together:A|B|... runs actions one right after the other, with no events
// handled between them.
#include "FormInspection.h"

#include "ApplicationSetup.h"
#include "DesignTexts.h"
#include "InternetConnection.h"
#include "LinkOpener.h"
#include "QuickFindInspection.h"
#include "ReadingInspection.h"
#include "ShelfInspection.h"
#include "ReviewInspection.h"
#include "TermListInspection.h"
#include "TermViewInspection.h"
#include "Unit1.h"
#include "UserInputInspection.h"
#include "WindowInputInspection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <cstdio>
#include <stdexcept>

namespace {

QElapsedTimer clock_;

void Report(QJsonObject event)
{
    if (!event.contains(QStringLiteral("at")))
        event.insert(QStringLiteral("at"), double(clock_.elapsed()));
    std::printf("@@ %s\n", QJsonDocument(event).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// How long a box stays up before it is answered (--answer-after=MS).
int answerDelay_ = 0;
QMessageBox* seenBox_ = nullptr;
qint64 seenAt_ = 0;

void AnswerMessageBoxes()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    if (box != seenBox_) {
        seenBox_ = box;
        seenAt_ = clock_.elapsed();
    }
    if (clock_.elapsed() - seenAt_ < answerDelay_)
        return;
    seenBox_ = nullptr;
    QJsonObject message = DescribeMessageBox(*box);
    if (Form1) {
        // What the window shows behind the box.
        message.insert(QStringLiteral("panel1"), Form1->StatusPanel1->text());
        message.insert(QStringLiteral("gridRows"), DescribeTermGrid(*Form1)["rows"]);
    }
    message.insert(QStringLiteral("at"), double(seenAt_));   // when the box came up
    Report(message);
    box->button(QMessageBox::Ok)->click();
    Report({{"type", "answered"}});
}

QWidget* Control(TForm1& form, const QString& name)
{
    auto* control = form.findChild<QWidget*>(name);
    if (!control)
        Report({{"type", "error"}, {"text", QStringLiteral("no control ") + name}});
    return control;
}

void RunAction(TForm1& form, const QString& action)
{
    const QString verb = action.section(u':', 0, 0);
    const QString object = action.section(u':', 1);
    const QString name = object.section(u'=', 0, 0);
    if (verb == u"dump") {
        Report(DumpForm(form));
    } else if (verb == u"state") {
        Report(FormState(form));
    } else if (verb == u"click") {
        if (QWidget* control = Control(form, name))
            QTest::mouseClick(control, Qt::LeftButton);
    } else if (verb == u"dblclick") {
        if (QWidget* control = Control(form, name))
            QTest::mouseDClick(control, Qt::LeftButton);
    } else if (verb == u"settext") {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(form, name)))
            edit->setText(object.section(u'=', 1));
    } else if (verb == u"enter") {
        if (QWidget* control = Control(form, name))
            QTest::keyClick(control, Qt::Key_Return);
    } else if (verb == u"wait") {
        QTest::qWait(name.toInt());
    } else if (verb == u"tab") {
        QTabBar* tabs = form.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(name.toInt()).center());
    } else if (verb == u"close" && name == u"box") {
        form.windowHandle()->close();
    } else if (verb == u"close" && name == u"button") {
        QTest::mouseClick(form.Button_Close, Qt::LeftButton);
    } else if (verb == u"async") {
        QTimer::singleShot(0, &form, [&form, object] { RunAction(form, object); });
    } else if (!RunTermListAction(form, verb, name, object.section(u'=', 1), &Report) &&
               !RunTermViewAction(form, verb, name, &Report) && !RunQuickFindAction(form, verb, object, &Report) &&
               !RunReadingAction(form, verb, object, &Report) && !RunUserInputAction(form, verb, object, &Report) &&
               !RunWindowInputAction(form, verb, object, &Report) && !RunShelfAction(form, verb, object, &Report) &&
               !RunReviewAction(form, verb, object, &Report)) {
        Report({{"type", "error"}, {"text", QStringLiteral("unknown action ") + action}});
    }
}

class CloseWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            Report({{"type", "close"}, {"object", watched->objectName()}});
        return false;
    }
};

}   // namespace

int main(int argc, char* argv[])
{
    clock_.start();
    PrepareApplication();
    QApplication application(argc, argv);
    SetUpApplication();

    QStringList actions = QApplication::arguments().mid(1);
    if (actions.removeAll(QStringLiteral("--without-database-resource")) > 0)
        Q_CLEANUP_RESOURCE(qorvani_database);
    if (actions.removeAll(QStringLiteral("--throwing-opener")) > 0)
        SetLinkOpener([](const QString& address) { throw std::runtime_error("无法打开 " + address.toStdString()); });
    else
        CatchDesktopAddresses(&Report);
    const bool online = actions.removeAll(QStringLiteral("--online")) > 0;
    for (const QString& option : actions.filter(QStringLiteral("--answer-after="))) {
        answerDelay_ = option.section(u'=', 1).toInt();
        actions.removeAll(option);
    }
    for (const QString& option : actions.filter(QStringLiteral("--home-site-at="))) {
        ServeHomeSiteFrom(option.section(u'=', 1));
        actions.removeAll(option);
    }
    SetInternetConnectionTest(online ? +[] { return true; } : +[] { return false; });
    KeepBrowserOnThisMachine(&Report);

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &AnswerMessageBoxes);
    answerer.start(25);
    QTimer::singleShot(30000, [] {
        Report({{"type", "timeout"}});
        std::exit(3);
    });

    TForm1 form;
    CloseWatcher watcher;
    form.installEventFilter(&watcher);
    WatchTermView(form, &Report);
    QObject::connect(form.Button_Search, &QPushButton::clicked,
                     [] { Report({{"type", "clicked"}, {"object", "Button_Search"}}); });
    form.show();
    QJsonObject created = FormState(form);
    created.insert(QStringLiteral("type"), QStringLiteral("created"));
    Report(created);

    int step = 0;
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (step >= actions.size()) {
            stepper.stop();
            return;
        }
        const QString action = actions.at(step++);
        if (action.startsWith(QStringLiteral("pace:")))
            stepper.setInterval(action.section(u':', 1).toInt());
        else if (action.startsWith(QStringLiteral("together:")))
            for (const QString& part : action.section(u':', 1).split(u'|'))
                RunAction(form, part);
        else
            RunAction(form, action);
    });
    stepper.start(60);

    const int result = QApplication::exec();
    Report({{"type", "ended"},
            {"connected", form.ADOConnection1.connected()},
            {"termQueryActive", form.ADOQuery1.active()}});
    return result;
}
