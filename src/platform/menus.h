#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

// Menus with automatic enabling: an item is greyed out until it is given a handler.

QMenu* makeMenu(QMenuBar* bar, const char* name, const QString& caption);

// "Cmd+" in shortcut names the desktop's menu-shortcut modifier. The caption "-" makes
// a separator.
QAction* makeMenuItem(QMenu* menu, const char* name, const QString& caption, QString shortcut = {});

// For as long as window lives, choosing item runs handler, through the guard.
void addMenuHandler(QAction* item, QWidget* window, std::function<bool()> handler);
