#pragma once
// Navigate for WebBrowser1, as the browser control understood its address:
// "about:" followed by HTML shows that HTML, a plain local path shows that
// file, anything else is loaded as a web address.

#include <QString>

class QWebEngineView;

void Navigate(QWebEngineView& browser, const QString& address);
// The address of the last Navigate, as it was given; the engine shows inline
// HTML under an address of its own, so this is the page's identity.
QString RequestedAddress(const QWebEngineView& browser);
