#pragma once

#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Runs https_server.py on 127.0.0.1, with a certificate made for it, for as long as the
// object lives. The script lists the paths and the listeners.
class HttpsServer {
public:
    HttpsServer();
    ~HttpsServer();

    QString url(const QString& path, const QString& listener = QStringLiteral("https")) const;
    QString certificate() const { return m_scratch.filePath(QStringLiteral("cert.pem")); }
    // The server's log lines since the last call.
    QStringList takeRequests();

    // What "/ok" and "/large" answer.
    static QByteArray okBody();
    static QByteArray largeBody();

private:
    QString logPath() const { return m_scratch.filePath(QStringLiteral("requests.log")); }

    QTemporaryDir m_scratch;
    QProcess m_process;
    QHash<QString, QString> m_ports;
    qsizetype m_logTaken = 0;
};
