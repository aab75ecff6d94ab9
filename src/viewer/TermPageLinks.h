#pragma once
// A term page as the view shows it: the page file's bytes with links to
// other terms added to the text cell. The file itself stays as written.

#include <QByteArray>

class TermLinker;

// The bytes as they are when nothing is linked or when they are no term page
// (another page, a page spoilt or not in GBK).
QByteArray WithTermLinks(const QByteArray& page, const TermLinker& linker);
