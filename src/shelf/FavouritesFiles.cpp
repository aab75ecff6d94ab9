/*
 * Carries the favourites out to a file the user picks and back in from one. Export gathers the
 * rows first, then asks for a path, settles the format from it and writes the text in one call;
 * import asks for a path and leaves reading and merging to ImportFavourites. Both start their
 * chooser in one remembered folder, and both end in a message unless the chooser was cancelled.
 */
#include "FavouritesFiles.h"

#include "ExportFile.h"
#include "Messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString CsvFilter = QStringLiteral("CSV 文件 (*.csv)");
const QString AnkiFilter = QStringLiteral("Anki 导入文本 (*.txt)");

// Where the chooser opens: the folder chosen last in this run, else the
// user's documents.
QString& LastFolder()
{
    // Set on the first call only; the reference returned lets both functions below assign the
    // folder they were given.
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

bool IsAnki(QString& path, const QString& filter)
{
    // Lower case makes "A.TXT" count as .txt. Another ending is kept and added to: "list.v2" under
    // the CSV filter becomes "list.v2.csv" in the caller's own string.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"txt")
        return true;
    if (suffix == u"csv")
        return false;
    const bool anki = filter == AnkiFilter;
    path += anki ? QStringLiteral(".txt") : QStringLiteral(".csv");
    return anki;
}

}   // namespace

void ExportFavouritesFile(QWidget* parent, const Favourites& favourites, const Notes& notes,
                          const TermDetailsLookup& lookup)
{
    // The rows come before the chooser, so an empty list never asks for a name.
    const QList<ExportRow> rows = FavouriteExportRows(favourites, notes, lookup);
    if (rows.isEmpty()) {
        ShowMessage(QStringLiteral("收藏夹是空的，没有可导出的词条。"));
        return;
    }
    QString filter = CsvFilter;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("导出收藏"),
                                                QDir(LastFolder()).filePath(QStringLiteral("Qorvani收藏.csv")),
                                                CsvFilter + QStringLiteral(";;") + AnkiFilter, &filter);
    if (path.isEmpty())
        return;
    // Kept before the write, so a failed export still reopens in the folder chosen.
    LastFolder() = QFileInfo(path).absolutePath();
    const bool anki = IsAnki(path, filter);
    const QString failure = WriteWholeFile(path, anki ? FavouritesAnkiText(rows) : FavouritesCsv(rows));
    ShowMessage(!failure.isEmpty() ? failure
                                   : QStringLiteral("已将 %1 个收藏词条导出到 %2。")
                                         .arg(rows.size())
                                         .arg(QDir::toNativeSeparators(path)));
}

bool ImportFavouritesFile(QWidget* parent, UserStore& store, const TitleLookup& lookup)
{
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("导入收藏"), LastFolder(),
                                                      CsvFilter + QStringLiteral(";;所有文件 (*)"));
    if (path.isEmpty())
        return false;
    LastFolder() = QFileInfo(path).absolutePath();
    const ImportOutcome outcome = ImportFavourites(store, path, lookup);
    ShowMessage(outcome.message);
    return outcome.merged;
}
