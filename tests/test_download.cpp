/*
 * Downloads from a local HTTPS server into the resource folder and checks what is left there: the
 * whole body after a success, the earlier contents after a failure. Each test begins with an empty
 * folder, and the path in the address chooses how the server behaves. Errors are expected as
 * NetworkError, while a folder that cannot be written ends the call quietly and before any
 * request.
 */
#include "data/download.h"
#include "data/errors.h"
#include "data/resources.h"
#include "httpsserver.h"
#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestDownload : public QObject {
    Q_OBJECT

    HttpsServer server;

    static QString fileName() { return dz::dataFileName(QStringLiteral("2025")); }
    static QString destination() { return dz::resourceFile(fileName()); }
    // In order: no limit for the whole transfer, 30 seconds without progress, and the certificate
    // that lets the client accept the test server.
    dz::DownloadOptions trusted() const { return {0, 30, server.certificate()}; }
    // Hidden and system entries are listed too, so a temporary file left behind is noticed
    // whatever it is called.
    static QStringList folderEntries()
    {
        return QDir(testdata::resourceFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void cleanupTestCase() { testdata::resetResourceFolder(false); }
    void init() { testdata::resetResourceFolder(); }

    // Nothing may ever fetch over plain HTTP, not even on the way to a failure.
    void cleanup()
    {
        // Taking the requests also empties the server's list, so each test sees just its own;
        // unwritableFolderFetchesNothing() relies on that.
        const QStringList plain = server.takeRequests().filter(QStringLiteral("plain "));
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(u", ")));
    }

    void storesTheBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("direct") << "/ok" << HttpsServer::okBody();
        QTest::newRow("large body in many pieces") << "/large" << HttpsServer::largeBody();
        QTest::newRow("redirect over https") << "/redirect-https" << HttpsServer::okBody();
        QTest::newRow("relative then absolute redirect") << "/redirect-chain" << HttpsServer::okBody();
    }
    void storesTheBody()
    {
        QFETCH(QString, path);
        dz::downloadToFile(server.url(path), destination(), trusted());
        QTEST(testdata::readFile(destination()), "body");
        // The list must hold this single name: a leftover temporary file would make it longer.
        QCOMPARE(folderEntries(), QStringList{fileName()});
    }

    void failsWithoutStoring_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("timeoutSeconds");
        QTest::addColumn<int>("stallSeconds");
        QTest::addColumn<bool>("trust");
        QTest::newRow("404") << server.url("/404") << 0 << 30 << true;
        QTest::newRow("500") << server.url("/500") << 0 << 30 << true;
        QTest::newRow("redirect to a 404") << server.url("/redirect-404") << 0 << 30 << true;
        QTest::newRow("redirect loop") << server.url("/redirect-loop") << 0 << 30 << true;
        // Failing is not enough here: cleanup() also checks that the plain address was never
        // asked.
        QTest::newRow("redirect to http") << server.url("/redirect-http") << 0 << 30 << true;
        QTest::newRow("plain http address") << server.url("/ok", "plain") << 0 << 30 << true;
        QTest::newRow("body cut off") << server.url("/cut") << 0 << 30 << true;
        QTest::newRow("connection refused") << server.url("/ok", "closed") << 0 << 30 << true;
        // The server gives in after 20 seconds and sends everything: only a client that
        // gives up by itself sees these fail.
        QTest::newRow("stall in the handshake") << server.url("/ok", "slow-handshake") << 0 << 2 << true;
        QTest::newRow("stall before the answer") << server.url("/stall-silent") << 0 << 2 << true;
        QTest::newRow("stall after the headers") << server.url("/stall-headers") << 0 << 2 << true;
        // A byte a second never stalls; only the whole time-out ends it before it is done.
        QTest::newRow("trickle beyond the time-out") << server.url("/trickle") << 3 << 30 << true;
        QTest::newRow("untrusted certificate") << server.url("/ok") << 0 << 30 << false;
        QTest::newRow("certificate of another host")
            << server.url("/ok").replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")) << 0 << 30 << true;
    }
    void failsWithoutStoring()
    {
        QFETCH(QString, address);
        QFETCH(int, timeoutSeconds);
        QFETCH(int, stallSeconds);
        QFETCH(bool, trust);
        const dz::DownloadOptions options{timeoutSeconds, stallSeconds, trust ? server.certificate() : QString()};
        try {
            dz::downloadToFile(address, destination(), options);
            QFAIL("the download succeeded");
        } catch (const dz::NetworkError& error) {
            // Only a server that says it has no file gives the status error.
            const bool errorStatus = address.endsWith(u"404") || address.endsWith(u"500");
            // HttpStatusError is a kind of NetworkError, so the cast tells the two apart.
            // "/redirect-404" also ends in 404: the status that counts is that of the last answer
            // after redirects.
            QCOMPARE(dynamic_cast<const dz::HttpStatusError*>(&error) != nullptr, errorStatus);
        }
        QCOMPARE(folderEntries(), QStringList()); // neither the file nor a temporary one
    }

    // The rows above show that the limit works; waiting out the usual one would take too long.
    void stalledServerIsGivenUpByDefault() { QVERIFY(dz::DownloadOptions().stallSeconds > 0); }

    void replacesTheOldFileOnlyOnSuccess()
    {
        testdata::writeFile(fileName(), "old");
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, dz::downloadToFile(server.url("/cut"), destination(), trusted()));
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, dz::downloadToFile(server.url("/404"), destination(), trusted()));
        // One transfer breaks off in the body, the other is refused by its status; the old bytes
        // must outlast both.
        QCOMPARE(testdata::readFile(destination()), QByteArray("old"));

        // A success at the same place shows that the failures left nothing behind that blocks the
        // replacement.
        dz::downloadToFile(server.url("/ok"), destination(), trusted());
        QCOMPARE(testdata::readFile(destination()), HttpsServer::okBody());
        QCOMPARE(folderEntries(), QStringList{fileName()});
    }

    // A disk that fills up must not leave a short file in place of the old one, not even
    // when it is only the last, buffered bytes that find no room.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<qsizetype>("room");
        QTest::newRow("full half-way") << HttpsServer::largeBody().size() / 2;
        QTest::newRow("full at the last byte") << HttpsServer::largeBody().size() - 1;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(qsizetype, room);
        testdata::writeFile(fileName(), "old");
        // Handed over as a function, so that withRoomFor() can run the download while space is
        // short.
        const auto download = [&] { dz::downloadToFile(server.url("/large"), destination(), trusted()); };
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, testdata::withRoomFor(room, download));
        QCOMPARE(testdata::readFile(destination()), QByteArray("old"));
        QCOMPARE(folderEntries(), QStringList{fileName()});
    }

    void unwritableFolderFetchesNothing_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("missing folder") << false;
        QTest::newRow("read-only folder") << true;
    }
    void unwritableFolderFetchesNothing()
    {
        QFETCH(bool, readOnly);
        // The missing folder comes from a reset that does not create one; the read-only case is
        // skipped where the system offers no such protection.
        if (!readOnly)
            testdata::resetResourceFolder(false);
        else if (!testdata::makeReadOnly(testdata::resourceFolder()))
            QSKIP("no way to make a folder read-only here");

        // No exception is expected: one would fail the test. The folder is checked before the
        // request, so the server's list stays empty.
        dz::downloadToFile(server.url("/ok"), destination(), trusted());
        QVERIFY(!QFile::exists(destination()));
        QCOMPARE(server.takeRequests(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDownload)
#include "test_download.moc"
