#include "SyntheticTerms.h"

#include <QStringList>

#include <random>

namespace {

// Characters common in the dictionary's titles and texts.
const QString& CommonCharacters()
{
    static const QString characters = QStringLiteral(
        "阴阳五行气血津液精神脏腑心肝脾肺肾胆胃肠膀胱三焦经络脉穴经筋皮部奇恒之"
        "腑脑髓骨女子胞风寒暑湿燥火热毒痰饮瘀虚实表里升降出入开阖补泻汗吐下和温"
        "清消证治法方药君臣佐使四气五味归经毒性配伍禁忌剂量煎服丸散膏丹汤酒露锭"
        "针灸推拿刺络拔罐艾绒头面目口舌齿咽喉耳鼻颈项肩背腰腹胸胁四肢手足指爪毛"
        "发疮疡痈疽疔疖瘰疬瘿瘤乳癖岩痔漏疝淋浊遗精阳痿月经带下胎产妊娠小儿惊疳"
        "咳嗽喘哮肺痿痈胸痹心悸不寐健忘癫狂痫胃痛痞满呕吐噎膈呃逆腹泻痢疾便秘黄"
        "疸积聚鼓胀头痛眩晕中风水肿癃闭消渴汗证内伤发热痹证痿证腰痛郁证血证虚劳"
        "地黄白术芍药当归川芎人参黄芪甘草茯苓半夏陈皮柴胡桂枝麻黄附子干姜大枣生"
        "熟炙炒蜜盐醋酒制去根茎叶花果实种仁壳皮藤枝刺菌石矿动物全虫蛇蝎鹿茸龟板"
        "为是在有和与及其而以于所由则即或也乃其能可主治功用性温凉平寒微苦甘辛酸"
        "咸淡涩滑养益安定止通利化散收敛固摄宣降调理疏泄运化统藏纳受盛传导决渎");
    return characters;
}

const QStringList& Syllables()
{
    static const QStringList syllables = QStringLiteral(
        "yīn yáng wǔ xíng qì xuè jīn yè jīng shén zàng fǔ xīn gān pí fèi shèn dǎn wèi cháng páng guāng sān jiāo "
        "luò mài xué jīn pí bù qí héng zhī nǎo suǐ gǔ nǚ zǐ bāo fēng hán shǔ shī zào huǒ rè dú tán yǐn yū xū "
        "shí biǎo lǐ shēng jiàng chū rù kāi hé bǔ xiè hàn tù xià wēn qīng xiāo zhèng zhì fǎ fāng yào jūn chén "
        "zuǒ shǐ wèi guī xìng pèi wǔ jìn jì liàng jiān fú wán sǎn gāo dān tāng jiǔ lù dìng zhēn jiǔ tuī ná cì "
        "bá guàn ài róng tóu miàn mù kǒu shé chǐ yān hóu ěr bí jǐng xiàng jiān bèi yāo fù xiōng xié zhī shǒu "
        "zú zhǐ zhǎo máo fà chuāng yáng yōng jū dīng jiē luǒ lì yǐng liú rǔ yán zhì lòu shàn lìn zhuó yí lüè "
        "dì huáng bái zhú sháo dāng chuān xiōng rén shēn qí cǎo líng bàn chén chái hú guì má zǐ gàn jiāng dà zǎo")
                                                  .split(u' ', Qt::SkipEmptyParts);
    return syllables;
}

// Each character always reads the same: a made-up but fixed reading.
QString SyllableOf(QChar character)
{
    return Syllables()[character.unicode() % Syllables().size()];
}

int TitleLength(std::mt19937& random)
{
    // Near the real spread: two characters most often, then four, then three.
    std::discrete_distribution<int> lengths({0, 0, 43, 18, 25, 10, 1.6, 0.7, 0.4, 0.2, 0.1});
    return lengths(random);
}

QString RandomText(std::mt19937& random, int length)
{
    std::uniform_int_distribution<qsizetype> pick(0, CommonCharacters().size() - 1);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(CommonCharacters()[pick(random)]);
    return text;
}

QString ReadingOf(const QString& title)
{
    QStringList reading;
    for (const QChar character : title)
        reading.append(SyllableOf(character));
    return reading.join(u' ');
}

QString Definition(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(150, 210);
    QString text = RandomText(random, length(random));
    for (qsizetype comma = 12; comma < text.size(); comma += 13)
        text[comma] = u'，';
    text.insert(text.size() / 2, QStringLiteral("。<br>"));
    return text + u'。';
}

}   // namespace

SyntheticTerms MakeSyntheticTerms(int count)
{
    std::mt19937 random(20130120);
    SyntheticTerms terms;
    terms.titles.reserve(count);
    terms.definitions.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int number = 1001 + i;
        const QString title = RandomText(random, TitleLength(random));
        terms.titles.append({number, title, ReadingOf(title)});
        terms.definitions.append({number, Definition(random)});
    }
    return terms;
}
