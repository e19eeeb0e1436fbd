/*
 * Runs a Python HTTPS server on loopback as a child process. The constructor makes a certificate,
 * starts the script and blocks until a port line has arrived for each listener, in a fixed order;
 * url() builds addresses from those ports. The server logs to a file, which takeRequests() reads
 * on from where the previous call stopped.
 */
#include "httpsserver.h"

#include "testdata.h"

HttpsServer::HttpsServer()
{
    // A proxy from the environment would carry the requests off this machine.
    qputenv("no_proxy", "*");
    qputenv("NO_PROXY", "*");

    const QString key = m_scratch.filePath(QStringLiteral("key.pem"));
    if (QProcess::execute("openssl",
                          {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                           "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                           key, "-out", certificate()})
        != 0)
        qFatal("openssl made no certificate");

    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("python3", {HTTPS_SERVER_SCRIPT, certificate(), key, logPath()});
    for (const QString listener : {"https", "plain", "slow-handshake", "closed"}) {
        // One read can bring several lines, so the buffer is tested before waiting for more.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead())
                qFatal("the test server announced no port for %s", qPrintable(listener));
        }
        // The port is what follows the last space.
        m_ports.insert(listener, QString::fromUtf8(m_process.readLine()).trimmed().section(u' ', -1));
    }
}

HttpsServer::~HttpsServer()
{
    m_process.closeWriteChannel(); // the server ends with its input
    m_process.waitForFinished();
}

QString HttpsServer::url(const QString& path, const QString& listener) const
{
    return (listener == u"plain" ? "http://127.0.0.1:" : "https://127.0.0.1:") + m_ports.value(listener) + path;
}

QStringList HttpsServer::takeRequests()
{
    const QByteArray log = testdata::readFile(logPath()).mid(m_logTaken);
    m_logTaken += log.size();
    return QString::fromUtf8(log).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray HttpsServer::okBody()
{
    // The literal breaks before "e" because a hex escape would swallow that digit; the length 8
    // keeps the leading zero byte.
    return QByteArray("Datum\tWtag\r\n01.01.2025\tMittwoch\tGr\x9f\xa7") + "e \x8a\x9a\r\n"
        + QByteArray("\x00\xff end\r\n", 8);
}

QByteArray HttpsServer::largeBody()
{
    QByteArray bytes(1'000'000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    return bytes;
}
