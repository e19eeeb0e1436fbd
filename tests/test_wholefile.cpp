// The writer of all files: the whole new content, or the file as it was.
#include "data/wholefile.h"
#include "testdata.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestWholeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "room" is the number of bytes that may be written. The large content is 50,157 bytes, so
    // with room for 49,152 most of it fits and only the last 1,005 bytes fail, the case in which a
    // half-written file would be left behind.
    void write_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("room"); // in bytes
        const QByteArray large(50'157, 'x');
        QTest::newRow("shorter content") << false << QByteArray("new") << 100;
        QTest::newRow("no room at all") << false << QByteArray("new") << 0;
        QTest::newRow("no room for the last bytes") << false << large << 49'152;
        QTest::newRow("read-only folder, shorter content") << true << QByteArray("new") << 100;
        QTest::newRow("read-only folder, longer content") << true << large << 60'000;
        QTest::newRow("read-only folder, no room at all") << true << QByteArray("new") << 0;
        QTest::newRow("read-only folder, no room for the last bytes") << true << large << 49'152;
    }
    void write()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QByteArray, content);
        QFETCH(int, room);

        // Permissions do not bind root.
        const uid_t self = geteuid();
        constexpr uid_t kNobody = 65534;
        // Only the effective user changes, so root can return later. It happens before the folder
        // is made, so that the folder belongs to the user whose permissions are tested.
        if (self == 0 && seteuid(kNobody) != 0)
            QSKIP("root cannot become another user here");
        // Guards run in reverse order of declaration: permissions are restored first, then the
        // folder is deleted, and only then does the user change back.
        const auto becomeSelf = qScopeGuard([self] { QCOMPARE(seteuid(self), 0); });

        const QTemporaryDir folder(QStringLiteral("/tmp/dezudove-test"));
        const QString path = folder.filePath(QStringLiteral("file"));
        const QByteArray old = "old content";
        QVERIFY(dz::WholeFile(path).write(old));
        const auto permissions = QFile::permissions(folder.path());
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder.path(), permissions); });
        // Without the write permission no second file can be created beside the old one, while the
        // old file itself can still be written.
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

        bool written = false;
        testdata::withRoomFor(room, [&] { written = dz::WholeFile(path).write(content); });
        // Success depends on the room alone, not on the folder: 50,157 bytes into 60,000 must
        // succeed even in a read-only one.
        QCOMPARE(written, content.size() <= room);
        QCOMPARE(testdata::readFile(path), written ? content : old);
        // Hidden files are listed too, so a temporary file left behind by either outcome would be
        // found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
