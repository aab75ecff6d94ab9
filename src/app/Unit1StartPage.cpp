// The page WebBrowser1 shows before the first term, chosen once at start-up:
// the information page on the home site when the system reports an Internet
// connection, else a short note built from its address alone.
#include "Unit1.h"

#include "BrowserNavigation.h"
#include "InternetConnection.h"

#include "BuildSettings.h"

#include <QWebEngineView>

namespace {

constexpr char InformationPagePath[] = "/Data/Qorvani/Info.asp";
constexpr char InlineNotePage[] =
    "about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>";

}   // namespace

void TForm1::ShowStartPage()
{
    if (IsInternetConnected())
        Navigate(*WebBrowser1, QString::fromLatin1(HomeSite) + QString::fromLatin1(InformationPagePath));
    else
        Navigate(*WebBrowser1, QString::fromUtf8(InlineNotePage));
}
