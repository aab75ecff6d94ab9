// Showing a clicked term: its text is deciphered, written as a small page
// into Temp beside the program and shown in WebBrowser1.
#include "Unit1.h"

#include "BrowserNavigation.h"
#include "ProgramFiles.h"
#include "TermPageFile.h"
#include "TermPageName.h"
#include "TermText.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWebEngineView>

#include <stdexcept>

namespace {

// Positions in every statement behind the grid: 编号, 标题, 内容.
constexpr int TitleField = 1;
constexpr int ContentField = 2;

// The hourglass while it lives; the cursor noted before it comes back after.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void FocusControl(QWidget& control)
{
    if (!control.isVisible() || !control.isEnabled())
        throw std::runtime_error("cannot focus a hidden or disabled control");
    control.setFocus(Qt::OtherFocusReason);
}

void ShowTermPage(TForm1& form, const QString& plainText)
{
    QDir().mkdir(TempFolderPath());
    const QString title = form.ADOQuery1.fieldText(TitleField);
    const QString pagePath = TempFolderPath() + u'/' + TermPageName(title);
    if (!WriteTermPage(pagePath, title, plainText))
        return;
    if (QFileInfo(pagePath).isFile())
        Navigate(*form.WebBrowser1, pagePath);
    const WaitCursor hourglass;
    FocusControl(*form.WebBrowser1);
}

}   // namespace

void TForm1::DBGrid1CellClick()
{
    const QString plainText = DecipherTermText(ADOQuery1.fieldText(ContentField), ContentKey);
    try {
        ShowTermPage(*this, plainText);
    } catch (...) {
        // A page that cannot be written or shown leaves the browser as it
        // was, and the user is told nothing.
    }
}
