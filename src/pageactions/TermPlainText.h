#pragma once
// A term as plain text, as it goes to the clipboard: its title on the first
// line, then its text without the page's markup, each paragraph on a line
// of its own.

#include <QString>

QString TermAsPlainText(const QString& title, const QString& bodyHtml);
