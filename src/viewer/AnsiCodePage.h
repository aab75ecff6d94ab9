#pragma once
// Code page 936 (GBK), the ANSI code page the program's texts are made for.

#include <QByteArray>
#include <QString>

// A character GBK cannot hold becomes "?".
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
