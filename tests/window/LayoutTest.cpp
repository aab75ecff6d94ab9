// The window's design: every control at its place and size, with its text,
// visibility, cursor and tab order; the window's border, size, font and skin.
#include "HostRun.h"

#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

// How a row's text is compared: whole, by its beginning, or not at all, for texts that the table
// leaves open.
enum class Text { Exact, Prefix, Any };
// Marks a label that takes its size from its text. It is negative so that it cannot be mistaken
// for a real width, nor for the 0 in the rows of the tab pages.
constexpr int AutoSize = -1;

// The expected state of one control. The name is the key under which the control is looked up in
// the dump, so it must match the object's name exactly.
struct Row {
    const char* name;
    const char* kind;
    const char* parent;   // nullptr: a tab page, placed by its tab control
    // Relative to the parent, not to the window: Memo2 is 417 high from 0, Memo1 starts at 417 and
    // is 41 high, and together they fill the 458 of their page.
    int x, y, width, height;
    const char* text;
    Text match;
    bool hidden;
    Qt::CursorShape cursor;
};

// Compared as a whole, so line breaks, blank lines and the mix of Chinese and Latin punctuation
// count. The literals join without a separator, and there is no line break at the end.
const char* const ReleaseNotes =
    "1.1更新说明:\n1.去掉了无用的链接\n2.优化了软件运行速度\n\n1.0更新说明:\n"
    "1.优化了搜索编辑框，双击即可输入查询的内容\n2.加快了刷新数据库的速度\n3.加入了常用分类\n"
    "4.完美支持Win7系统\n\n在适当的情况下我们会为本系统开发数据升级程序.";

// Shared by the place test and the font test, so a row added here is checked by both. A tab page
// has no parent and zeros for its place and size, which are not compared.
const Row Design[] = {
    {"Image1", "QLabel", "Form1", 0, 0, 919, 130, "", Text::Any, false, Qt::ArrowCursor},
    {"PageControl1", "QTabWidget", "Form1", 0, 130, 919, 487, "", Text::Any, false, Qt::ArrowCursor},
    {"TabSheet1", "QWidget", nullptr, 0, 0, 0, 0, "信息管理", Text::Exact, false, Qt::ArrowCursor},
    {"GroupBox1", "QGroupBox", "TabSheet1", 0, 0, 911, 458, "", Text::Any, false, Qt::ArrowCursor},
    {"searchkeyword", "SearchEdit", "GroupBox1", 8, 19, 273, 21, "请输入搜索关键词", Text::Exact, false, Qt::IBeamCursor},
    {"Button_Search", "QPushButton", "GroupBox1", 292, 16, 75, 25, "搜索", Text::Exact, false, Qt::ArrowCursor},
    {"Button_Refresh", "QPushButton", "GroupBox1", 372, 16, 75, 25, "刷新", Text::Exact, false, Qt::ArrowCursor},
    {"Button1", "QPushButton", "GroupBox1", 452, 16, 75, 25, "按分类查看", Text::Exact, false, Qt::ArrowCursor},
    {"Button_Get_DBClassName", "QPushButton", "GroupBox1", 776, 16, 75, 25, "获取分类", Text::Exact, true, Qt::ArrowCursor},
    {"DBGrid1", "QTableView", "GroupBox1", 7, 48, 258, 401, "", Text::Any, false, Qt::ArrowCursor},
    {"WebBrowser1", "QWebEngineView", "GroupBox1", 272, 48, 625, 401, "", Text::Any, false, Qt::ArrowCursor},
    {"ListBox_ClassName", "QListWidget", "GroupBox1", 452, 45, 121, 217, "", Text::Any, true, Qt::ArrowCursor},
    {"ListBox_Class_ID", "QListWidget", "GroupBox1", 584, 45, 121, 217, "", Text::Any, true, Qt::ArrowCursor},
    {"TabSheet2", "QWidget", nullptr, 0, 0, 0, 0, "关于我们", Text::Exact, false, Qt::ArrowCursor},
    {"GroupBox2", "QGroupBox", "TabSheet2", 0, 0, 911, 458, "", Text::Any, false, Qt::ArrowCursor},
    {"Label1", "QLabel", "GroupBox2", 40, 56, AutoSize, AutoSize, "软件名称：Qorvani", Text::Exact, false, Qt::ArrowCursor},
    {"Label2", "QLabel", "GroupBox2", 40, 80, AutoSize, AutoSize, "软件版本：", Text::Exact, false, Qt::ArrowCursor},
    {"Edit_SoftVer", "QLineEdit", "GroupBox2", 106, 76, 121, 21, "1.1.20130120", Text::Exact, false, Qt::IBeamCursor},
    {"Label3", "LinkLabel", "GroupBox2", 40, 104, AutoSize, AutoSize, "技术支持：", Text::Prefix, false, Qt::WhatsThisCursor},
    {"Label4", "QLabel", "GroupBox2", 40, 128, AutoSize, AutoSize, "联系方式：", Text::Prefix, false, Qt::ArrowCursor},
    {"Label5", "LinkLabel", "GroupBox2", 40, 152, AutoSize, AutoSize, "官方网站：", Text::Prefix, false, Qt::PointingHandCursor},
    {"TabSheet3", "QWidget", nullptr, 0, 0, 0, 0, "软件更新", Text::Exact, false, Qt::ArrowCursor},
    {"Memo2", "QPlainTextEdit", "TabSheet3", 0, 0, 911, 417, ReleaseNotes, Text::Exact, false, Qt::ArrowCursor},
    {"Memo1", "QPlainTextEdit", "TabSheet3", 0, 417, 911, 41, "", Text::Exact, false, Qt::ArrowCursor},
    {"Label8", "LinkLabel", "Form1", 16, 628, AutoSize, AutoSize, "", Text::Any, false, Qt::WhatsThisCursor},
    {"Label9", "LinkLabel", "Form1", 104, 627, AutoSize, AutoSize, "", Text::Any, false, Qt::PointingHandCursor},
    {"Button_Web", "QPushButton", "Form1", 640, 622, 75, 25, "在线版本", Text::Exact, false, Qt::ArrowCursor},
    {"Button_Updata", "QPushButton", "Form1", 736, 622, 75, 25, "软件升级", Text::Exact, false, Qt::ArrowCursor},
    {"Button_Close", "QPushButton", "Form1", 832, 622, 75, 25, "退出", Text::Exact, false, Qt::ArrowCursor},
    {"StatusBar1", "QStatusBar", "Form1", 0, 654, 919, 23, "", Text::Any, false, Qt::ArrowCursor},
};

// Depth first through the containers, each in the tab order of the design.
const QStringList TabChain = {
    "PageControl1", "DBGrid1", "Button_Refresh", "Button_Search", "searchkeyword", "WebBrowser1",
    "Button_Get_DBClassName", "ListBox_ClassName", "ListBox_Class_ID", "Button1", "Edit_SoftVer",
    "Memo1", "Memo2", "Button_Close", "Button_Updata", "Button_Web"};

// Runs the host once for the whole suite and lets the tests read the same dump. They must not
// change it, as their order would then matter.
class WindowDesign : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ProgramFolderUnderTest folder;
        ASSERT_TRUE(folder.ready());
        // The dump comes before the close, while the window and its controls still stand. The
        // result is kept on the heap because the folder ends with this function and the tests run
        // later.
        run_ = new HostRun(folder.run({"dump", "close:button"}));
        dump_ = new QJsonObject(run_->first("dump"));
    }
    // Deleting a null pointer does nothing, so this also holds when the set-up stopped before the
    // run.
    static void TearDownTestSuite()
    {
        delete dump_;
        delete run_;
    }
    // Stops a test at once when there is no dump. Missing values read as 0, false or an empty
    // text, so some expectations, such as those for an absent button, would otherwise pass with
    // nothing to look at.
    void SetUp() override { ASSERT_FALSE(dump_->isEmpty()) << run_->describe().toStdString(); }

    // An unknown name gives an empty object rather than an error, so a caller that expects false
    // or 0 from it should first know that the control is there.
    static QJsonObject control(const char* name)
    {
        return dump_->value("controls").toObject().value(QString::fromLatin1(name)).toObject();
    }
    static QJsonObject window() { return dump_->value("window").toObject(); }

    static inline HostRun* run_ = nullptr;
    static inline QJsonObject* dump_ = nullptr;
};

// Goes through the table row by row. A control missing from the dump ends the test there, while a
// wrong value is recorded and the remaining rows are still checked.
TEST_F(WindowDesign, EveryControlHasItsPlaceSizeTextAndCursor)
{
    for (const Row& row : Design) {
        SCOPED_TRACE(row.name);
        const QJsonObject entry = control(row.name);
        ASSERT_FALSE(entry.isEmpty());
        EXPECT_EQ(entry["class"].toString().toStdString(), row.kind);
        // Whether a tab page is hidden depends on the tab in front, so it is not compared with the
        // table.
        if (row.parent) {
            EXPECT_EQ(entry["hidden"].toBool(), row.hidden);
        }
        EXPECT_EQ(entry["cursor"].toInt(), int(row.cursor));
        const QString text = entry["text"].toString();
        if (row.match == Text::Exact) {
            EXPECT_EQ(text.toStdString(), row.text);
        }
        if (row.match == Text::Prefix) {
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(row.text))) << text.toStdString();
        }
        if (!row.parent) {   // a tab page, placed by its tab control; only the shown one is laid out
            if (!entry["hidden"].toBool()) {
                // The same 911 by 458 as the group boxes that fill the first two pages.
                EXPECT_EQ(entry["width"].toInt(), 911);
                EXPECT_EQ(entry["height"].toInt(), 458);
            }
            continue;
        }
        EXPECT_EQ(entry["parent"].toString().toStdString(), row.parent);
        EXPECT_EQ(entry["x"].toInt(), row.x);
        EXPECT_EQ(entry["y"].toInt(), row.y);
        // The width of a text depends on the font that the machine provides, so it is compared
        // with the label's own size hint instead of a number. The text must not be empty, or a
        // label that lost it would pass.
        if (row.width == AutoSize) {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(entry["width"].toInt(), entry["sizeHintWidth"].toInt());
        } else {
            EXPECT_EQ(entry["width"].toInt(), row.width);
            EXPECT_EQ(entry["height"].toInt(), row.height);
        }
    }
}

// Reduces the dumped chain to the names in TabChain and keeps the first occurrence of each. A
// chain of PageControl1, StatusBar1, DBGrid1, PageControl1 becomes PageControl1, DBGrid1. A
// control that is missing from the chain shortens the result and fails the comparison too.
TEST_F(WindowDesign, TabOrderFollowsTheDesign)
{
    QStringList chain;
    for (const QJsonValue& name : dump_->value("tabChain").toArray())
        if (TabChain.contains(name.toString()) && !chain.contains(name.toString()))
            chain << name.toString();
    // Joined into one text, so that a failure prints both orders in full.
    EXPECT_EQ(chain.join(' ').toStdString(), TabChain.join(' ').toStdString());
}

TEST_F(WindowDesign, WindowIsFixedCentredWithCloseBoxOnly)
{
    const QJsonObject settings = window();
    EXPECT_EQ(settings["width"].toInt(), 919);
    // The status bar ends here: it starts at 654 and is 23 high, which makes 677.
    EXPECT_EQ(settings["height"].toInt(), 677);
    EXPECT_TRUE(settings["fixedSize"].toBool());
    EXPECT_FALSE(settings["minimizeButton"].toBool());
    EXPECT_FALSE(settings["maximizeButton"].toBool());
    EXPECT_TRUE(settings["closeButton"].toBool());
    EXPECT_TRUE(settings["systemMenu"].toBool());
    // Within the width of a window frame, which is not known before the window shows.
    EXPECT_NEAR(settings["centreX"].toInt(), settings["screenCentreX"].toInt(), 4);
    EXPECT_NEAR(settings["centreY"].toInt(), settings["screenCentreY"].toInt(), 4);
    EXPECT_EQ(settings["background"].toString().toStdString(), "#f0f0f0");
    // The first page is in front, so it is the one whose size the place test checks.
    EXPECT_EQ(settings["currentTab"].toInt(), 0);
    // Milliseconds. Just the interval is checked; whether the timer runs is a matter for the
    // start-up tests.
    EXPECT_EQ(settings["timerInterval"].toInt(), 2000);
}

// The family compared is the name the control carries, which need not be installed. What the
// machine offers in its place must be able to show Chinese, and its name is printed when it
// cannot.
TEST_F(WindowDesign, ControlsUseSongTypefaceAt13PixelsWithAChineseFallback)
{
    for (const Row& row : Design) {
        SCOPED_TRACE(row.name);
        const QJsonObject entry = control(row.name);
        EXPECT_EQ(entry["fontFamily"].toString().toStdString(), "宋体");
        EXPECT_EQ(entry["fontPixelSize"].toInt(), 13);
        EXPECT_TRUE(entry["showsChinese"].toBool()) << entry["resolvedFamily"].toString().toStdString();
    }
}

TEST_F(WindowDesign, ColoursFramesAndScrollBarsOfTheDesign)
{
    EXPECT_EQ(control("Label8")["windowText"].toString().toStdString(), "#008000");
    EXPECT_EQ(control("Label9")["windowText"].toString().toStdString(), "#800080");
    EXPECT_EQ(control("Label1")["windowText"].toString().toStdString(), "#000000");
    EXPECT_EQ(control("Memo1")["base"].toString().toStdString(), "#e3e3e3");
    EXPECT_FALSE(control("Edit_SoftVer")["frame"].toBool());
    for (const char* memo : {"Memo1", "Memo2"}) {
        SCOPED_TRACE(memo);
        EXPECT_EQ(control(memo)["frameShape"].toInt(), int(QFrame::NoFrame));
        EXPECT_EQ(control(memo)["verticalScrollBar"].toInt(), int(Qt::ScrollBarAlwaysOn));
        EXPECT_FALSE(control(memo)["readOnly"].toBool());
    }
    // 0 is QAbstractItemView::NoEditTriggers: no key or click opens a cell of the grid for
    // editing.
    EXPECT_EQ(control("DBGrid1")["editTriggers"].toInt(), 0);
    // Holds for a window just started; the first change in the search box makes this button the
    // default.
    EXPECT_FALSE(control("Button_Search")["isDefault"].toBool());
}

// The panels are not in the Design table, so their class and parent are checked here. The first
// two have fixed widths, and the third takes what is left.
TEST_F(WindowDesign, StatusBarHasThreePanelsReachingTheRightEnd)
{
    const QJsonObject first = control("StatusPanel1");
    const QJsonObject second = control("StatusPanel2");
    const QJsonObject third = control("StatusPanel3");
    for (const QJsonObject& panel : {first, second, third}) {
        EXPECT_EQ(panel["class"].toString().toStdString(), "QLabel");
        EXPECT_EQ(panel["parent"].toString().toStdString(), "StatusBar1");
    }
    EXPECT_EQ(first["width"].toInt(), 400);
    EXPECT_EQ(second["width"].toInt(), 260);
    EXPECT_LT(first["x"].toInt(), second["x"].toInt());
    EXPECT_LT(second["x"].toInt(), third["x"].toInt());
    // The first two panels take 660 of the 919, which leaves 259; the lower bound of 200 gives
    // room for spacing and borders.
    EXPECT_GE(third["width"].toInt(), 200);
    // The right end may fall short of the window's edge by up to 4 pixels.
    EXPECT_GE(third["x"].toInt() + third["width"].toInt(), 919 - 4);
    EXPECT_FALSE(third["text"].toString().isEmpty());
    // The full list of start-up writes the version line into the second panel.
    EXPECT_TRUE(dump_->value("state").toObject()["panel2"].toString().startsWith(
        QStringLiteral("当前软件版本:1.1.20130120 数据库版本:")));
}

// The labels size themselves to their texts, so a longer text or a wider font can run into the
// neighbour. Label8 starts at 16 and Label9 at 104, which leaves Label8 at most 88 pixels; Label9
// has 536 before Button_Web at 640.
TEST_F(WindowDesign, TextsOfTheMakerFitTheirPlaces)
{
    EXPECT_LE(control("Label8")["x"].toInt() + control("Label8")["width"].toInt(), control("Label9")["x"].toInt());
    EXPECT_LE(control("Label9")["x"].toInt() + control("Label9")["width"].toInt(), control("Button_Web")["x"].toInt());
    // The panel does not grow with its text, so a size hint above its width would mean that the
    // text is cut off.
    EXPECT_LE(control("StatusPanel3")["sizeHintWidth"].toInt(), control("StatusPanel3")["width"].toInt());
    // The table checks just the beginning of this label; the sign shows that a mail address
    // follows it.
    EXPECT_TRUE(control("Label4")["text"].toString().contains(u'@'));
}

TEST_F(WindowDesign, OneStyleSheetPaintsEveryKindOfControl)
{
    const QString skin = window()["styleSheet"].toString();
    // Two empty sheets would be equal as well; the selectors looked for below rule that out.
    EXPECT_EQ(skin, window()["skinStyleSheet"].toString());
    for (const char* selector : {"QTabWidget::pane", "QTabBar::tab", "QPushButton", "QLineEdit", "QPlainTextEdit",
                                 "QGroupBox", "QStatusBar", "QScrollBar:vertical", "QScrollBar:horizontal",
                                 "QHeaderView::section", "QListWidget", "QTableView"}) {
        SCOPED_TRACE(selector);
        // A plain search in the text: it shows that the selector occurs, not what its rule sets. A
        // longer selector that contains the name would satisfy it too.
        EXPECT_TRUE(skin.contains(QString::fromLatin1(selector)));
    }
}

}   // namespace
