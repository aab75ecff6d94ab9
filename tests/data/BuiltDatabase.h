#pragma once
// Small databases of the program's design (tables Article and Class), made
// by the project's Jet writer for tests and seeds.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct ArticleRow {
    int number = 0;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<double> editDate;   // Jet day number
    std::optional<QString> className;
};

struct ClassRow {
    int classId = 0;
    std::optional<QString> name;
    int parentId = 0;
    std::optional<QString> path;
};

QByteArray buildDatabase(const std::vector<ArticleRow>& articles, const std::vector<ClassRow>& classes);
