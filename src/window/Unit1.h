#pragma once
// The main window: its controls under their design names, the handlers bound
// to them, and the data-access components of the window's design.

#include "AdoQuery.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCloseEvent;
class QEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;
class QWebEngineView;
class LinkLabel;
class SearchEdit;
class TSkinData;
class QueryTableModel;
class TermLookup;
class TermReading;
class FindIndex;
class QuickFind;
class Dismissal;
class Shelf;
class ReviewOpener;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its design, then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, in the order of the window's design.
    QLabel* Image1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    SearchEdit* searchkeyword = nullptr;
    QPushButton* Button_Search = nullptr;
    QPushButton* Button_Refresh = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button_Get_DBClassName = nullptr;
    QTableView* DBGrid1 = nullptr;
    QWebEngineView* WebBrowser1 = nullptr;
    QListWidget* ListBox_ClassName = nullptr;
    QListWidget* ListBox_Class_ID = nullptr;
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit_SoftVer = nullptr;
    LinkLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    LinkLabel* Label5 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    LinkLabel* Label8 = nullptr;
    LinkLabel* Label9 = nullptr;
    QPushButton* Button_Web = nullptr;
    QPushButton* Button_Updata = nullptr;
    QPushButton* Button_Close = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel1 = nullptr;   // panels of StatusBar1, from the left
    QLabel* StatusPanel2 = nullptr;
    QLabel* StatusPanel3 = nullptr;

    // Non-visual components.
    AdoConnection ADOConnection1;
    AdoQuery ADOQuery1{ADOConnection1};
    AdoQuery ADOQuery_GetClassName{ADOConnection1};
    QTimer* Timer_YanShiGuanBi = nullptr;
    TSkinData* SkinData1 = nullptr;
    QueryTableModel* DataSource1 = nullptr;   // ADOQuery1 as DBGrid1 shows it

    // Handlers: window lifecycle.
    void FormCreate();
    void FormClose();
    void Button_CloseClick();
    void Timer_YanShiGuanBiTimer();
    // Handlers: links and the search box.
    void Label8Click();
    void Label9Click();
    void Label3Click();
    void Label5Click();
    void Button_WebClick();
    void Button_UpdataClick();
    void searchkeywordClick();
    void searchkeywordDblClick();
    void searchkeywordChange();
    // Handlers: term list, categories and term view.
    void Button_SearchClick();
    void Button_RefreshClick();
    void Button_Get_DBClassNameClick();
    void Button1Click();
    void ListBox_ClassNameClick();
    void DBGrid1CellClick();
    // The grid's wheel hook, installed by the last start-up step: true for an
    // event it has consumed.
    bool GridWndProc(QObject* watched, QEvent* event);

    // Beyond the design: a term shown as a click on its row would show it,
    // whatever the list holds; false when there is no such term or its page
    // could not be written.
    bool ShowTermByNumber(int number);
    TermLookup& Terms() { return *termLookup_; }
    // The quick find box (Ctrl+K).
    void OpenQuickFind();
    // The review window (Ctrl+R), or the open one brought to the front.
    void OpenReview();

signals:
    // A term's page was written and the browser asked to show it.
    void TermShown(int number);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Design (Unit1Design.cpp and friends).
    void CreateControls();
    void CreateBrowserPage();
    void CreateAboutPage();
    void CreateReleaseNotesPage();
    void CreateFooter();
    void CreateStatusBar();
    void CreateComponents();
    void SetTabOrder();
    void SizeLabelsToText();
    void BindHandlers();
    void PlaceOnScreen();

    // Start-up steps (Unit1StartUp.cpp).
    void ComposeCaption();
    void ShowStartPage();
    void OpenDatabase();
    void HookGridWheel();
    void StartRecovery();

    void OpenLink(const char* site, const QString& pathAndQuery);

    // Links, back and forward, zoom, find and copy in the term view (Unit1Reading.cpp).
    void PrepareReading();

    // Esc and a click elsewhere hide the category list (Unit1Categories.cpp).
    void PrepareCategoryList();

    // Quick find (Unit1QuickFind.cpp).
    void CreateQuickFind();
    void StartFindIndex();
    // Brings 信息管理 to the front: the place of the term list, where boxes open.
    QRect TermListArea();

    // Favourites, history and notes (Unit1Shelf.cpp).
    void CreateShelf();

    // Review (Unit1Review.cpp).
    void CreateReview();

    // The term list (Unit1TermList.cpp, Unit1TermGrid.cpp).
    void LinkTermGrid();
    void OpenTermList(const QString& sql, const QString& likePattern = QString());
    void ShowWholeTableWhenNothingFound();
    void ApplyColumnLayout();
    void ShowCurrentRecord();

    // How the grid handled its events before the wheel hook; empty until
    // the hook is installed.
    std::function<bool(QObject*, QEvent*)> OldGridWnd;
    // Context of the grid's links to ADOQuery1 and parent of the wheel hook;
    // it goes before the members that they use.
    std::unique_ptr<QObject> termGridLinks_;
    std::unique_ptr<TermLookup> termLookup_;
    std::unique_ptr<TermReading> reading_;
    FindIndex* findIndex_ = nullptr;
    QuickFind* quickFind_ = nullptr;
    Dismissal* categoryDismissal_ = nullptr;
    Shelf* shelf_ = nullptr;
    ReviewOpener* reviewOpener_ = nullptr;

    bool closed_ = false;
};

// The one main window; set before FormCreate runs.
extern TForm1* Form1;
