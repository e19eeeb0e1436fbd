/*
 * Takes the place of the real desktop while a FakeDesktop object lives: the constructor installs
 * it and the destructor takes it out again, so the lifetimes of two must not overlap. Most
 * requests become prefixed strings in one list, which the query methods filter by prefix;
 * clipboard writes are kept apart from it. Downloads are answered from a table keyed by the exact
 * URL, which a test fills before the window asks.
 */
#include "fakedesktop.h"

#include "data/errors.h"
#include "data/resources.h"
#include "data/settings.h"

#include <QFile>

FakeDesktop::FakeDesktop()
{
    Desktop::install(this);
}

FakeDesktop::~FakeDesktop()
{
    Desktop::install(nullptr);
}

void FakeDesktop::beep()
{
    events << QStringLiteral("beep");
}

void FakeDesktop::showMessage(const QString& text)
{
    events << QStringLiteral("message: ") + text;
    // Runs after the message is recorded, so whatever the hook causes comes later in events.
    whileMessageShows();
}

void FakeDesktop::openUrl(const QUrl& url)
{
    events << QStringLiteral("open: ") + url.toString();
}

void FakeDesktop::setClipboardText(const QString& text)
{
    clipboard = text;
    ++clipboardWrites;
}

void FakeDesktop::httpGet(const QString& url, const QString& file, long timeoutSeconds)
{
    // Recorded before the outcome is known, so failed downloads are listed too.
    events << QStringLiteral("get: %1 (%2)").arg(url).arg(timeoutSeconds);
    const Response response = responses.value(url, Response{Response::Kind::Fail, {}});
    if (response.kind == Response::Kind::Fail)
        throw dz::NetworkError("no server");
    // fetchInfoPage catches this type, so the window still opens without the page.
    if (response.kind == Response::Kind::ErrorStatus)
        throw dz::HttpStatusError("404");
    // Brings Losungsfile_einlesen to its second existence check with the file still missing.
    if (response.kind == Response::Kind::NoFile)
        return;
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(response.body);
}

void FakeDesktop::serve(const QString& url, const QByteArray& body)
{
    // Replaces an earlier answer for the same URL, so a test can change it midway.
    responses.insert(url, Response{Response::Kind::Body, body});
}

void FakeDesktop::failDownload(const QString& url)
{
    responses.insert(url, Response{Response::Kind::Fail, {}});
}

void FakeDesktop::answerErrorStatus(const QString& url)
{
    responses.insert(url, Response{Response::Kind::ErrorStatus, {}});
}

void FakeDesktop::storeNothing(const QString& url)
{
    responses.insert(url, Response{Response::Kind::NoFile, {}});
}

namespace {
QStringList withPrefix(const QStringList& events, const QString& prefix)
{
    QStringList out;
    for (const QString& e : events) {
        // For example, "get: x (30)" is returned as "x (30)".
        if (e.startsWith(prefix))
            out << e.mid(prefix.size());
    }
    return out;
}
} // namespace

QStringList FakeDesktop::messages() const
{
    return withPrefix(events, QStringLiteral("message: "));
}
QStringList FakeDesktop::downloads() const
{
    return withPrefix(events, QStringLiteral("get: "));
}
QStringList FakeDesktop::opened() const
{
    return withPrefix(events, QStringLiteral("open: "));
}

QString dataUrl(int year)
{
    return dz::dataFileUrl(dz::downloadServer(), QString::number(year));
}

QString infoUrl(int year)
{
    // Has to equal the string fetchInfoPage builds, https included, or the lookup in responses
    // finds no match.
    return QStringLiteral("https://") + dz::downloadServer() + dz::infoPagePath(year);
}
