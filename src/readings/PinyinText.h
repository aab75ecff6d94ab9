#pragma once
// Pinyin without tones, as the matcher compares it: lower-case letters a-z,
// ü written v.

#include <QString>
#include <QStringList>

// The syllables of a reading as stored with a title ("dì huáng"): split at
// white space, tone marks and case dropped ("lüè" -> "lve").
QStringList ReadingSyllables(const QString& reading);

// The letters of what was typed in the find box when it can be pinyin:
// case, white space, tone marks, tone numbers 1-5 and apostrophes (xi'an)
// are dropped, so "Yīn Yáng", "yin1 yang2" and "yinyang" all give
// "yinyang". Empty when the input holds anything else (Han characters,
// other digits, punctuation).
QString PinyinQueryLetters(const QString& input);
