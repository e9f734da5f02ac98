// The Order menu that the typewriter and the transliteration table share.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace glyphora {

struct OrderMenu {
    QAction* mnuEgypt;
    QAction* mnuLatin;
};

/// Adds "&Order" with "&Egyptological" (Ctrl+E) and "&Alphabetical" (Ctrl+A), both checkable.
inline OrderMenu AddOrderMenu(QMainWindow& window) {
    auto* mnuOrder = window.menuBar()->addMenu("&Order");
    mnuOrder->setObjectName("mnuOrder");
    const auto add = [mnuOrder](const char* caption, const char* name, const char* shortcut) {
        QAction* action = mnuOrder->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(shortcut));
        action->setCheckable(true);
        return action;
    };
    return {add("&Egyptological", "mnuEgypt", "Ctrl+E"),
            add("&Alphabetical", "mnuLatin", "Ctrl+A")};
}

} // namespace glyphora
