#pragma once
// What the form host reports about the window and its message boxes.

#include <QJsonObject>

class QMessageBox;
class TForm1;

QJsonObject DescribeMessageBox(const QMessageBox& box);
// Caption, status panels, timer and default button: what changes at run time.
QJsonObject FormState(const TForm1& form);
// Every named control with its place, size, text and settings, the window's
// own settings, and the tab chain.
QJsonObject DumpForm(const TForm1& form);
