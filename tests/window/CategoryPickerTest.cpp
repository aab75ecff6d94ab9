// The category picker: the names and paths of all categories, loaded at
// start-up; Button1 shows the names; a choice by mouse or keyboard hides
// them and lists the terms of the category and of all below it; Esc, a
// click elsewhere or the button again hide them with no choice.
#include "CarriedData.h"
#include "HostRun.h"
#include "SmallDatabase.h"

#include <QJsonArray>
#include <QMessageBox>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString NotFound = QStringLiteral("对不起没有找到相关信息！请重新输入关键词");
const QJsonArray FilterColumnsShown{"标题", "Editdate", "ClassName"};

int TermsUnder(const QString& path)
{
    int count = 0;
    for (const CarriedTerm& term : CarriedTerms())
        count += term.className.contains(path) ? 1 : 0;
    return count;
}

QString FoundPanel(const QString& name, int count)
{
    return QStringLiteral("关于%1的信息,共搜索到%2条").arg(name).arg(count);
}

// The actions up to the next check; what the window shows after them.
struct PickStep {
    QStringList actions;
    const char* panel;   // nullptr: the count panel of the full list
    int rows;
    bool namesVisible;
};

void RunPickSteps(const ProgramFolderUnderTest& folder, const std::vector<PickStep>& steps,
                  const std::function<void(const HostRun&)>& more = {})
{
    QStringList actions;
    for (const PickStep& step : steps)
        actions << step.actions << "lists" << "grid" << "state";
    actions << "close:button";
    const HostRun run = folder.run(actions);
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> lists = run.ofType("lists");
    const QList<QJsonObject> grids = run.ofType("grid");
    const QList<QJsonObject> states = run.ofType("state");
    ASSERT_EQ(grids.size(), qsizetype(steps.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].actions.join(u' ').toStdString());
        EXPECT_EQ(lists[i]["namesVisible"].toBool(), steps[i].namesVisible);
        EXPECT_FALSE(lists[i]["pathsVisible"].toBool());
        EXPECT_EQ(grids[i]["rows"].toInt(), steps[i].rows);
        if (steps[i].panel) {
            EXPECT_EQ(states[i]["panel1"].toString().toStdString(), steps[i].panel);
        }
    }
    if (more)
        more(run);
}

TEST(CategoryPicker, HoldsTheCategoriesOfTheDatabaseInTheirOrder)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"lists", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const auto source = CategorySource();
    ASSERT_EQ(source.size(), 16u);
    QJsonArray names;
    QJsonArray paths;
    for (const auto& [name, path] : source) {
        names.append(name);
        paths.append(path);
    }
    const QJsonObject lists = run.first("lists");
    EXPECT_EQ(lists["names"].toArray(), names);
    EXPECT_EQ(lists["paths"].toArray(), paths);
    EXPECT_FALSE(lists["namesVisible"].toBool());
    EXPECT_FALSE(lists["pathsVisible"].toBool());
}

TEST(CategoryPicker, ChoiceByMouseOrKeyboardListsTheCategoryAndAllBelowIt)
{
    ASSERT_EQ(TermsUnder("0,27,28,"), 74);
    const int all = 2648;
    ASSERT_EQ(CarriedTermCount(), all);
    ASSERT_EQ(TermsUnder("0,27,"), all);
    const std::string allPanel = FoundPanel("中医术语", all).toStdString();
    const std::string yinYangPanel = FoundPanel("阴阳五行", 74).toStdString();
    const std::string organsPanel = FoundPanel("脏腑", TermsUnder("0,27,29,")).toStdString();
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    RunPickSteps(folder,
                 {
                     {{"click:Button1"}, nullptr, all, true},
                     {{"choose:ListBox_ClassName=中医术语"}, allPanel.c_str(), all, false},
                     {{"click:Button1", "choose:ListBox_ClassName=阴阳五行"}, yinYangPanel.c_str(), 74, false},
                     {{"clickat:searchkeyword", "type:searchkeyword=阴阳", "click:Button_Search"},
                      "关于阴阳的信息,共搜索到14条", 14, false},
                     // Shift+Tab from the button reaches the list, where an arrow key chooses.
                     {{"click:Button1", "keys:Shift+Tab", "keys:Down"}, organsPanel.c_str(), TermsUnder("0,27,29,"),
                      false},
                 },
                 [](const HostRun& run) {
                     const QList<QJsonObject> grids = run.ofType("grid");
                     for (qsizetype i = 1; i < grids.size(); ++i)
                         EXPECT_EQ(grids[i]["visibleColumns"].toArray(), FilterColumnsShown);
                     EXPECT_TRUE(run.ofType("message").isEmpty());
                     EXPECT_TRUE(run.ofType("error").isEmpty());
                     // The last choice stays selected: 阴阳五行, then 脏腑 by the arrow key.
                     EXPECT_EQ(run.ofType("lists").last()["currentRow"].toInt(), 2);
                 });
}

// Esc, a click elsewhere (the banner, the page, the term list's title row)
// or a second click on the button hides the list with no choice made.
TEST(CategoryPicker, EscClickElsewhereOrTheButtonAgainHideTheListWithNoChoice)
{
    const int all = 2648;
    const char* const panel = "共2648条信息";
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    RunPickSteps(folder,
                 {
                     {{"clickat:Button1"}, panel, all, true},
                     {{"keys:Escape"}, panel, all, false},
                     {{"clickat:Button1", "clickat:Image1"}, panel, all, false},
                     {{"clickat:Button1", "clickat:WebBrowser1"}, panel, all, false},
                     {{"clickat:Button1", "clickat:DBGrid1=100,8"}, panel, all, false},
                     {{"clickat:Button1", "clickat:Button1"}, panel, all, false},
                     {{"clickat:Button1", "keys:Shift+Tab", "keys:Escape"}, panel, all, false},
                 },
                 [](const HostRun& run) {
                     const QList<QJsonObject> grids = run.ofType("grid");
                     for (const QJsonObject& grid : grids)
                         EXPECT_EQ(grid["recNo"], grids.first()["recNo"]);
                     for (const QJsonObject& loaded : run.ofType("loaded"))
                         EXPECT_FALSE(loaded["url"].toString().contains(QStringLiteral("/Temp/")));
                     EXPECT_TRUE(run.ofType("message").isEmpty());
                     EXPECT_TRUE(run.ofType("error").isEmpty());
                 });
}

// The clinical branches and the history of medicine, each with its terms.
TEST(CategoryPicker, TheSixClinicalAndHistoryCategoriesListTheirTerms)
{
    const std::vector<std::pair<const char*, int>> categories = {
        {"内科", 200}, {"儿科杂病", 90}, {"妇科", 120}, {"外科骨伤科", 140}, {"五官科", 110}, {"医史", 96}};
    std::vector<PickStep> steps;
    std::vector<std::string> panels;
    panels.reserve(categories.size());
    for (const auto& [name, count] : categories)
        panels.push_back(FoundPanel(QString::fromUtf8(name), count).toStdString());
    for (std::size_t i = 0; i < categories.size(); ++i)
        steps.push_back({{"click:Button1", QStringLiteral("choose:ListBox_ClassName=") + QString::fromUtf8(categories[i].first)},
                         panels[i].c_str(), categories[i].second, false});
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    RunPickSteps(folder, steps, [](const HostRun& run) { EXPECT_TRUE(run.ofType("message").isEmpty()); });
}

// Categories the carried data does not have: one without terms, one with an
// empty name, one with an empty path and one whose path the query layer
// refuses as a pattern.
TEST(CategoryPicker, EdgeCategoriesOfASmallDatabase)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const std::vector<SmallTerm> terms = {{"甲", "0,1,3,"}, {"乙", "0,1,3,"}, {"丙", "0,1,"}};
    const std::vector<SmallCategory> categories = {
        {"根", "0,1,"}, {"空类", "0,1,2,"}, {"", "0,1,3,"}, {"无路径", ""}, {"坏路径", "0,[1,"}};
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), BuildSmallDatabase(terms, categories)));
    RunPickSteps(folder,
                 {
                     {{"click:Button1", "choose:ListBox_ClassName=空类"}, "关于空类的信息,共搜索到0条", 3, false},
                     {{"click:Button1", "choose:ListBox_ClassName="}, "关于的信息,共搜索到2条", 2, false},
                     {{"click:Button1", "choose:ListBox_ClassName=无路径"}, "关于的信息,共搜索到2条", 2, false},
                     {{"click:Button1", "choose:ListBox_ClassName=坏路径"}, "关于的信息,共搜索到2条", 0, false},
                     {{"click:Button_Refresh"}, "共3条信息", 3, false},
                 },
                 [](const HostRun& run) {
                     const QList<QJsonObject> messages = run.ofType("message");
                     ASSERT_EQ(messages.size(), 2);
                     EXPECT_EQ(messages[0]["text"].toString(), NotFound);
                     EXPECT_EQ(messages[0]["panel1"].toString(), QStringLiteral("关于空类的信息,共搜索到0条"));
                     EXPECT_EQ(messages[0]["gridRows"].toInt(), 0);
                     EXPECT_EQ(messages[1]["icon"].toInt(), int(QMessageBox::Critical));
                     const QList<QJsonObject> grids = run.ofType("grid");
                     EXPECT_EQ(grids[0]["visibleColumns"].toArray(), FilterColumnsShown);
                     EXPECT_FALSE(grids[3]["queryActive"].toBool());
                     EXPECT_EQ(run.exitCode, 0);
                 });
}

// The keyword occurs in two categories: a search after a filter finds both.
TEST(CategoryPicker, SearchAfterAFilterSearchesAllTerms)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const std::vector<SmallTerm> terms = {{"心病", "0,1,2,"}, {"肝病", "0,1,3,"}, {"心悸", "0,1,2,"}};
    const std::vector<SmallCategory> categories = {{"根", "0,1,"}, {"甲类", "0,1,2,"}, {"乙类", "0,1,3,"}};
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), BuildSmallDatabase(terms, categories)));
    RunPickSteps(folder,
                 {
                     {{"click:Button1", "choose:ListBox_ClassName=乙类"}, "关于乙类的信息,共搜索到1条", 1, false},
                     {{"clickat:searchkeyword", "type:searchkeyword=病", "click:Button_Search"}, "关于病的信息,共搜索到2条", 2, false},
                 },
                 [](const HostRun& run) { EXPECT_TRUE(run.ofType("message").isEmpty()); });
}

}   // namespace
