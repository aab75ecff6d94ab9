#pragma once
// Whether a reading belongs with its title: one pinyin syllable for each Han
// character, and nothing in a syllable but pinyin letters with tone marks.

#include <QString>

bool ReadingFitsTitle(const QString& title, const QString& reading);

// Why the reading does not fit the title, as a sentence for whoever fixes the
// data; empty when it fits.
QString ReadingMisfit(const QString& title, const QString& reading);
