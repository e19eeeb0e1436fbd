#pragma once

#include "platform/desktop.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>

// A desktop that records what the windows ask of it: every beep, message, opened URL
// and download lands in events, in order. Downloads are served from responses; a URL
// without one fails as a network error, as it would on a machine without a server.
class FakeDesktop : public Desktop {
public:
    struct Response {
        enum class Kind { Body, Fail, ErrorStatus, NoFile } kind = Kind::Body;
        QByteArray body;
    };

    FakeDesktop();
    ~FakeDesktop() override;

    void beep() override;
    void showMessage(const QString& text) override;
    void openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;
    QDateTime now() override { return clock; }
    void httpGet(const QString& url, const QString& file, long timeoutSeconds) override;

    void serve(const QString& url, const QByteArray& body);
    void failDownload(const QString& url);
    void answerErrorStatus(const QString& url);
    // The transfer ends without error but stores nothing.
    void storeNothing(const QString& url);

    int beeps() const { return int(events.count(QStringLiteral("beep"))); }
    QStringList messages() const;  // the texts of the messages shown
    QStringList downloads() const; // the URLs fetched, "url (timeout)"
    QStringList opened() const;    // the URLs opened in the browser
    void clear() { events.clear(); }

    QStringList events;
    QString clipboard;
    int clipboardWrites = 0;
    std::function<void()> whileMessageShows = [] {};
    QDateTime clock;
    QHash<QString, Response> responses;
};

// The address of a data file or the information page on the built-in download server.
QString dataUrl(int year);
QString infoUrl(int year);
