// The query as the window uses it: statement, parameter, open and close,
// moving through a static snapshot, fields by position and by name.

#include "DataTestSupport.h"

namespace {

// 512 rows; CD_AGENTE from 4813 down, two of them null.
class AdoQueryOnRealFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = sharedFixture("jackcess_compIndexTestV2000.mdb");
        if (path.isEmpty())
            GTEST_SKIP() << "shared fixtures are absent";
        db = std::make_unique<QueryOn>(path);
        db->run("Select CD_AGENTE, RS_AGENTE from Table1 order by CD_AGENTE desc");
        values = db->column(0);
    }
    void expectAt(int record)
    {
        EXPECT_EQ(db->query.recNo(), record);
        EXPECT_EQ(db->query.fieldText(0), values.value(record));
    }
    QString path;
    QStringList values;
    std::unique_ptr<QueryOn> db;
};

} // namespace

TEST_F(AdoQueryOnRealFile, OpensOnTheFirstRecord)
{
    AdoQuery& q = db->query;
    EXPECT_TRUE(q.active());
    EXPECT_TRUE(db->connection.connected());
    EXPECT_EQ(q.recordCount(), 512);
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.fieldCount(), 2);
    EXPECT_EQ(q.fieldName(0), "CD_AGENTE");
    EXPECT_EQ(q.fieldText(0), "4813");
    EXPECT_EQ(q.fieldByName("cd_agente"), "4813");
    EXPECT_EQ(q.fieldByName("RS_AGENTE"), "abc");
}

TEST_F(AdoQueryOnRealFile, MovesAndStopsAtBothEnds)
{
    AdoQuery& q = db->query;
    q.moveBy(-1);   // at the first record: stays
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_TRUE(q.bof());
    q.next();
    expectAt(1);
    EXPECT_EQ(q.fieldText(0), "4812");
    EXPECT_FALSE(q.bof());
    q.moveBy(10);
    expectAt(11);
    q.moveBy(-3);
    expectAt(8);
    q.moveBy(1000);   // past the end: stops at the last record, at end of data
    expectAt(511);
    EXPECT_TRUE(q.eof());
    q.next();
    EXPECT_EQ(q.recNo(), 511);
    EXPECT_TRUE(q.eof());
    q.moveBy(-1);
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recNo(), 510);
    q.moveBy(-1000);
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_TRUE(q.bof());
    q.moveBy(511);
    EXPECT_EQ(q.recNo(), 511);
    EXPECT_FALSE(q.eof());   // reaching the last record is not passing it
    q.first();
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_FALSE(q.eof());
}

TEST_F(AdoQueryOnRealFile, ReadsEveryRecordByNext)
{
    AdoQuery& q = db->query;
    int seen = 0;
    for (q.first(); !q.eof(); q.next())
        ++seen;
    EXPECT_EQ(seen, 512);
}

TEST_F(AdoQueryOnRealFile, AnEmptyResultIsAtEndOfData)
{
    AdoQuery& q = db->run("Select * from Table1 where RS_AGENTE like ?", "%zzz%");
    EXPECT_TRUE(q.active());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), -1);
    EXPECT_EQ(q.fieldText(1), "");
    q.next();
    q.moveBy(-5);
    q.first();
    EXPECT_EQ(q.recNo(), -1);
    EXPECT_TRUE(q.eof());
}

TEST_F(AdoQueryOnRealFile, ClosingAndReplacingTheStatement)
{
    AdoQuery& q = db->query;
    q.setSql("Select * from Table1");
    EXPECT_FALSE(q.active());
    EXPECT_EQ(q.fieldCount(), 0);
    EXPECT_THROW(q.recordCount(), DatabaseError);
    EXPECT_THROW(q.fieldText(0), DatabaseError);
    EXPECT_THROW(q.next(), DatabaseError);
    q.open();
    EXPECT_EQ(q.fieldCount(), 3);
    q.open();   // an open query stays as it is
    EXPECT_EQ(q.recordCount(), 512);
    db->connection.close();   // closing the connection closes its queries
    EXPECT_FALSE(q.active());
    EXPECT_FALSE(db->connection.connected());
    q.open();   // and opening a query opens it again
    EXPECT_TRUE(db->connection.connected());
}

TEST_F(AdoQueryOnRealFile, RefusesBadPositionsNamesAndParameters)
{
    AdoQuery& q = db->query;
    EXPECT_THROW(q.fieldText(2), DatabaseError);
    EXPECT_THROW(q.fieldText(-1), DatabaseError);
    EXPECT_THROW(q.fieldByName("DC_AGENTE"), DatabaseError);
    EXPECT_THROW(q.text(512, 0), DatabaseError);
    EXPECT_EQ(q.text(509, 0), "19");
    EXPECT_EQ(q.text(511, 0), "");   // nulls come last in a descending order

    q.setSql("Select * from Table1 where RS_AGENTE like ?");
    EXPECT_THROW(q.setParameter(1, "x"), DatabaseError);
    EXPECT_THROW(q.setParameter(-1, "x"), DatabaseError);
    EXPECT_THROW(q.open(), DatabaseError);   // no value for the "?"
    EXPECT_FALSE(q.active());
    q.setParameter(0, "%b%");
    q.open();
    EXPECT_EQ(q.recordCount(), 512);
    q.setSql("Select * from Table1 where RS_AGENTE like ?");   // a new statement drops the values
    EXPECT_THROW(q.open(), DatabaseError);

    for (const char* sql : {"Select * from Nothing", "Select Nothing from Table1", "Select * from Table1 order by Nothing",
                            "Select * from Table1 where Nothing like ?"}) {
        q.setSql(sql);
        if (q.sql().contains('?'))
            q.setParameter(0, "%");
        EXPECT_THROW(q.open(), DatabaseError) << sql;
        EXPECT_FALSE(q.active());
    }
    q.setSql("Select * from Table1 where RS_AGENTE like ?");
    q.setParameter(0, "[b");
    EXPECT_THROW(q.open(), DatabaseError);
}

TEST(AdoConnection, ChecksTheConnectionStringWhenItOpens)
{
    AdoConnection connection;
    connection.setConnectionString("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/nowhere/data.mdb");
    EXPECT_FALSE(connection.connected());
    EXPECT_THROW(connection.open(), DatabaseError);
    AdoQuery query(connection);
    query.setSql("Select * from Article");
    EXPECT_THROW(query.open(), DatabaseError);
    EXPECT_FALSE(query.active());
    connection.close();
    connection.close();
}
