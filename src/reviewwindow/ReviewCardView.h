#pragma once
// The card (ReviewCard): the title and its reading; the answer once asked
// for (显示答案, Space or Enter), with the four grade buttons Grade1 to
// Grade4, each naming the interval it would give; or, with no card to show,
// a note saying when the next one is due.

#include "CardSchedule.h"

#include <QString>
#include <QWidget>

#include <array>

class AnswerView;
class QLabel;
class QPushButton;
class QSpacerItem;
class QStackedLayout;

class ReviewCardView : public QWidget {
    Q_OBJECT
public:
    explicit ReviewCardView(QWidget* parent = nullptr);

    void showCard(const QString& title, const QString& reading);
    void showAnswer(const QString& html, const std::array<QString, GradeCount>& gradeTexts);
    void showEmpty(const QString& note);

    bool cardShown() const { return cardShown_; }
    bool answerShown() const { return answerShown_; }

signals:
    void answerAsked();
    void graded(Grade grade);

private:
    QWidget* createCardFace();
    QWidget* createButtons();

    QStackedLayout* faces_ = nullptr;
    QWidget* cardFace_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* reading_ = nullptr;
    AnswerView* answer_ = nullptr;
    QSpacerItem* belowAnswer_ = nullptr;   // takes the answer's room while it is hidden
    QLabel* empty_ = nullptr;
    QStackedLayout* actions_ = nullptr;
    QPushButton* showAnswerButton_ = nullptr;
    QWidget* gradeRow_ = nullptr;
    QWidget* noActions_ = nullptr;
    std::array<QPushButton*, GradeCount> gradeButtons_{};
    bool cardShown_ = false;
    bool answerShown_ = false;
};
