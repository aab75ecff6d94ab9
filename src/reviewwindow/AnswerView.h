#pragma once
// The back of a card: the term's page as HTML, read only, links off, and
// nothing fetched for it (no image, no style sheet, from a file or the net).

#include <QTextBrowser>

class AnswerView : public QTextBrowser {
public:
    explicit AnswerView(QWidget* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
