#pragma once
// The user's settings file, ~/.config/Qorvani/Qorvani.conf: named outright,
// as the program names no organization and QSettings() would file it under
// "Unknown Organization".

#include <QSettings>
#include <QStandardPaths>

inline QSettings UserSettingsFile()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/Qorvani.conf"),
                     QSettings::IniFormat);
}
