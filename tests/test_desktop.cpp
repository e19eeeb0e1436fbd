// The real desktop, which the tests of the windows replace with a recording one.
#include "data/errors.h"
#include "data/resources.h"
#include "httpsserver.h"
#include "platform/desktop.h"
#include "testdata.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct PaintCounter : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
    HttpsServer server;
    // Built with the certificate of the server declared above it, so the order of these two
    // members matters.
    SystemDesktop desktop{server.certificate()};
    QList<QUrl> browsed;

public Q_SLOTS:
    void browse(const QUrl& url) { browsed << url; }

private Q_SLOTS:
    void init() { testdata::resetResourceFolder(); }

    void downloads()
    {
        const QString file = dz::resourceFile("file");
        desktop.httpGet(server.url("/ok"), file, 0);
        QCOMPARE(testdata::readFile(file), HttpsServer::okBody());
        // A desktop made without the server's certificate must refuse the same address.
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError, SystemDesktop().httpGet(server.url("/ok"), file, 0));
    }

    // The trickle would arrive whole in the end: only the time-out makes it fail.
    void drawsTheWindowUntilTheTimeOut()
    {
        PaintCounter window;
        window.show();
        // show() alone paints nothing; paint events wait for an event loop. A count above 0 after
        // the call therefore shows that httpGet() handled events while it waited.
        QCOMPARE(window.paints, 0);
        QVERIFY_THROWS_EXCEPTION(dz::NetworkError,
                                 desktop.httpGet(server.url("/trickle"), dz::resourceFile("file"), 1));
        QVERIFY(window.paints > 0);
    }

    void messageWaitsForItsButton()
    {
        QString shown;
        // Dies with this function, so the callback cannot run later on the local variables it
        // captured.
        const QObject whileWaiting;
        // showMessage() blocks until the box is closed, so the callback runs inside its wait and
        // presses the button.
        QTimer::singleShot(0, &whileWaiting, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            if (box->isVisible() && box->textFormat() == Qt::PlainText && box->buttons().size() == 1)
                shown = box->text();
            box->accept();
        });
        desktop.showMessage("<b>Achtung!</b>");
        QCOMPARE(shown, "<b>Achtung!</b>");
    }

    void opensUrls()
    {
        const QUrl url("http://127.0.0.1/infos2026.html");
        // Sends http addresses to browse() instead of a browser. The handler is removed before the
        // comparison, which leaves the function early when it fails.
        QDesktopServices::setUrlHandler("http", this, "browse");
        desktop.openUrl(url);
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(browsed, QList<QUrl>{url});
    }

    void copiesToTheClipboard()
    {
        desktop.setClipboardText("für \r\rdich");
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), "für \r\rdich");
    }

    void clockIsLocal()
    {
        // POSIX zones count west as positive, so EAST-14 lies 14 hours ahead of UTC: 14 * 3600 =
        // 50400 seconds.
        qputenv("TZ", "EAST-14");
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QDateTime now = desktop.now();
        QCOMPARE(now.offsetFromUtc(), 14 * 3600);
        QVERIFY(before <= now && now <= QDateTime::currentDateTimeUtc());
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
