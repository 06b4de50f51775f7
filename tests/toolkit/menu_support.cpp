/*
 * Answers Qt pop-up menus and notices by posting timers that poll for the open widget and feed it
 * real mouse and key input. AnswerPopups keeps its steps in a shared script, and each poll
 * re-posts itself with that script until every step has succeeded. A step runs only when a visible
 * pop-up is open that differs from the last one, unless the previous step was a look. After five
 * seconds the script closes every open pop-up instead of waiting. AnswerNotice instead searches
 * the visible top-level windows for a captioned button, retrying until one appears.
 */
#include "menu_support.h"

#include "controls_fixture.h"

#include <VornType/vornbutton.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr int pollMilliseconds = 10;
// A script that cannot go on closes the pop-ups instead of leaving the test waiting forever.
constexpr int giveUpMilliseconds = 5000;

// `next` indexes the step to run. `last` becomes null if its pop-up is deleted. `sameAllowed`
// starts true, so the first step accepts any pop-up.
struct t_Script {
    std::vector<t_PopupStep> steps;
    std::size_t next = 0;
    QPointer<QMenu> last;
    bool sameAllowed = true;
    QElapsedTimer clock;
};

QAction* EntryWithText(QMenu* popup, const QString& text) {
    for (QAction* action : popup->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void RunScript(std::shared_ptr<t_Script> script) {
    if (script->next >= script->steps.size())
        return;
    if (script->clock.elapsed() > giveUpMilliseconds) {
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
        return;
    }
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // `last` and `sameAllowed` are set before the step runs. A step that answers false is
    // therefore tried again only on a pop-up other than this one.
    const bool ready = popup && popup->isVisible() && (script->sameAllowed || popup != script->last);
    if (ready) {
        script->sameAllowed = false;
        script->last = popup;
        if (script->steps[script->next](popup)) {
            ++script->next;
            // A look does not change the pop-up: the next step works on the same one.
            script->sameAllowed = popup->property("ravlin_test_look").toBool();
            popup->setProperty("ravlin_test_look", false);
        }
    }
    // The shared pointer in the lambda keeps the script alive from one poll to the next.
    QTimer::singleShot(pollMilliseconds, [script] { RunScript(script); });
}

// Returns the first visible button with that caption, searching the visible top-level windows in
// the order Qt lists them.
VornButton* FindButton(const std::string& caption) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (VornButton* button : top->findChildren<VornButton*>())
            if (button->Caption() == caption && button->isVisible())
                return button;
    }
    return nullptr;
}

} // namespace

void AnswerPopups(std::vector<t_PopupStep> steps) {
    auto script = std::make_shared<t_Script>();
    script->steps = std::move(steps);
    script->clock.start();
    QTimer::singleShot(0, [script] { RunScript(script); });
}

t_PopupStep ClickEntry(const QString& text) {
    return [text](QMenu* popup) {
        QAction* action = EntryWithText(popup, text);
        // A missing entry answers false, so the script keeps polling instead of counting the step
        // as done.
        if (!action)
            return false;
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        return true;
    };
}

t_PopupStep PressKey(int key) {
    return [key](QMenu* popup) {
        QTest::keyClick(popup, Qt::Key(key));
        return true;
    };
}

t_PopupStep OpenSubMenu(const QString& text) {
    return [text](QMenu* popup) {
        QAction* action = EntryWithText(popup, text);
        if (!action)
            return false;
        // Down is pressed until the entry is active, at most one more time than there are entries,
        // so an entry that never becomes active cannot loop forever.
        for (int guard = 0; popup->activeAction() != action && guard < popup->actions().size() + 1; ++guard)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Right);
        return true;
    };
}

t_PopupStep Look(std::function<void(QMenu*)> look) {
    return [look](QMenu* popup) {
        look(popup);
        // RunScript reads this property after the step and resets it, letting the next step run on
        // the same pop-up.
        popup->setProperty("ravlin_test_look", true);
        return true;
    };
}

void AnswerNotice(const std::string& caption) {
    QTimer::singleShot(0, [caption] {
        VornButton* button = FindButton(caption);
        if (!button) {
            // Unlike the pop-up script, this retry has no time limit.
            QTimer::singleShot(pollMilliseconds, [caption] { AnswerNotice(caption); });
            return;
        }
        // The cursor goes over the button first: a button clicks only when released with the mouse in it.
        ClickAt(button, button->rect().center());
    });
}
