#pragma once
// What the database image made from a source must show: the rows of Article
// and Class as text, 内容 as the plain term text, in the order mdbgen writes
// them (by 编号 and by Classid).

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

struct ExpectedTable {
    QStringList columns;
    std::vector<QStringList> rows;   // a null shows as empty text
};

struct ExpectedImage {
    ExpectedTable article;
    ExpectedTable classes;
};

// Throws std::runtime_error when the source has faults.
ExpectedImage ExpectImage(const QString& dataDir);

// The plain text of a 内容 value: DecryptHexString under the key, read as GBK.
QString DecipherContent(const QString& hex, const std::string& key);

inline constexpr char kTestKey[] = "5207319";

// Runs mdbgen on dataDir; fails the calling test when it does not succeed.
void BuildImage(const QString& dataDir, const QString& image, const char* key = kTestKey);

// A source with terms around the long-value boundaries: one-block texts,
// texts whose hex stays compressed, and texts of tens of thousands of
// characters stored as chains; titles with punctuation and ASCII.
void WriteEdgeCaseTerms(class SourceFolder& source);
