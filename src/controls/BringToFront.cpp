#include "BringToFront.h"

#include <QTabWidget>

void BringToFront(QWidget& widget)
{
    for (QWidget* page = &widget; page->parentWidget(); page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}
