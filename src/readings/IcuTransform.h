#pragma once
// ICU's transforms, each made once and kept: creating one compiles thousands
// of rules.

#include <QString>

// `text` through the transform `id` (such as "Han-Latin"). Safe on any thread.
QString IcuTransformed(const char* id, const QString& text);
