/*
 * Gives the program one replaceable way to the system's messages, clipboard, clock and downloads.
 * current() answers the object last passed to install(), or a built-in SystemDesktop when there is
 * none. Ownership stays with the caller, who must install nullptr before an installed object dies.
 */
#include "desktop.h"

#include "download.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>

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

void SystemDesktop::beep()
{
    QApplication::beep();
}

void SystemDesktop::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    // Without this, Qt would guess the format, and text that looks like markup would be rendered.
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

double SystemDesktop::screenScale()
{
    const auto screens = QGuiApplication::screens();
    return screens.isEmpty() ? 1.0 : screens.first()->devicePixelRatio();
}

QDateTime SystemDesktop::now()
{
    return QDateTime::currentDateTime();
}

void SystemDesktop::httpGet(const QString& url, const QString& file, long timeoutSeconds)
{
    // The other options keep their defaults, so a silent server ends the call after 30 seconds
    // even when timeoutSeconds is 0.
    dz::DownloadOptions options;
    options.timeoutSeconds = timeoutSeconds;
    dz::downloadToFile(url, file, options);
}
