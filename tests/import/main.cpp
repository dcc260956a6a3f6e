#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests start the importer as a process and read tables through Qt Sql, both of which want
// an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
