#include "menubar1.h"

#include "platform/menus.h"

QPointer<MenuBar1> MenuBar1::s_instance;

MenuBar1* MenuBar1::instance()
{
    if (!s_instance)
        s_instance = new MenuBar1;
    return s_instance;
}

void MenuBar1::discardInstance()
{
    delete s_instance.data();
}

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0()
{
    QMenu* file = makeMenu(this, "FileMenu", QStringLiteral("&Ablage"));
    makeMenuItem(file, "FileQuit", QStringLiteral("Beenden"), QStringLiteral("Cmd+Q"))->setMenuRole(QAction::QuitRole);
    makeMenuItem(file, "AblageUeber", QStringLiteral("Über…"))->setMenuRole(QAction::AboutRole);
}

void MenuBar1::Untitled1()
{
    QMenu* edit = makeMenu(this, "EditMenu", QStringLiteral("&Bearbeiten"));
    makeMenuItem(edit, "EditUndo", QStringLiteral("&Rückgängig"), QStringLiteral("Cmd+Z"));
    makeMenuItem(edit, "UntitledMenu1", QStringLiteral("-"));
    makeMenuItem(edit, "EditCut", QStringLiteral("&Ausschneiden"), QStringLiteral("Cmd+X"));
    makeMenuItem(edit, "EditCopy", QStringLiteral("&Kopieren"), QStringLiteral("Cmd+C"));
    makeMenuItem(edit, "EditPaste", QStringLiteral("&Einfügen"), QStringLiteral("Cmd+V"));
    makeMenuItem(edit, "EditClear", QStringLiteral("&Löschen"));
    makeMenuItem(edit, "UntitledMenu0", QStringLiteral("-"));
    makeMenuItem(edit, "EditSelectAll", QStringLiteral("&Alles auswählen"), QStringLiteral("Cmd+A"));
}
