#pragma once
// An input kept in the corpus as edits to a base file, so that no copy of a
// shared fixture (nor a 4 MB image) ever lands in the project:
//
//   # what it showed
//   base jackcess_delTestV2000.mdb      (a shared fixture, "image" for our
//                                        database image, or "zeros:<bytes>")
//   length 98304                        (optional: cut to this many bytes)
//   set 8210 ff7f                       (offset, then hex bytes written there)

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct CorpusPatch {
    QString base;
    std::optional<qsizetype> length;
    std::vector<std::pair<qsizetype, QByteArray>> edits;
};

std::optional<CorpusPatch> parsePatch(const QString& text);   // nothing when malformed
QByteArray applyPatch(const CorpusPatch& patch, QByteArray base);
// The patch that turns `base` into `input`; an input longer than its base
// is kept in full from the end of the base on.
QString makePatch(const QString& baseName, const QByteArray& base, const QByteArray& input, const QString& comment);
