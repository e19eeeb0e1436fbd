// The field split of a record line, with every quirk of its quoting rule.
#include "data/datafile.h"

#include <QTest>

using dz::DayRecord;

Q_DECLARE_METATYPE(std::optional<QChar>)

namespace {
// Lists the seven fields in the order they have in a line, so one comparison covers a whole record
// and a field that slipped into its neighbour shows up.
QStringList fieldsOf(const DayRecord& r)
{
    return {r.datum, r.wochentag, r.sonntag, r.losungsvers, r.losungstext, r.lehrtextvers, r.lehrtext};
}
} // namespace

class TestSplit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only fields 5 and 7 know quotes, and only as their first character. Field 5 then ends at the
    // next quote, field 7 at the end of the line.
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        const QStringList plain{"01.01.2025", "Mittwoch", "Neujahr", "Vers 1", "Text 1", "Vers 2", "Text 2"};

        QTest::newRow("plain") << "01.01.2025\tMittwoch\tNeujahr\tVers 1\tText 1\tVers 2\tText 2" << plain;
        QTest::newRow("quoted fields 5 and 7")
            << "01.01.2025\tMittwoch\tNeujahr\tVers 1\t\"Text 1\"\tVers 2\t\"Text 2\"" << plain;
        QTest::newRow("quoted field 5 holds the separator")
            << "01.01.2025\tMi\t\tV1\t\"a\tb\"\tV2\tT2"
            << QStringList{"01.01.2025", "Mi", "", "V1", "a\tb", "V2", "T2"};
        // The field ends at its second quote, and whatever stands between that and the next
        // separator is skipped, here a blank and "lost".
        QTest::newRow("text after the closing quote is dropped")
            << "01.01.2025\tMi\t\tV1\t\"a\" lost\tV2\tT2" << QStringList{"01.01.2025", "Mi", "", "V1", "a", "V2", "T2"};
        // Doubling is no escape. The value stops before the first inner quote, leaving "say " with
        // its blank, and the rest up to the tab is dropped.
        QTest::newRow("a doubled quote ends field 5 at its first quote")
            << "01.01.2025\tMi\t\tV1\t\"say \"\"hi\"\"\"\tV2\tT2"
            << QStringList{"01.01.2025", "Mi", "", "V1", "say ", "V2", "T2"};
        QTest::newRow("empty quoted field 5")
            << "01.01.2025\tMi\t\tV1\t\"\"\tV2\tT2" << QStringList{"01.01.2025", "Mi", "", "V1", "", "V2", "T2"};
        // In a quoted field 7 the first and the last character are cut without a look at what the
        // last one is. Here it is the blank behind the quote, so the blank goes and the quote
        // stays: T2".
        QTest::newRow("quoted field 7 loses the line's last character")
            << "01.01.2025\tMi\t\tV1\tT1\tV2\t\"T2\" " << QStringList{"01.01.2025", "Mi", "", "V1", "T1", "V2", "T2\""};
        // Field 7 takes everything after the sixth separator, further separators included.
        QTest::newRow("an eighth field stays in field 7")
            << "01.01.2025\tMi\t\tV1\tT1\tV2\tT2\textra"
            << QStringList{"01.01.2025", "Mi", "", "V1", "T1", "V2", "T2\textra"};
        QTest::newRow("quotes in fields 1 to 4 and 6 are ordinary")
            << "01.01.2025\t\"Mi\"\t\"S\"\t\"V1\"\tT1\t\"V2\"\tT2"
            << QStringList{"01.01.2025", "\"Mi\"", "\"S\"", "\"V1\"", "T1", "\"V2\"", "T2"};
        QTest::newRow("a quote later in fields 5 and 7 is ordinary")
            << "01.01.2025\tMi\t\tV1\tsay \"x\"\tV2\tT \"2\""
            << QStringList{"01.01.2025", "Mi", "", "V1", "say \"x\"", "V2", "T \"2\""};
        QTest::newRow("blanks stay") << " 01.01.2025 \t Mi \t \t V1 \t T1 \t V2 \t T2 "
                                     << QStringList{" 01.01.2025 ", " Mi ", " ", " V1 ", " T1 ", " V2 ", " T2 "};

        // Lines the split cannot fully serve still give defined fields.
        QTest::newRow("no separator: all date field")
            << "01.01.2025" << QStringList{"01.01.2025", "", "", "", "", "", ""};
        QTest::newRow("fewer separators: the rest is empty")
            << "01.01.2025\tMi\tS" << QStringList{"01.01.2025", "Mi", "S", "", "", "", ""};
        // With no second quote, field 5 runs to the end of the line and takes the tabs along, so
        // nothing is left for fields 6 and 7.
        QTest::newRow("quoted field 5 without its closing quote")
            << "01.01.2025\tMi\t\tV1\t\"open\tV2\tT2"
            << QStringList{"01.01.2025", "Mi", "", "V1", "open\tV2\tT2", "", ""};
        // The single quote is the first and the last character at once; cutting both must give an
        // empty field and not a negative length.
        QTest::newRow("quoted field 7 that is only the quote")
            << "01.01.2025\tMi\t\tV1\tT1\tV2\t\"" << QStringList{"01.01.2025", "Mi", "", "V1", "T1", "V2", ""};
        QTest::newRow("empty line") << "" << QStringList{"", "", "", "", "", "", ""};
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(fieldsOf(dz::splitRecord(line, QChar(u'\t'))), fields);
    }

    // The separator is whatever the header's sixth character is.
    void semicolonSeparator()
    {
        // With a semicolon as the separator a tab is ordinary text: field 7 is "T", a tab and
        // "ab". The quoted semicolon in field 5 does not split either.
        const DayRecord r = dz::splitRecord(u"01.01.2025;Mi;;V1;\"a;b\";V2;T\tab", QChar(u';'));
        QCOMPARE(fieldsOf(r), (QStringList{"01.01.2025", "Mi", "", "V1", "a;b", "V2", "T\tab"}));
    }

    // The search for the separator ignores letter case, as the toolkit's text search does.
    void letterSeparatorIgnoresCase()
    {
        // Both x and X part the fields, so six letters in mixed case give seven fields.
        const DayRecord r = dz::splitRecord(u"1x2X3x4x5X6x7", QChar(u'x'));
        QCOMPARE(fieldsOf(r), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    }

    void noSeparatorAtAll()
    {
        // Without a separator no default steps in: the tab stays in the text and the whole line
        // becomes the date field.
        QCOMPARE(fieldsOf(dz::splitRecord(u"01.01.2025\tMi", std::nullopt)),
                 (QStringList{"01.01.2025\tMi", "", "", "", "", "", ""}));
    }

    void macRomanLetters()
    {
        // The bytes are written as escapes because this source is not in Mac Roman. Byte 0x8a must
        // give ä, where Latin-1 has a control character.
        QCOMPARE(dz::decodeMacRoman("\x8a\x9a\x9f\xa7\x80\x85\x86"), QStringLiteral("äöüßÄÖÜ"));
        // These characters lie outside Latin-1, so each single byte has to become a code point
        // above 255.
        QCOMPARE(dz::decodeMacRoman("\xd0\xd2\xd3\xc9"), QStringLiteral("–“”…"));
    }
};

QTEST_GUILESS_MAIN(TestSplit)
#include "test_split.moc"
