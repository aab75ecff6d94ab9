#include "TermPageLinks.h"

#include "AnsiCodePage.h"
#include "TermLinks.h"
#include "TermPageFrame.h"

QByteArray WithTermLinks(const QByteArray& page, const TermLinker& linker)
{
    const QString text = FromAnsi(page);
    const std::optional<TermPageParts> parts = TermPagePartsOf(text);
    if (!parts)
        return page;
    const QString title = UnescapedTitle(text.sliced(parts->titleStart, parts->titleEnd - parts->titleStart));
    const QStringView body = QStringView(text).sliced(parts->textStart, parts->textEnd - parts->textStart);
    const QString linkedBody = linker.linked(body, title);
    // Bytes that are no GBK would not come back as they were.
    if (linkedBody.size() == body.size() || ToAnsi(text) != page)
        return page;
    return ToAnsi(text.first(parts->textStart) + linkedBody + text.sliced(parts->textEnd));
}
