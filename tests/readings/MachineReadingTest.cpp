// Readings made by machine fit their titles, whatever they hold.
#include "MachineReading.h"
#include "ReadingCheck.h"

#include <gtest/gtest.h>

TEST(MachineReading, OneSyllablePerHanCharacter)
{
    for (const char* title : {"阴阳", "肺为气之主，肾为气之根", "r阴a阳", "", "ABC"}) {
        const QString reading = MachineReading(QString::fromUtf8(title));
        EXPECT_TRUE(ReadingFitsTitle(QString::fromUtf8(title), reading)) << title << " " << reading.toStdString();
    }
    EXPECT_EQ(MachineReading(QStringLiteral("阴阳")), QStringLiteral("yīn yáng"));
}
