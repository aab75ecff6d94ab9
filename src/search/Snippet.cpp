#include "Snippet.h"

#include <algorithm>

Snippet SnippetAround(QStringView text, qsizetype hitStart, qsizetype hitLength)
{
    const qsizetype length = std::min(text.size(), std::max(SnippetLength, hitLength));
    const qsizetype centred = hitStart - (length - hitLength) / 2;
    qsizetype start = std::clamp<qsizetype>(centred, 0, text.size() - length);
    qsizetype end = start + length;
    while (start < hitStart && text[start].isSpace())
        ++start;
    while (end > hitStart + hitLength && text[end - 1].isSpace())
        --end;
    return {text.sliced(start, end - start).toString(), hitStart - start};
}
