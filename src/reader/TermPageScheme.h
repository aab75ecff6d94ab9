#pragma once
// Term pages reach the browser through a URL scheme of our own that hands
// over the page file's bytes declared as GBK. The page declares no encoding
// and the engine ignores its default-encoding setting, so a page loaded as a
// plain file is read by guesswork, which fails outside a Chinese locale.

#include <QString>
#include <QUrl>

#include <functional>

class QWebEngineProfile;
class TermLinker;

// Must run before the application object exists.
void RegisterTermPageScheme();
// Serves the term pages of the Temp folder to the browsers of this profile;
// installing twice is harmless.
void ServeTermPages(QWebEngineProfile& profile);
// Term pages are served with links between terms, added by the linker that
// `currentLinker` gives at that moment; without links while it gives none.
void LinkServedTermPages(std::function<const TermLinker*()> currentLinker);
// Term pages are served with what `addMarks` adds to the page file's bytes
// (after the links) at that moment: the user's own marks and note.
using PageMarker = std::function<QByteArray(const QString& pagePath, const QByteArray& page)>;
void MarkServedTermPages(PageMarker addMarks);
QUrl TermPageUrl(const QString& pagePath);
// An address under which the scheme serves `html` (UTF-8). Inline pages share
// the term pages' origin, so that the first term after them needs no new
// renderer and shows as fast as the next.
QUrl InlinePageUrl(const QString& html);
bool IsTermPageUrl(const QUrl& url);
