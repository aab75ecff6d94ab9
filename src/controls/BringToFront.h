#pragma once
// Makes every tab page that holds a widget the current one, from the
// outermost in, so that the widget shows.

class QWidget;

void BringToFront(QWidget& widget);
