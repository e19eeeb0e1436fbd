// Building the main window: its default instance, design values, controls and the
// wiring of the toolkit's events to the window's handlers.
#include "window1.h"

#include "menubar1.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/menus.h"

#include <QCloseEvent>
#include <QLayout>

Window1* Window1::s_instance = nullptr;

Window1* Window1::instance()
{
    if (!s_instance) {
        auto* window = new Window1; // registers itself before its construction steps
        window->show();
        runGuarded([window] { window->Event_Open(); });
    }
    return s_instance;
}

void Window1::discardInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

Window1::Window1()
{
    s_instance = this;
    Layout();
    CreateControls();
    AddMenuHandlers(this);

    // The toolkit raises the enable-menu-items event before a menu opens and when the
    // window becomes active, so that shortcuts see the same states as the menus.
    for (QMenu* menu : {FileMenu(), EditMenu()})
        connect(menu, &QMenu::aboutToShow, this, [this] { runGuarded([this] { Event_EnableMenuItems(); }); });
}

void Window1::Layout()
{
    setMenuBar(MenuBar1::instance());

    setWindowTitle(QStringLiteral("title"));
    // A document window that can be minimised and closed, but neither resized nor zoomed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(541, 341);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window1::CreateControls()
{
    CreateControls0();
}

// The order of creation is also the tab order.
void Window1::CreateControls0()
{
    QWidget* area = centralWidget();
    const auto action = [this](auto handler) { return std::bind_front(handler, this); };

    makeTextArea(area, "Losungstext", {20, 86, 244, 151});
    makeTextArea(area, "Lehrtext", {278, 86, 244, 151});
    makeLabel(area, "Losungsvers", {20, 64, 244, 20}, QStringLiteral("Losungsvers"));
    makeLabel(area, "Lehrtextvers", {284, 64, 244, 20}, QStringLiteral("Lehrtextvers"));

    PlainLabel* datum = makeLabel(area, "Datum", {20, 7, 508, 55}, QStringLiteral("Datum und Sonntag"));
    datum->setWordWrap(true);
    datum->setAlignment(Qt::AlignCenter);
    QFont italic = datum->font();
    italic.setItalic(true);
    datum->setFont(italic);

    // The hidden clipboard text lies inside the date label: its place is given in the
    // window's coordinates.
    QPlainTextEdit* blindfeld = makeTextArea(datum, "Blindfeld", QRect(483, 26, 39, 22).translated(-datum->pos()));
    blindfeld->setReadOnly(false);
    blindfeld->setFrameShape(QFrame::NoFrame);
    blindfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    blindfeld->hide();

    makeDefaultButton(makePushButton(area, "PushButton1", {148, 291, 142, 20}, QStringLiteral("Schließen"),
                                     action(&Window1::PushButton1_Action)));
    makePushButton(area, "PushButton2", {327, 291, 195, 20}, QStringLiteral("In die Zwischenablage"),
                   action(&Window1::PushButton2_Action));
    makePushButton(area, "Info", {20, 291, 80, 20}, QStringLiteral("Info"), action(&Window1::Info_Action));
    setFontPixels(makeLabel(area, "Version", {21, 318, 168, 15}, QStringLiteral("Version")), 9);

    makeBevelButton(area, "go_back", {41, 251, 80, 22}, QStringLiteral("<- zurück"), action(&Window1::go_back_Action));
    makeBevelButton(area, "go_today", {133, 251, 80, 22}, QStringLiteral("heute"), action(&Window1::go_today_Action));
    makeBevelButton(area, "go_forw", {224, 251, 80, 22}, QStringLiteral("vor –>"), action(&Window1::go_forw_Action));
    makeTimer(this, "Timer1", std::chrono::seconds(5), action(&Window1::Timer1_Action));

    makeBevelButton(area, "BevelButton1", {439, 251, 27, 22}, QStringLiteral("0"),
                    action(&Window1::BevelButton1_Action));
    makeBevelButton(area, "BevelButton2", {471, 251, 27, 22}, QStringLiteral("-"),
                    action(&Window1::BevelButton2_Action));
    makeLabel(area, "Label1", {328, 251, 74, 20}, QStringLiteral("Textgröße:"));
    makeBevelButton(area, "BevelButton3", {406, 251, 27, 22}, QStringLiteral("+"),
                    action(&Window1::BevelButton3_Action));
}

template <class T>
T* Window1::control(const char* name) const
{
    return findChild<T*>(QLatin1String(name));
}

// clang-format off
QPlainTextEdit* Window1::Losungstext() const { return control<QPlainTextEdit>("Losungstext"); }
QPlainTextEdit* Window1::Lehrtext() const { return control<QPlainTextEdit>("Lehrtext"); }
PlainLabel* Window1::Losungsvers() const { return control<PlainLabel>("Losungsvers"); }
PlainLabel* Window1::Lehrtextvers() const { return control<PlainLabel>("Lehrtextvers"); }
PlainLabel* Window1::Datum() const { return control<PlainLabel>("Datum"); }
QPlainTextEdit* Window1::Blindfeld() const { return control<QPlainTextEdit>("Blindfeld"); }
QPushButton* Window1::PushButton1() const { return control<QPushButton>("PushButton1"); }
QPushButton* Window1::PushButton2() const { return control<QPushButton>("PushButton2"); }
QPushButton* Window1::Info() const { return control<QPushButton>("Info"); }
PlainLabel* Window1::Version() const { return control<PlainLabel>("Version"); }
QToolButton* Window1::go_back() const { return control<QToolButton>("go_back"); }
QToolButton* Window1::go_today() const { return control<QToolButton>("go_today"); }
QToolButton* Window1::go_forw() const { return control<QToolButton>("go_forw"); }
QTimer* Window1::Timer1() const { return control<QTimer>("Timer1"); }
QToolButton* Window1::BevelButton1() const { return control<QToolButton>("BevelButton1"); }
QToolButton* Window1::BevelButton2() const { return control<QToolButton>("BevelButton2"); }
PlainLabel* Window1::Label1() const { return control<PlainLabel>("Label1"); }
QToolButton* Window1::BevelButton3() const { return control<QToolButton>("BevelButton3"); }
// clang-format on

QAction* Window1::menuItem(const char* name) const
{
    return menuBar()->findChild<QAction*>(QLatin1String(name));
}

// clang-format off
QMenu* Window1::EditMenu() const { return menuBar()->findChild<QMenu*>(QStringLiteral("EditMenu")); }
QAction* Window1::EditSelectAll() const { return menuItem("EditSelectAll"); }
QAction* Window1::UntitledMenu0() const { return menuItem("UntitledMenu0"); }
QAction* Window1::EditClear() const { return menuItem("EditClear"); }
QAction* Window1::EditPaste() const { return menuItem("EditPaste"); }
QAction* Window1::EditCopy() const { return menuItem("EditCopy"); }
QAction* Window1::EditCut() const { return menuItem("EditCut"); }
QAction* Window1::UntitledMenu1() const { return menuItem("UntitledMenu1"); }
QAction* Window1::EditUndo() const { return menuItem("EditUndo"); }
QMenu* Window1::FileMenu() const { return menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu")); }
QAction* Window1::AblageUeber() const { return menuItem("AblageUeber"); }
QAction* Window1::FileQuit() const { return menuItem("FileQuit"); }
// clang-format on

void Window1::AddMenuHandlers(Window1* window)
{
    addMenuHandler(AblageUeber(), this, [window] { return window->AblageUeber_Action(); });
    addMenuHandler(EditCopy(), this, [window] { return window->EditCopy_Action(); });
    addMenuHandler(FileQuit(), this, [window] { return window->FileQuit_Action(); });
}

void Window1::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { Event_Close(); });
    event->accept();
}

bool Window1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        runGuarded([this] { Event_EnableMenuItems(); });
    return QMainWindow::event(event);
}
