#include "TermListInspection.h"

#include "QueryTableModel.h"
#include "Unit1.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace {

int FirstVisibleColumn(const QTableView& grid)
{
    const int columns = grid.model()->columnCount();
    for (int column = 0; column < columns; ++column)
        if (!grid.isColumnHidden(column))
            return column;
    return 0;
}

bool CurrentRowInView(const QTableView& grid)
{
    const QModelIndex current = grid.currentIndex();
    return current.isValid() && grid.viewport()->rect().intersects(grid.visualRect(current));
}

QJsonArray FirstNumbers(const TForm1& form, int rows)
{
    QJsonArray numbers;
    const QAbstractItemModel* model = form.DBGrid1->model();
    for (int row = 0; row < std::min(rows, model->rowCount()); ++row)
        numbers.append(model->index(row, 0).data().toString().toInt());
    return numbers;
}

QJsonArray Items(const QListWidget& list)
{
    QJsonArray items;
    for (int row = 0; row < list.count(); ++row)
        items.append(list.item(row)->text());
    return items;
}

Qt::Key KeyNamed(const QString& name)
{
    static const QHash<QString, Qt::Key> keys{{"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},
                                              {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                              {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp},
                                              {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return},
                                              {"K", Qt::Key_K}};
    return keys.value(name, Qt::Key_unknown);
}

void SendWheel(QTableView& grid, int delta)
{
    QWidget* viewport = grid.viewport();
    const QPointF inside = viewport->rect().center();
    QWheelEvent wheel(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

void ClickRow(QTableView& grid, int row)
{
    const QModelIndex index = grid.model()->index(row, FirstVisibleColumn(grid));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(index).center());
}

void ChooseItem(QListWidget& list, const QString& text)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == text) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                              list.visualItemRect(list.item(row)).center());
            return;
        }
    }
}

}   // namespace

QJsonObject DescribeTermGrid(const TForm1& form)
{
    const QTableView& grid = *form.DBGrid1;
    const QAbstractItemModel* model = grid.model();
    QJsonArray columns;
    QJsonArray visible;
    QJsonObject widths;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString name = model->headerData(column, Qt::Horizontal).toString();
        columns.append(name);
        if (!grid.isColumnHidden(column)) {
            visible.append(name);
            widths.insert(name, grid.columnWidth(column));
        }
    }
    const bool active = form.ADOQuery1.active();
    return {{"type", "grid"},
            {"modelIsDataSource1", model == form.DataSource1},
            {"columns", columns},
            {"visibleColumns", visible},
            {"widths", widths},
            {"rows", model->rowCount()},
            {"currentRow", grid.currentIndex().isValid() ? grid.currentIndex().row() : -1},
            {"currentInView", CurrentRowInView(grid)},
            {"scrolled", grid.verticalScrollBar()->value() > 0},
            {"scrollValue", grid.verticalScrollBar()->value()},
            {"queryActive", active},
            {"recNo", form.ADOQuery1.recNo()},
            {"recordCount", active ? form.ADOQuery1.recordCount() : -1},
            {"firstNumbers", FirstNumbers(form, 5)}};
}

QJsonObject DescribeCategoryLists(const TForm1& form)
{
    return {{"type", "lists"},
            {"names", Items(*form.ListBox_ClassName)},
            {"paths", Items(*form.ListBox_Class_ID)},
            {"namesVisible", form.ListBox_ClassName->isVisible()},
            {"pathsVisible", form.ListBox_Class_ID->isVisible()},
            {"currentRow", form.ListBox_ClassName->currentRow()}};
}

bool RunTermListAction(TForm1& form, const QString& verb, const QString& name, const QString& value,
                       const std::function<void(QJsonObject)>& report)
{
    if (verb == u"grid") {
        report(DescribeTermGrid(form));
    } else if (verb == u"lists") {
        report(DescribeCategoryLists(form));
    } else if (verb == u"wheel") {
        SendWheel(*form.DBGrid1, name.toInt());
    } else if (verb == u"clickrow") {
        ClickRow(*form.DBGrid1, value.toInt());
    } else if (verb == u"choose") {
        ChooseItem(*form.ListBox_ClassName, value);
    } else if (verb == u"key") {
        auto* control = form.findChild<QWidget*>(name);
        if (!control)
            return false;
        // Shortcuts fire only in the active window, which a slow start may
        // not have made active yet.
        control->window()->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(control->window(), 2000);
        control->setFocus();
        const bool withControl = value.startsWith(QStringLiteral("Ctrl+"));
        QTest::keyClick(control, KeyNamed(withControl ? value.mid(5) : value),
                        withControl ? Qt::ControlModifier : Qt::NoModifier);
    } else {
        return false;
    }
    return true;
}
