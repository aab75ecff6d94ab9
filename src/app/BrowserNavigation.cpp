#include "BrowserNavigation.h"

#include <QDir>
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>

namespace {

constexpr char RequestedAddressProperty[] = "requestedAddress";
constexpr QLatin1StringView InlinePrefix("about:");

bool IsInlinePage(const QString& address)
{
    return address.startsWith(InlinePrefix, Qt::CaseInsensitive) && address.size() > InlinePrefix.size() &&
           address.compare(QStringLiteral("about:blank"), Qt::CaseInsensitive) != 0;
}

}   // namespace

void Navigate(QWebEngineView& browser, const QString& address)
{
    browser.setProperty(RequestedAddressProperty, address);
    if (IsInlinePage(address))
        browser.setHtml(address.mid(InlinePrefix.size()));
    else if (QDir::isAbsolutePath(address))
        browser.load(QUrl::fromLocalFile(address));
    else
        browser.load(QUrl(address));
}

QString RequestedAddress(const QWebEngineView& browser)
{
    return browser.property(RequestedAddressProperty).toString();
}
