// Finding a day in a data file: the header rule, line ends, the scan order, and a
// stream that stays small however large the file is.
#include "data/datafile.h"
#include "data/errors.h"
#include "testdata.h"

#include <QBuffer>
#include <QTest>

#include <sys/resource.h>

namespace {

// Runs the real search over bytes held in memory. The default chunk size is the reader's own;
// scan() passes others to move the chunk borders through the file.
std::optional<dz::DayRecord> findIn(const QByteArray& bytes, const QString& key,
                                    qsizetype chunkSize = dz::LineReader::kChunkSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return dz::findDay(buffer, key, chunkSize);
}

// The tab after the five letters of "Datum" is the sixth character and so the separator. There is
// no line end here, so that each case can add its own.
const QByteArray kHeader = "Datum\tWtag\tSonntag\tLosungsvers\tLosungstext\tLehrtextvers\tLehrtext";

// The date must differ from the key that largeFileIsStreamed() looks for. The line has to end in
// CR LF, because that test chops two bytes to get the same text without a line end.
const QByteArray kFillerLine = "02.01.2025\tDonnerstag\t\tVers\tEin Satz, der nur Platz fuellt.\tVers\tNoch einer.\r\n";

// Serves the header, one piece of filler over and over, then the tail, without ever
// holding them.
class GeneratedFile : public QIODevice {
public:
    // The piece must not be empty, since readData() takes a remainder by its length. The filler
    // need not be a whole number of pieces: 62914560 bytes of a 100-byte piece end 60 bytes into
    // the last copy.
    GeneratedFile(QByteArray piece, qint64 fillerBytes, QByteArray tail)
        : m_piece(std::move(piece)), m_filler(fillerBytes), m_tail(std::move(tail))
    {
    }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const QByteArray& line = m_piece;
        if (!m_headerServed) {
            // Short reads are allowed: the header comes alone.
            const QByteArray header = kHeader + "\r\n";
            // The header is handed out in this one call, so the first read needs a max of at least
            // its length.
            m_headerServed = true;
            memcpy(data, header.constData(), size_t(std::min<qint64>(max, header.size())));
            return std::min<qint64>(max, header.size());
        }
        qint64 written = 0;
        while (written < max && m_served < m_filler) {
            // A read can resume in the middle of a piece: with a 100-byte piece and 250 bytes
            // served, copying goes on at offset 50 and takes at most 50 bytes before the next
            // round.
            const qint64 at = m_served % line.size();
            const qint64 n = std::min({max - written, qint64(line.size()) - at, m_filler - m_served});
            memcpy(data + written, line.constData() + at, size_t(n));
            written += n;
            m_served += n;
        }
        // m_served runs on past the filler, so the difference is the position in the tail. It is
        // negative while filler is left, but then the loop stopped on a full buffer and written <
        // max is false.
        const qint64 tailAt = m_served - m_filler;
        if (written < max && tailAt < m_tail.size()) {
            const qint64 n = std::min(max - written, m_tail.size() - tailAt);
            memcpy(data + written, m_tail.constData() + tailAt, size_t(n));
            written += n;
            m_served += n;
        }
        return written;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_piece;
    qint64 m_filler;
    QByteArray m_tail;
    // Counts filler and tail bytes, not the header.
    qint64 m_served = 0;
    bool m_headerServed = false;
};

// Opens normally and fails on the first read, so the error comes up during the scan and not on
// opening.
class FailingDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// The peak of the whole process, which never falls. A difference of two calls therefore shows only
// growth beyond the earlier peak. Linux gives ru_maxrss in KiB.
long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestLookup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scan_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("watchword"); // of the line found; empty: not found

        const QByteArray h = kHeader + "\r\n";
        // clang-format off
        QTest::newRow("first line") << h + "01.01.2025\tMi\t\tV\tfirst\tV\tT\r\n02.01.2025\tDo\t\tV\tsecond\tV\tT\r\n"
                                    << "01.01.2025" << "first";
        QTest::newRow("last line without a line end")
            << h + "01.01.2025\tMi\t\tV\tfirst\tV\tT\r\n02.01.2025\tDo\t\tV\tlast\tV\tT" << "02.01.2025" << "last";
        QTest::newRow("the first of two lines wins")
            << h + "01.01.2025\tMi\t\tV\tone\tV\tT\r\n01.01.2025\tMi\t\tV\ttwo\tV\tT\r\n" << "01.01.2025" << "one";
        QTest::newRow("missing day") << h + "01.01.2025\tMi\t\tV\tone\tV\tT\r\n" << "02.01.2025" << "";
        QTest::newRow("header only") << h << "01.01.2025" << "";
        QTest::newRow("empty file") << QByteArray() << "01.01.2025" << "";
        // The only line carries the wanted date, but it stands first and so counts as the header.
        QTest::newRow("the header is never a record") << QByteArray("01.01.2025\tMi\t\tV\theader\tV\tT\r\n") << "01.01.2025" << "";
        QTest::newRow("CR, LF and CR LF in one file")
            << kHeader + "\r01.01.2025\tMi\t\tV\tcr\tV\tT\n02.01.2025\tDo\t\tV\tlf\tV\tT\r\n03.01.2025\tFr\t\tV\tcrlf\tV\tT"
            << "03.01.2025" << "crlf";
        QTest::newRow("empty lines are passed over") << h + "\r\n\n\r01.01.2025\tMi\t\tV\tone\tV\tT" << "01.01.2025" << "one";
        // The real header is now the second line. The empty first one has no sixth character,
        // hence no separator, and the day below is not found.
        QTest::newRow("an empty first line is the header all the same")
            << "\r\n" + h + "01.01.2025\tMi\t\tV\tone\tV\tT" << "01.01.2025" << "";
        // The record stops at the watchword, so a CR left over would show as "one\r".
        QTest::newRow("no part of a CR LF stays in the last field")
            << h + "01.01.2025\tMi\t\tV\tone\r\n02.01.2025\tDo" << "01.01.2025" << "one";
        // The quoted semicolon does not split the field, and the quotes themselves are dropped.
        QTest::newRow("semicolon separator")
            << QByteArray("Datum;Wtag;x\n01.01.2025;Mi;;V;\"a;b\";V;T\n") << "01.01.2025" << "a;b";
        QTest::newRow("the separator is the header's sixth character, whatever it is")
            << QByteArray("12345|...\n01.01.2025|Mi||V|pipe|V|T\n") << "01.01.2025" << "pipe";
        QTest::newRow("only the date field is compared")
            << h + "01.01.2025x\tMi\t\tV\tlonger\tV\tT\r\nx01.01.2025\tMi\t\tV\tprefixed\tV\tT\r\n"
            << "01.01.2025" << "";
        QTest::newRow("a header shorter than six characters gives no separator")
            << QByteArray("Dat\n01.01.2025\tMi\t\tV\tx\tV\tT\n") << "01.01.2025" << "";
        // clang-format on
    }
    // An empty file is scanned once, with chunk size 1; the last size tried is always one byte
    // more than the file.
    void scan()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, watchword);
        // Over these sizes, every byte of the file is once the last of a chunk.
        for (qsizetype chunkSize = 1; chunkSize <= file.size() + 1; ++chunkSize) {
            const std::optional<dz::DayRecord> day = findIn(file, key, chunkSize);
            QCOMPARE(day.has_value(), !watchword.isEmpty());
            if (day) {
                QCOMPARE(day->datum, key);
                QCOMPARE(day->losungstext, watchword);
            }
        }
    }

    // A line that is all date field matches when it equals the key, and splits into
    // that one field.
    void lineWithoutSeparatorEqualToTheKey()
    {
        const auto day = findIn(kHeader + "\n01.01.2025\n", QStringLiteral("01.01.2025"));
        QVERIFY(day);
        QCOMPARE(day->wochentag, QString());
    }

    // The bytes 8a, 9f, 9a and a7 must come out as ä, ü, ö and ß. A hex escape takes in every hex
    // digit that follows, so the next letter in the literal must not be one of a to f.
    void macRomanRecord()
    {
        const auto day = findIn(kHeader + "\r\n05.03.2025\tMittwoch\tM\x8arz\tV\tF\x9fr \x9a\x8a\xa7\tV\tT\r\n",
                                QStringLiteral("05.03.2025"));
        QVERIFY(day);
        QCOMPARE(day->sonntag, QStringLiteral("März"));
        QCOMPARE(day->losungstext, QStringLiteral("Für öäß"));
    }

    // Lines of any length, line ends across the read chunks, and the day behind them.
    void lineEndsAcrossChunks_data()
    {
        QTest::addColumn<qsizetype>("crAt"); // where in the file the long line's CR stands
        constexpr qsizetype chunk = dz::LineReader::kChunkSize;
        // Offsets count from 0, so chunk - 1 is the last byte of the first chunk: here the CR is
        // at chunk - 2 and its LF still fits.
        QTest::newRow("CR LF ends the chunk") << chunk - 2;
        QTest::newRow("CR ends the chunk, LF begins the next") << chunk - 1;
        QTest::newRow("CR LF begins the next chunk") << chunk;
        QTest::newRow("a line of several chunks") << 3 * chunk + 100;
    }
    void lineEndsAcrossChunks()
    {
        QFETCH(qsizetype, crAt);
        const QByteArray before = kHeader + "\r\n01.01.2025\tMi\t\tV\t";
        const QByteArray after = "\tV\tT";
        // The text around the filler is 83 + 4 bytes long, so a CR at 1000 needs 913 filler bytes.
        const qsizetype fillerLength = crAt - before.size() - after.size();
        const QByteArray file =
            before + QByteArray(fillerLength, 'x') + after + "\r\n02.01.2025\tDo\t\tV\twanted\tV\tT\r\n";
        // Stops the test if the CR LF is not where the row wants it, for instance because crAt is
        // too small for the fixed text.
        QCOMPARE(file.mid(crAt, 2), "\r\n");
        const auto day = findIn(file, QStringLiteral("02.01.2025"));
        QVERIFY(day);
        QCOMPARE(day->losungstext, QStringLiteral("wanted"));
        // The first search only had to pass the long line; this one must put it together without
        // losing or adding a byte at the chunk borders.
        const auto longDay = findIn(file, QStringLiteral("01.01.2025"));
        QVERIFY(longDay);
        QCOMPARE(longDay->losungstext.size(), fillerLength);
        QCOMPARE(longDay->lehrtext, QStringLiteral("T"));
    }

    void longHeader()
    {
        const QByteArray file = "12345\t" + QByteArray(100000, 'h') + "\n01.01.2025\tMi\t\tV\tok\tV\tT\n";
        const auto day = findIn(file, QStringLiteral("01.01.2025"));
        QVERIFY(day);
        QCOMPARE(day->losungstext, QStringLiteral("ok"));
    }

    // The day after 60 MB of other lines is found, and the file is never held whole.
    void largeFileIsStreamed_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::newRow("many lines") << kFillerLine;
        QTest::newRow("one line") << kFillerLine.chopped(2);
        // Without a tab the whole line is date field. It begins with the wanted key but goes on,
        // so it must neither match nor be collected in memory.
        QTest::newRow("one line that is all date field") << QByteArray("31.12.2025").repeated(10);
    }
    void largeFileIsStreamed()
    {
        QFETCH(QByteArray, piece);
        // The leading CR LF ends the filler, which may be cut off anywhere, so that the wanted day
        // starts a line of its own.
        GeneratedFile file(piece, 60 * 1024 * 1024, "\r\n31.12.2025\tMittwoch\tSilvester\tV\tthe end\tV\tT\r\n");
        file.open(QIODevice::ReadOnly);
        const long before = peakMemoryKiB();
        const auto day = dz::findDay(file, QStringLiteral("31.12.2025"));
        QVERIFY(day);
        QCOMPARE(day->losungstext, QStringLiteral("the end"));
        // Holding the filler would add about 60 MiB, well over this limit of 16.
        QVERIFY2(peakMemoryKiB() - before < 16 * 1024, "the scan held far more than a chunk");
    }

    // A read error and a path that cannot be opened both throw, which keeps them apart from a
    // missing day, an empty result.
    void unreadableFile()
    {
        FailingDevice device;
        device.open(QIODevice::ReadOnly);
        QVERIFY_THROWS_EXCEPTION(dz::FileError, dz::findDay(device, QStringLiteral("01.01.2025")));
        QVERIFY_THROWS_EXCEPTION(dz::FileError,
                                 dz::findDay(QStringLiteral("/nonexistent/file.csv"), QStringLiteral("01.01.2025")));
    }

    // Covers the overload that takes a path and opens the file itself.
    void fromFile()
    {
        testdata::resetResourceFolder();
        const QString path = testdata::writeDataFile(2025, {testdata::record(QStringLiteral("01.01.2025"))});
        const auto day = dz::findDay(path, QStringLiteral("01.01.2025"));
        QVERIFY(day);
        QCOMPARE(day->lehrtext, QStringLiteral("Lehrtext"));
    }
};

// Needs no display, as only a core application is created. The moc include belongs here because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLookup)
#include "test_lookup.moc"
