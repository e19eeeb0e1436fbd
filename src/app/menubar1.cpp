/*
 * Builds the program's single menu bar at the first call of instance() and fills it with two
 * menus. Items find their menu by its object name, so each menu has to be added before its items.
 * Qt's parent links own the menus and actions, and deleting the bar frees them all.
 */
#include "menubar1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QPointer<MenuBar1> MenuBar1::s_instance;

MenuBar1* MenuBar1::instance()
{
    if (!s_instance)
        s_instance = new MenuBar1;
    return s_instance;
}

void MenuBar1::discardInstance()
{
    // The QPointer turns null by itself on deletion, so a second call does nothing and a later
    // instance() builds a new bar.
    delete s_instance.data();
}

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0()
{
    addMenu(QStringLiteral("FileMenu"), QStringLiteral("&Ablage"));
    // addItem() gives each action NoRole, so the special role has to be set on the action it
    // returns.
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("Beenden"), QStringLiteral("Cmd+Q"))
        ->setMenuRole(QAction::QuitRole);
    addItem(QStringLiteral("FileMenu"), QStringLiteral("AblageUeber"), QStringLiteral("Über…"))
        ->setMenuRole(QAction::AboutRole);
}

void MenuBar1::Untitled1()
{
    const QString edit = QStringLiteral("EditMenu");
    addMenu(edit, QStringLiteral("&Bearbeiten"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("&Rückgängig"), QStringLiteral("Cmd+Z"));
    addItem(edit, QStringLiteral("UntitledMenu1"), QStringLiteral("-"));
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("&Ausschneiden"), QStringLiteral("Cmd+X"));
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Kopieren"), QStringLiteral("Cmd+C"));
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Einfügen"), QStringLiteral("Cmd+V"));
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("&Löschen"));
    addItem(edit, QStringLiteral("UntitledMenu0"), QStringLiteral("-"));
    addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("&Alles auswählen"), QStringLiteral("Cmd+A"));
}

void MenuBar1::addMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    // The qualified name is needed because this class's own addMenu hides the one in QMenuBar.
    QMenuBar::addMenu(menu);
}

// "Cmd+" names the platform's menu-shortcut modifier, which is Ctrl here; a caption
// "-" makes a separator, which takes no shortcut.
QAction* MenuBar1::addItem(const QString& menuName, const QString& name, const QString& caption,
                           const QString& shortcut)
{
    // Answers null for an unknown name, and the menu is used below without a test, so menuName
    // must match an earlier addMenu().
    QMenu* menu = findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
    auto* item = new QAction(menu);
    item->setObjectName(name);
    item->setMenuRole(QAction::NoRole);
    if (caption == QStringLiteral("-")) {
        item->setSeparator(true);
    } else {
        item->setText(caption);
        // "Cmd+Q" becomes "Ctrl+Q"; the replacement works on a copy, as shortcut is const. An
        // empty text gives an empty key sequence, which means no shortcut.
        item->setShortcut(QKeySequence(QString(shortcut).replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"))));
    }
    item->setVisible(true);
    menu->addAction(item);
    return item;
}
