#include "desktop.h"

#include "data/download.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>

namespace {
Desktop* g_installed = nullptr;
}

Desktop& Desktop::current()
{
    static SystemDesktop system;
    return g_installed ? *g_installed : system;
}

void Desktop::install(Desktop* desktop)
{
    g_installed = desktop;
}

SystemDesktop::SystemDesktop(QString trustedCertificates) : m_trustedCertificates(std::move(trustedCertificates)) {}

void SystemDesktop::beep()
{
    QApplication::beep();
}

void SystemDesktop::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SystemDesktop::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemDesktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QDateTime SystemDesktop::now()
{
    return QDateTime::currentDateTime();
}

void SystemDesktop::httpGet(const QString& url, const QString& file, long timeoutSeconds)
{
    dz::DownloadOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.trustedCertificates = m_trustedCertificates;
    options.whileWaiting = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    dz::downloadToFile(url, file, options);
}
