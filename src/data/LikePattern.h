#pragma once
// LIKE as Jet matches it through ADO (ANSI-92 wildcards), without regard to
// letter case:
//   %        any run of characters, the empty run included
//   _        any one character
//   [list]   one character of the list; a list holds characters and ranges
//            such as a-z; [!list] one character not in it; a - first or last
//            in a list is itself, as is any [ inside a list, so [%], [_] and
//            [[] match those characters literally
//   []       the empty string (takes no character)
//   [!]      any one character (one not in the empty list)
// Every other character, * ? and # included, stands for itself; a ] outside
// a list too. A [ without its closing ], or a range that runs backwards such
// as [z-a], is an invalid pattern, as Jet says.

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class LikePattern {
public:
    explicit LikePattern(const QString& pattern);   // throws DatabaseError for an invalid pattern
    bool matches(QStringView text) const;

private:
    struct Range {
        char16_t first;
        char16_t last;
    };
    struct Element {
        enum Kind { AnyRun, AnyOne, Literal, List } kind;
        char16_t character = 0;   // Literal, folded
        bool negated = false;     // List
        std::vector<Range> ranges;
    };
    static bool listHas(const Element& element, char16_t c);
    bool elementMatches(const Element& element, char16_t c) const;
    void compileList(const QString& pattern, qsizetype& at);
    void findCaselessInfix();

    std::vector<Element> elements_;
    std::optional<QString> caselessInfix_;
};
