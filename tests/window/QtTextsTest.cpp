// The toolkit's own texts speak Chinese as the window does: the button of a
// message box, and the context menu of an edit box opened by a right click.
#include "HostRun.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(QtTexts, MessageBoxButtonAndEditMenuAreChinese)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    // The prompt text is searched and found nowhere: a message box.
    const HostRun run = folder.run({"click:Button_Search", "contextmenu:searchkeyword", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    EXPECT_EQ(run.first("message")["buttonTexts"].toArray(), QJsonArray{QStringLiteral("确定")});
    // Each without its access key, such as (U).
    QStringList entries;
    for (const QJsonValue entry : run.first("contextmenu")["entries"].toArray())
        entries << entry.toString().remove(QRegularExpression(QStringLiteral("\\([A-Z]\\)$")));
    EXPECT_EQ(entries, (QStringList{"撤销", "重做", "剪切", "复制", "粘贴", "删除", "全选"}));
}

}   // namespace
