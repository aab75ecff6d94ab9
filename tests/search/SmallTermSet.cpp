#include "SmallTermSet.h"

QList<TitleEntry> SmallTitles()
{
    return {
        {1001, QStringLiteral("阴阳"), QStringLiteral("yīn yáng")},
        {1002, QStringLiteral("阴阳学说"), QStringLiteral("yīn yáng xué shuō")},
        {1003, QStringLiteral("阴阳五行"), QStringLiteral("yīn yáng wǔ xíng")},
        {1004, QStringLiteral("调和阴阳"), QStringLiteral("tiáo hé yīn yáng")},
        {1005, QStringLiteral("元阳"), QStringLiteral("yuán yáng")},
        {1006, QStringLiteral("阴虚"), QStringLiteral("yīn xū")},
        {1007, QStringLiteral("地黄"), QStringLiteral("dì huáng")},
        {1008, QStringLiteral("熟地黄"), QStringLiteral("shú dì huáng")},
        {1009, QStringLiteral("白术"), QStringLiteral("bái zhú")},
        {1010, QStringLiteral("白芍"), QStringLiteral("bái sháo")},
        {1011, QStringLiteral("鹿茸"), QStringLiteral("lù róng")},
        {1012, QStringLiteral("略"), QStringLiteral("lüè")},
        {1013, QStringLiteral("脏腑"), QStringLiteral("zàng fǔ")},
        {1014, QStringLiteral("肺为气之主，肾为气之根"), QStringLiteral("fèi wéi qì zhī zhǔ shèn wéi qì zhī gēn")},
        {1015, QStringLiteral("气"), QStringLiteral("qì")},
        {1016, QStringLiteral("癥瘕"), QStringLiteral("zhēng jiǎ")},   // 癥 is kept apart from 症 here
    };
}

QList<DefinitionEntry> SmallDefinitions()
{
    return {
        {1001, QStringLiteral("阴阳是中国古代哲学的一对范畴，是对自然界相互关联的某些事物或现象对立双方属性的概括。"
                              "<br>一般而言，凡运动的、外向的、上升的属阳；相对静止的、内守的、下降的属阴。")},
        {1007, QStringLiteral("地黄为玄参科植物地黄的块根。<br>鲜地黄清热生津，凉血止血；生地黄清热凉血，养阴生津。")},
        {1009, QStringLiteral("白术为菊科植物白术的根茎。味苦、甘，性温。<br>功能健脾益气，燥湿利水，止汗，安胎。")},
        {1010, QStringLiteral("白芍为毛茛科植物芍药的根（Paeoniae Radix Alba）。能养血敛阴，柔肝止痛。")},
        {1013, QStringLiteral("脏腑是人体内脏的总称，包括五脏、六腑和奇恒之腑。五脏藏精气而不泻，六腑传化物而不藏。")},
        {1014, QStringLiteral("肺主呼吸之气，肾主纳气。呼吸虽由肺所主，但必须依赖肾的纳气作用。")},
        {1015, QStringLiteral("气是构成人体和维持人体生命活动的最基本物质，有推动、温煦、防御、固摄和气化等作用。气有阴阳之分。")},
        {1016, QStringLiteral("癥瘕是腹内结块的总称。坚硬不移、痛有定处者为癥，聚散无常、痛无定处者为瘕。历代医家著作多有论述。")},
    };
}
