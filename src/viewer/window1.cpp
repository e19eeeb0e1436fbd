// Building the main window: its default instance, design values, controls and the
// wiring of the toolkit's events to the window's handlers.
#include "window1.h"

#include "app/guard.h"
#include "app/menubar1.h"
#include "viewer/plainlabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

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

    // Outside a dialog the toolkit has no default button: Return and Enter press
    // "Schließen" whatever control has the focus.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { PushButton1()->click(); });
    }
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

namespace {

QFont withPointSize(QFont font, qreal size)
{
    font.setPointSizeF(size);
    return font;
}

QPlainTextEdit* makeTextArea(QWidget* parent, const char* name, QRect place)
{
    auto* area = new QPlainTextEdit(parent);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(place);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    area->setPalette(palette);
    return area;
}

PlainLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* label = new PlainLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setCaption(caption);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton* makePushButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

// The small bevel-style buttons: centred caption, never the keyboard focus.
QToolButton* makeBevelButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A control's Action event reaches its handler through the guard.
template <class Control, class Signal>
void connectAction(Window1* window, Control* control, Signal signal, void (Window1::*handler)(Control*))
{
    QObject::connect(control, signal, window,
                     [window, control, handler] { runGuarded([&] { (window->*handler)(control); }); });
}

} // namespace

void Window1::CreateControls0()
{
    QWidget* area = centralWidget();

    QPlainTextEdit* losungstext = makeTextArea(area, "Losungstext", {20, 86, 244, 151});
    QPlainTextEdit* lehrtext = makeTextArea(area, "Lehrtext", {278, 86, 244, 151});
    for (QPlainTextEdit* text : {losungstext, lehrtext}) {
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setTabChangesFocus(false);
    }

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
    blindfeld->setFrameShape(QFrame::NoFrame);
    blindfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    blindfeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    blindfeld->setTabChangesFocus(true);
    blindfeld->setVisible(false);

    QPushButton* schliessen = makePushButton(area, "PushButton1", {148, 291, 142, 20}, QStringLiteral("Schließen"));
    schliessen->setDefault(true);
    connectAction(this, schliessen, &QPushButton::clicked, &Window1::PushButton1_Action);
    QPushButton* kopieren =
        makePushButton(area, "PushButton2", {327, 291, 195, 20}, QStringLiteral("In die Zwischenablage"));
    connectAction(this, kopieren, &QPushButton::clicked, &Window1::PushButton2_Action);
    QPushButton* info = makePushButton(area, "Info", {20, 291, 80, 20}, QStringLiteral("Info"));
    connectAction(this, info, &QPushButton::clicked, &Window1::Info_Action);

    PlainLabel* version = makeLabel(area, "Version", {21, 318, 168, 15}, QStringLiteral("Version"));
    version->setFont(withPointSize(version->font(), 9));

    QToolButton* back = makeBevelButton(area, "go_back", {41, 251, 80, 22}, QStringLiteral("<- zurück"));
    connectAction(this, back, &QToolButton::clicked, &Window1::go_back_Action);
    QToolButton* today = makeBevelButton(area, "go_today", {133, 251, 80, 22}, QStringLiteral("heute"));
    connectAction(this, today, &QToolButton::clicked, &Window1::go_today_Action);
    QToolButton* forw = makeBevelButton(area, "go_forw", {224, 251, 80, 22}, QStringLiteral("vor –>"));
    connectAction(this, forw, &QToolButton::clicked, &Window1::go_forw_Action);

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(5000);
    connectAction(this, timer, &QTimer::timeout, &Window1::Timer1_Action);
    timer->start();

    QToolButton* reset = makeBevelButton(area, "BevelButton1", {439, 251, 27, 22}, QStringLiteral("0"));
    connectAction(this, reset, &QToolButton::clicked, &Window1::BevelButton1_Action);
    QToolButton* smaller = makeBevelButton(area, "BevelButton2", {471, 251, 27, 22}, QStringLiteral("-"));
    connectAction(this, smaller, &QToolButton::clicked, &Window1::BevelButton2_Action);
    makeLabel(area, "Label1", {328, 251, 74, 20}, QStringLiteral("Textgröße:"));
    QToolButton* larger = makeBevelButton(area, "BevelButton3", {406, 251, 27, 22}, QStringLiteral("+"));
    connectAction(this, larger, &QToolButton::clicked, &Window1::BevelButton3_Action);

    // Keyboard focus in tab order; labels and bevel-style buttons take none.
    setTabOrder(losungstext, lehrtext);
    setTabOrder(lehrtext, schliessen);
    setTabOrder(schliessen, kopieren);
    setTabOrder(kopieren, info);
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

// The toolkit's per-window menu handler facility: the item of that name in the
// window's menu bar runs the handler, through the guard.
void Window1::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    QAction* item = menuBar()->findChild<QAction*>(itemName);
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { runGuarded([&] { handler(); }); });
}

void Window1::AddMenuHandlers(Window1* window)
{
    addMenuHandler(QStringLiteral("AblageUeber"), [window] { return window->AblageUeber_Action(); });
    addMenuHandler(QStringLiteral("EditCopy"), [window] { return window->EditCopy_Action(); });
    addMenuHandler(QStringLiteral("FileQuit"), [window] { return window->FileQuit_Action(); });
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
