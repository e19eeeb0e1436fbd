/*
 * Splits calendar dates into day, month and year strings and joins those strings with dots into a
 * key. Each data row is one date, and the key is built from the parts the first call returned, so
 * a wrong part shows in both checks.
 */
#include "data/datekey.h"

#include <QTest>

class TestDateKey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void key_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("jahr");
        // clang-format off
        QTest::newRow("day and month below 10") << QDate(2025, 3, 5) << "05.03.2025" << "05" << "03" << "2025";
        // Ten is the smallest number that needs no leading zero: 10 stays "10", while 5 in the row
        // above becomes "05".
        QTest::newRow("day and month of 10") << QDate(2025, 10, 10) << "10.10.2025" << "10" << "10" << "2025";
        QTest::newRow("new year's eve") << QDate(2025, 12, 31) << "31.12.2025" << "31" << "12" << "2025";
        QTest::newRow("new year") << QDate(2026, 1, 1) << "01.01.2026" << "01" << "01" << "2026";
        QTest::newRow("leap day") << QDate(2028, 2, 29) << "29.02.2028" << "29" << "02" << "2028";
        // clang-format on
    }
    void key()
    {
        QFETCH(QDate, date);
        QFETCH(QString, key);
        const dz::DayParts parts = dz::dayPartsOf(date);
        QTEST(parts.tag, "tag");
        QTEST(parts.monat, "monat");
        QTEST(parts.jahr, "jahr");
        QCOMPARE(dz::dateKey(parts), key);
    }

    // The steps build keys from whatever parts they hold, empty ones included.
    void keyOfEmptyParts()
    {
        // The two dots are written even between empty parts, so no parts at all give ".." and not
        // an empty string.
        QCOMPARE(dz::dateKey({}), QStringLiteral(".."));
        QCOMPARE(dz::dateKey({QStringLiteral("01"), {}, {}}), QStringLiteral("01.."));
    }
};

QTEST_GUILESS_MAIN(TestDateKey)
#include "test_datekey.moc"
