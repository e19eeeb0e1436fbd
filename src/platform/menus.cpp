#include "menus.h"

#include "guard.h"

QMenu* makeMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* makeMenuItem(QMenu* menu, const char* name, const QString& caption, QString shortcut)
{
    QAction* item = caption == u"-" ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setMenuRole(QAction::NoRole);
    item->setShortcut(QKeySequence::fromString(shortcut.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"))));
    item->setEnabled(false);
    return item;
}

void addMenuHandler(QAction* item, QWidget* window, std::function<bool()> handler)
{
    QObject::connect(item, &QAction::triggered, window, [handler = std::move(handler)] { runGuarded(handler); });
    item->setEnabled(true);
}
