// Answers pop-up menus and notices from timers with real Qt input, so no person is needed.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QMenu;

/// One step on the pop-up that is open when it runs; it answers true when it did its work.
using t_PopupStep = std::function<bool(QMenu* popup)>;

/// Runs the steps in order, each once a pop-up other than the previous step's is open (the first on
/// any open pop-up).
void AnswerPopups(std::vector<t_PopupStep> steps);
/// A left click on the entry with that text.
t_PopupStep ClickEntry(const QString& text);
/// A key press on the pop-up.
t_PopupStep PressKey(int key);
/// Keyboard: down to the entry with that text and right, which opens its sub-menu.
t_PopupStep OpenSubMenu(const QString& text);
/// Calls `look` on the open pop-up and goes on with the next step on the same pop-up.
t_PopupStep Look(std::function<void(QMenu*)> look);
/// Clicks the button captioned `caption` on the first visible notice window.
void AnswerNotice(const std::string& caption);
