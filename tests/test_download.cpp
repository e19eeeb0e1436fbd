#include "download.h"
#include "errors.h"
#include "resources.h"
#include "testdata.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The bodies tests/support/https_server.py sends; keep them in step with it.
const QByteArray okBody = QByteArray("Datum\tWtag\r\n01.01.2025\tMittwoch\tGr\x9f\xa7"
                                     "e \x8a\x9a\r\n")
    + QByteArray("\x00\xff end\r\n", 8);

QByteArray largeBody()
{
    QByteArray bytes(1'000'000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

// Runs a command to its end; answers its error output when it fails.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

} // namespace

class TestDownload : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString certificate;
    QString logPath;
    QProcess server;
    QHash<QString, int> ports; // https, plain, slow-handshake, closed
    qsizetype logMark = 0;

    QString url(const QString& path, const QString& listener = QStringLiteral("https")) const
    {
        const QString scheme = listener == u"plain" ? QStringLiteral("http") : QStringLiteral("https");
        return scheme + QStringLiteral("://127.0.0.1:") + QString::number(ports.value(listener)) + path;
    }
    static QString fileName() { return dz::dataFileName(QStringLiteral("2025")); }
    static QString destination() { return dz::resourceFile(fileName()); }
    dz::DownloadOptions trusted() const { return {0, 30, certificate}; }
    // The server's log lines since the current test began.
    QStringList newRequests() const
    {
        const QByteArray log = testdata::readFile(logPath).mid(logMark);
        return QString::fromUtf8(log).split(u'\n', Qt::SkipEmptyParts);
    }
    static QStringList folderEntries()
    {
        return QDir(testdata::resourceFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A proxy from the environment would carry these requests off this machine.
        qputenv("no_proxy", "*");
        qputenv("NO_PROXY", "*");

        QVERIFY(scratch.isValid());
        certificate = scratch.filePath(QStringLiteral("cert.pem"));
        const QString key = scratch.filePath(QStringLiteral("key.pem"));
        logPath = scratch.filePath(QStringLiteral("requests.log"));
        const QString failure = run(QStringLiteral("openssl"),
                                    {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                     "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                     "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QStringLiteral("python3"), {QStringLiteral(HTTPS_SERVER_SCRIPT), certificate, key, logPath});
        QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
        // The HTTPS port alone first, then "NAME PORT" for the other listeners.
        for (int line = 0; line < 4; ++line) {
            while (!server.canReadLine())
                QVERIFY2(server.waitForReadyRead(10'000), "the test server announced no port");
            const QStringList words = QString::fromUtf8(server.readLine()).simplified().split(u' ');
            const QString name = line == 0 ? QStringLiteral("https") : words.first();
            ports.insert(name, words.last().toInt());
            QVERIFY2(ports.value(name) > 0, qPrintable(words.join(u' ')));
        }
        for (const char* name : {"https", "plain", "slow-handshake", "closed"})
            QVERIFY2(ports.contains(QLatin1String(name)), name);
    }

    void cleanupTestCase()
    {
        testdata::resetResourceFolder(false);
        server.closeWriteChannel(); // the server ends with its input
        if (!server.waitForFinished(5'000)) {
            server.kill();
            server.waitForFinished();
        }
    }

    void init()
    {
        testdata::resetResourceFolder();
        logMark = testdata::readFile(logPath).size();
    }

    // Nothing may ever fetch over plain HTTP, not even on the way to a failure.
    void cleanup()
    {
        const QStringList plain = newRequests().filter(QStringLiteral("plain "));
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(u", ")));
    }

    void storesTheBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("direct") << "/ok" << okBody;
        QTest::newRow("large body in many pieces") << "/large" << largeBody();
        QTest::newRow("redirect over https") << "/redirect-https" << okBody;
        QTest::newRow("relative then absolute redirect") << "/redirect-chain" << okBody;
    }
    void storesTheBody()
    {
        QFETCH(QString, path);
        dz::downloadToFile(url(path), destination(), trusted());
        QTEST(testdata::readFile(destination()), "body");
        QCOMPARE(folderEntries(), QStringList{fileName()});
    }

    void failsWithoutStoring_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("timeoutSeconds");
        QTest::addColumn<int>("stallSeconds");
        QTest::addColumn<bool>("trust");
        QTest::newRow("404") << url("/404") << 0 << 30 << true;
        QTest::newRow("500") << url("/500") << 0 << 30 << true;
        QTest::newRow("redirect to a 404") << url("/redirect-404") << 0 << 30 << true;
        QTest::newRow("redirect loop") << url("/redirect-loop") << 0 << 30 << true;
        QTest::newRow("redirect to http") << url("/redirect-http") << 0 << 30 << true;
        QTest::newRow("plain http address") << url("/ok", "plain") << 0 << 30 << true;
        QTest::newRow("body cut off") << url("/cut") << 0 << 30 << true;
        QTest::newRow("connection refused") << url("/ok", "closed") << 0 << 30 << true;
        // The server gives in after 20 seconds and sends everything: only a client that
        // gives up by itself sees these fail.
        QTest::newRow("stall in the handshake") << url("/ok", "slow-handshake") << 0 << 2 << true;
        QTest::newRow("stall before the answer") << url("/stall-silent") << 0 << 2 << true;
        QTest::newRow("stall after the headers") << url("/stall-headers") << 0 << 2 << true;
        // A byte a second never stalls; only the whole time-out ends it before it is done.
        QTest::newRow("trickle beyond the time-out") << url("/trickle") << 3 << 30 << true;
        QTest::newRow("untrusted certificate") << url("/ok") << 0 << 30 << false;
        QTest::newRow("certificate of another host")
            << url("/ok").replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")) << 0 << 30 << true;
    }
    void failsWithoutStoring()
    {
        QFETCH(QString, address);
        QFETCH(int, timeoutSeconds);
        QFETCH(int, stallSeconds);
        QFETCH(bool, trust);
        const dz::DownloadOptions options{timeoutSeconds, stallSeconds, trust ? certificate : QString()};
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, dz::downloadToFile(address, destination(), options));
        QCOMPARE(folderEntries(), QStringList()); // neither the file nor a temporary one
    }

    void replacesTheOldFileOnlyOnSuccess()
    {
        testdata::writeFile(fileName(), "old");
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, dz::downloadToFile(url("/cut"), destination(), trusted()));
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, dz::downloadToFile(url("/404"), destination(), trusted()));
        QCOMPARE(testdata::readFile(destination()), QByteArray("old"));

        dz::downloadToFile(url("/ok"), destination(), trusted());
        QCOMPARE(testdata::readFile(destination()), okBody);
        QCOMPARE(folderEntries(), QStringList{fileName()});
    }

    // A disk that fills up half-way must not leave a truncated file in place of the
    // old one. Whether that counts as a network error is left open.
    void fullDiskKeepsTheOldFile()
    {
        const QString folder = testdata::resourceFolder();
        if (geteuid() != 0
            || QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", folder}) != 0)
            QSKIP("no small file system to fill here");
        testdata::writeFile(fileName(), "old");

        try {
            dz::downloadToFile(url("/large"), destination(), trusted());
        } catch (const dz::NetworkError&) {
        }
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
        if (!readOnly)
            testdata::resetResourceFolder(false);
        else if (!testdata::makeReadOnly(testdata::resourceFolder()))
            QSKIP("no way to make a folder read-only here");

        dz::downloadToFile(url("/ok"), destination(), trusted());
        QVERIFY(!QFile::exists(destination()));
        QCOMPARE(newRequests(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDownload)
#include "test_download.moc"
