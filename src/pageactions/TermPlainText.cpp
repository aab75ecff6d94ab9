#include "TermPlainText.h"

#include <QTextDocumentFragment>

QString TermAsPlainText(const QString& title, const QString& bodyHtml)
{
    // The fragment reads the markup as the view does: a line break per
    // <br>, the line breaks of the source as spaces, entities as characters.
    return title + u'\n' + QTextDocumentFragment::fromHtml(bodyHtml).toPlainText();
}
