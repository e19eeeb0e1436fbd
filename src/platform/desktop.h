#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// The one way the windows reach the desktop: the beep, a modal message, the browser,
// the clipboard, the clock and the network. Tests install a
// recording stand-in and run the real windows without a person.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void beep() = 0;
    // A modal message box with one button; returns when the user has closed it.
    virtual void showMessage(const QString& text) = 0;
    virtual void openUrl(const QUrl& url) = 0;
    // Puts text on the clipboard exactly as given, as plain text.
    virtual void setClipboardText(const QString& text) = 0;
    // The current local date and time.
    virtual QDateTime now() = 0;
    // Synchronous GET into file; timeoutSeconds 0 sets no limit of its own.
    // Meanwhile the windows are drawn but take no input. Fails as dz::downloadToFile does.
    virtual void httpGet(const QString& url, const QString& file, long timeoutSeconds) = 0;

    static Desktop& current();
    // Replaces the desktop until the next call; nullptr returns to the real one.
    static void install(Desktop* desktop);
};

// The real desktop through the toolkit and the HTTP client.
class SystemDesktop : public Desktop {
public:
    // Tests name the certificate of their own server; the program trusts the system's store.
    explicit SystemDesktop(QString trustedCertificates = {});

    void beep() override;
    void showMessage(const QString& text) override;
    void openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;
    QDateTime now() override;
    void httpGet(const QString& url, const QString& file, long timeoutSeconds) override;

private:
    QString m_trustedCertificates;
};
