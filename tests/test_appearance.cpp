// What a person sees: font sizes, colours and the toolkit's own texts, on a dark desktop
// with a large font. CTest runs this at several screen scales and resolutions.
#include "guitest.h"
#include "testdata.h"

#include "platform/controls.h"
#include "viewer/window1.h"

#include <QMenu>

namespace {

QImage picture(QPlainTextEdit* area)
{
    return area->viewport()->grab().toImage();
}

} // namespace

// The files, the clock and the dark palette are set once for all tests, but the window is opened
// anew before each, so a test may change the font or the selection without disturbing the next.
class TestAppearance : public QObject {
    Q_OBJECT
    FakeDesktop desktop;
    // Replaced by every openWithDesktopFont(); widgets fetched from it before such a call belong
    // to the earlier window.
    Window1* window = nullptr;

    void openWithDesktopFont(qreal points)
    {
        closeMainWindow();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        // Set between closing and opening, so the new window is built with this font from the
        // start.
        QApplication::setFont(font);
        window = openMainWindow();
    }

private Q_SLOTS:
    void initTestCase()
    {
        testdata::resetResourceFolder();
        testdata::writeFile("infos2026.html", "");
        testdata::writeDataFile(2026,
                                {testdata::record("05.03.2026", "Donnerstag", "", "Muster 1,1", "Links",
                                                  "1. Thessalonicher 5,16-18", "Rechts")});
        desktop.clock = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        // Qt derives the other colours from this one. A value of 50 counts as dark, which makes
        // the text white, as the label test expects.
        QApplication::setPalette(QPalette(QColor(50, 50, 50)));
    }
    void init() { openWithDesktopFont(11); }

    void fontSizesAreLogicalPixelsGivenAsPoints()
    {
        QCOMPARE(fontPixels(window->Losungstext()), 12);
        QCOMPARE(fontPixels(window->Lehrtext()), 12);
        QCOMPARE(fontPixels(window->Version()), 9);
        // pointSizeF() is -1 for a font whose size was set in pixels, so this finds any control
        // that was given one.
        for (QWidget* control : window->centralWidget()->findChildren<QWidget*>())
            QVERIFY2(control->font().pointSizeF() > 0, qPrintable(control->objectName()));
    }

    void captionsFitTheirPlaces()
    {
        for (PlainLabel* label : {window->Label1(), window->Lehrtextvers()})
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        QCOMPARE(fontPixels(window->go_back()), 13);
        QCOMPARE(fontPixels(window->PushButton2()), 13);

        openWithDesktopFont(6); // a smaller font is the user's choice
        QCOMPARE(window->Label1()->font().pointSizeF(), 6.0);
    }

    void labelsFollowTheDesktopAndTextsStayBlackOnWhite()
    {
        for (PlainLabel* label : window->findChildren<PlainLabel*>())
            QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::white));
        for (QPlainTextEdit* area : {window->Losungstext(), window->Lehrtext()}) {
            QCOMPARE(area->palette().color(QPalette::Text), QColor(Qt::black));
            QCOMPARE(area->palette().color(QPalette::Base), QColor(Qt::white));
        }
    }

    void selectionShowsOnlyWithTheFocus()
    {
        QPlainTextEdit* area = window->Losungstext();
        // The focus goes elsewhere first, so that the reference picture holds neither a cursor nor
        // a selection.
        window->Lehrtext()->setFocus();
        const QImage plain = picture(area);

        area->setFocus();
        area->selectAll();
        const QImage selected = picture(area);
        QVERIFY(selected != plain);

        const std::unique_ptr<QMenu> contextMenu(area->createStandardContextMenu());
        contextMenu->popup(area->mapToGlobal(QPoint()));
        // An open popup also sends the area a focus-out event, with a reason of its own; the
        // selection must stay painted through it.
        QCOMPARE(picture(area), selected);
        contextMenu->close();

        window->Lehrtext()->setFocus();
        QCOMPARE(picture(area), plain);
        // The selection is only hidden, not dropped.
        QVERIFY(area->textCursor().hasSelection());
    }

    void toolkitTextsAreGerman()
    {
        QCOMPARE(window->FileQuit()->shortcut().toString(QKeySequence::NativeText), "Strg+Q");
        const std::unique_ptr<QMenu> contextMenu(window->Lehrtext()->createStandardContextMenu());
        QVERIFY(contextMenu->actions().first()->text().startsWith("&Kopieren"));
    }
};

DZ_GUI_TEST_MAIN(TestAppearance, nullptr)
#include "test_appearance.moc"
