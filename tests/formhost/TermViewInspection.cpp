#include "TermViewInspection.h"

#include "BrowserNavigation.h"
#include "ProgramFiles.h"
#include "TermPageScheme.h"
#include "Unit1.h"
#include "WindowInputInspection.h"

#include "BuildSettings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtTest/QTest>

#include <cstring>

namespace {

QString homeSiteServer_;

// Where a request for `address` goes: to the test's server for the home site.
QString Served(const QString& address)
{
    if (homeSiteServer_.isEmpty() || !address.startsWith(QString::fromLatin1(HomeSite) + u'/'))
        return address;
    return homeSiteServer_ + address.mid(qsizetype(std::strlen(HomeSite)));
}

class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    explicit LocalOnly(std::function<void(QJsonObject)> report) : report_(std::move(report)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() == u"data" || url.scheme() == u"qrc" || url.scheme() == u"qorvani-page")
            return;
        const QString address = url.toString();
        QMetaObject::invokeMethod(qApp, [report = report_, address] { report({{"type", "request"}, {"url", address}}); });
        if (Served(address) != address)
            info.redirect(QUrl(Served(address)));
        // The tests' own servers on this machine, and this machine's files,
        // which a test may need to see asked for.
        else if (url.scheme() != u"file" && !(url.scheme() == u"http" && url.host() == u"127.0.0.1"))
            info.block(true);
    }

private:
    std::function<void(QJsonObject)> report_;
};

// The address of the page that finished loading last.
QString lastLoaded_;
bool anyLoaded_ = false;

// The address the engine shows for the last Navigate; empty for inline HTML,
// which it shows under an address of its own.
QUrl ExpectedUrl(const QWebEngineView& browser)
{
    const QString requested = RequestedAddress(browser);
    if (requested.startsWith(QStringLiteral("about:")))
        return {};
    return QDir::isAbsolutePath(requested) ? TermPageUrl(requested) : QUrl(Served(requested));
}

// Until the page asked for last has loaded, not one before it.
void WaitForPage(QWebEngineView& browser)
{
    const QDeadlineTimer deadline(10000);
    const auto loaded = [&] {
        const QUrl expected = ExpectedUrl(browser);
        return anyLoaded_ && lastLoaded_ == browser.url().toString() &&
               (expected.isEmpty() || browser.url() == expected);
    };
    while (!loaded() && !deadline.hasExpired())
        QTest::qWait(20);
}

QString PlainText(QWebEngineView& browser)
{
    QString text;
    bool done = false;
    browser.page()->toPlainText([&](const QString& result) {
        text = result;
        done = true;
    });
    const QDeadlineTimer deadline(5000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(20);
    return text;
}

bool FocusInBrowser(const TForm1& form)
{
    const QWidget* focus = form.focusWidget();
    return focus && (focus == form.WebBrowser1 || form.WebBrowser1->isAncestorOf(focus));
}

QJsonObject DescribeBrowser(TForm1& form)
{
    QWebEngineView& browser = *form.WebBrowser1;
    WaitForPage(browser);
    return {{"type", "browser"},
            {"url", browser.url().toString()},
            {"requested", RequestedAddress(browser)},
            {"loaded", anyLoaded_ && lastLoaded_ == browser.url().toString()},
            {"title", browser.title()},
            {"text", PlainText(browser)},
            {"focusInBrowser", FocusInBrowser(form)},
            {"overrideCursor", QApplication::overrideCursor() != nullptr}};
}

// The grid's title cell that reads `title`, scrolled into view; invalid
// when there is none.
QModelIndex TitleCell(QTableView& grid, const QString& title)
{
    const QAbstractItemModel* model = grid.model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, 1);
        if (cell.data().toString() == title) {
            grid.scrollTo(cell);
            return cell;
        }
    }
    return {};
}

// A click on that cell, or the mouse moved through the window onto the
// part of it in view.
void PointAtTerm(TForm1& form, const QString& title, bool click, const std::function<void(QJsonObject)>& report)
{
    QTableView& grid = *form.DBGrid1;
    const QModelIndex cell = TitleCell(grid, title);
    if (!cell.isValid()) {
        report({{"type", "error"}, {"text", QStringLiteral("no row titled ") + title}});
    } else if (click) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        report({{"type", "clickedterm"}, {"row", cell.row()}});
    } else {
        HoverThroughWindow(*grid.viewport(), grid.visualRect(cell).intersected(grid.viewport()->rect()).center());
    }
}

void ClickHeader(TForm1& form, const QString& which)
{
    QHeaderView* header = which == u"v" ? form.DBGrid1->verticalHeader() : form.DBGrid1->horizontalHeader();
    const int section = which == u"v" ? 0 : 1;   // the first row; the title column
    const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    const QPoint at = header->orientation() == Qt::Horizontal ? QPoint(middle, header->height() / 2)
                                                             : QPoint(header->width() / 2, middle);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void Spoil(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("stale page\r\n");
}

QJsonObject DescribeFile(const QString& name)
{
    const QFileInfo info(FilesFolder() + u'/' + name);
    QFile file(info.filePath());
    const QByteArray bytes = info.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return {{"type", "file"},
            {"name", name},
            {"exists", info.exists()},
            {"isFolder", info.isDir()},
            {"base64", QString::fromLatin1(bytes.toBase64())}};
}

}   // namespace

void KeepBrowserOnThisMachine(const std::function<void(QJsonObject)>& report)
{
    // Whatever slips past the interceptor goes to a closed port of this
    // machine, and no name is looked up.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=http://127.0.0.1:9");
    static LocalOnly* interceptor = nullptr;
    if (!interceptor) {
        interceptor = new LocalOnly(report);
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(interceptor);
    }
}

void ServeHomeSiteFrom(const QString& address)
{
    homeSiteServer_ = address;
}

void WatchTermView(TForm1& form, const std::function<void(QJsonObject)>& report)
{
    QWebEngineView* browser = form.WebBrowser1;
    QObject::connect(browser, &QWebEngineView::loadFinished, browser,
                     [browser, report](bool ok) {
                         lastLoaded_ = browser->url().toString();
                         anyLoaded_ = true;
                         report({{"type", "loaded"}, {"url", lastLoaded_}, {"ok", ok}});
                     });
}

bool RunTermViewAction(TForm1& form, const QString& verb, const QString& name,
                       const std::function<void(QJsonObject)>& report)
{
    if (verb == u"browser")
        report(DescribeBrowser(form));
    else if (verb == u"clickterm" || verb == u"hoverterm")
        PointAtTerm(form, name, verb == u"clickterm", report);
    else if (verb == u"clickheader")
        ClickHeader(form, name);
    else if (verb == u"file")
        report(DescribeFile(name));
    else if (verb == u"spoil")
        Spoil(FilesFolder() + u'/' + name);
    else
        return false;
    return true;
}
