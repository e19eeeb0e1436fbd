// The preferences line "Size=" + text size: what a first line gives, and writing it.
#include "data/errors.h"
#include "data/prefsfile.h"
#include "data/wholefile.h"
#include "testdata.h"

#include <QFile>
#include <QTest>

#include <limits>

class TestPrefsFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Where "isSizeLine" is false the "size" column is only a filler; parse() does not compare it.
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isSizeLine");
        QTest::addColumn<qint64>("size");
        QTest::newRow("plain") << "Size=14" << true << qint64(14);
        QTest::newRow("key in another case") << "size=14" << true << qint64(14);
        QTest::newRow("fraction truncated") << "Size=14.9" << true << qint64(14);
        // Cut toward zero: -2.5 gives -2, where rounding down would give -3.
        QTest::newRow("negative fraction toward zero") << "Size=-2.5" << true << qint64(-2);
        QTest::newRow("text after the number") << "Size=14abc" << true << qint64(14);
        QTest::newRow("negative") << "Size=-3" << true << qint64(-3);
        QTest::newRow("plus sign") << "Size=+5" << true << qint64(5);
        QTest::newRow("zero") << "Size=0" << true << qint64(0);
        QTest::newRow("nothing behind the key") << "Size=" << true << qint64(0);
        // The key alone makes it a size line. The value is then 0 and not "no value", a difference
        // the open event relies on to leave such a file unchanged.
        QTest::newRow("no number") << "Size=abc" << true << qint64(0);
        // The value stops at the largest 64-bit number instead of wrapping round to a negative
        // size.
        QTest::newRow("beyond 64 bits holds at the limit")
            << "Size=99999999999999999999" << true << std::numeric_limits<qint64>::max();
        QTest::newRow("below 64 bits holds at the limit")
            << "Size=-99999999999999999999" << true << std::numeric_limits<qint64>::min();
        QTest::newRow("other key") << "Sizes=14" << false << qint64(0);
        QTest::newRow("leading blank") << " Size=14" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, line);
        QFETCH(bool, isSizeLine);
        const std::optional<qint64> size = dz::parsePrefsLine(line);
        QCOMPARE(size.has_value(), isSizeLine);
        // Reading an empty optional is undefined, so the size is compared only if there is one.
        if (size)
            QTEST(*size, "size");
    }

    void firstLineOnly_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("LF") << QByteArray("Size=16\nSize=20\n") << "Size=16";
        QTest::newRow("CR") << QByteArray("Size=16\rSize=20") << "Size=16";
        // Reading stops at the carriage return; the line feed after it does not end up in the
        // text.
        QTest::newRow("CR LF") << QByteArray("Size=16\r\n") << "Size=16";
        QTest::newRow("no line end") << QByteArray("Size=16") << "Size=16";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void firstLineOnly()
    {
        QFETCH(QByteArray, content);
        testdata::resetResourceFolder();
        // The file is handed over unopened: readFirstLine() opens it and, as checked below, closes
        // it again.
        QFile file(testdata::writeFile(QStringLiteral("p.prefs"), content));
        QTEST(dz::readFirstLine(file), "firstLine");
        QVERIFY(!file.isOpen());
    }

    // A file that cannot be opened throws, so a caller can tell it from an empty file, which gives
    // an empty first line.
    void unreadable()
    {
        QFile missing(QStringLiteral("/nonexistent/p.prefs"));
        QVERIFY_THROWS_EXCEPTION(dz::FileError, dz::readFirstLine(missing));
    }

    void writeReplacesTheWholeFile()
    {
        testdata::resetResourceFolder();
        const QString path = testdata::writeFile(QStringLiteral("p.prefs"), "Size=14\nSize=20\n");
        // The new content is shorter than the old, so remains of the second line would show if the
        // file were only written over. The size is written as given, negative or not.
        QVERIFY(dz::WholeFile(path).write(dz::prefsContent(-3)));
        QCOMPARE(testdata::readFile(path), QByteArray("Size=-3\n"));
    }

    // A write that cannot be made leaves the old file as it was.
    void failedWriteKeepsTheOldFile()
    {
        testdata::resetResourceFolder();
        const QString folder = testdata::resourceFolder();
        const QString path = testdata::writeFile(QStringLiteral("p.prefs"), "Size=14\n");
        if (!testdata::makeReadOnly(folder))
            QSKIP("no way to make a read-only folder here");
        // The result and the content are collected first and compared only after the folder is
        // writable again. A failing QCOMPARE returns from the function at once and would otherwise
        // leave the folder read-only for the tests that follow.
        const bool written = dz::WholeFile(path).write(dz::prefsContent(15));
        const QByteArray after = testdata::readFile(path);
        testdata::undoReadOnly(folder);
        QVERIFY(!written);
        QCOMPARE(after, QByteArray("Size=14\n"));
    }
};

QTEST_GUILESS_MAIN(TestPrefsFile)
#include "test_prefsfile.moc"
