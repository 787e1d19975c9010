#include "ui/shell/MenuBarFocus.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace MenuBarFocus {
namespace {

constexpr char kKeeperName[] = "MenuBarFocusKeeper";

class Keeper : public QObject
{
public:
    explicit Keeper(QMenuBar& bar) : QObject(&bar), bar_(&bar)
    {
        setObjectName(QString::fromLatin1(kKeeperName));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now && IsControlOfWindow(now))
                remembered_ = now;
            if (old == bar_ || now == bar_)
                CheckSoon();
        });
        bar.installEventFilter(this);
        for (QMenu* menu : bar.findChildren<QMenu*>()) {
            connect(menu, &QMenu::aboutToShow, this, [this] { inMenus_ = true; });
            connect(menu, &QMenu::aboutToHide, this, &Keeper::CheckSoon);
        }
    }

    QWidget* Remembered() const
    {
        return remembered_ && IsControlOfWindow(remembered_) ? remembered_.data() : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == bar_) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
                inMenus_ = true;
                CheckSoon();
                break;
            case QEvent::ActivationChange:
                CheckSoon();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    bool IsControlOfWindow(const QWidget* widget) const
    {
        const QWidget* window = bar_->window();
        return window != bar_ && widget->window() == window && widget != bar_ &&
            !bar_->isAncestorOf(widget) && qobject_cast<const QMenu*>(widget) == nullptr;
    }

    // After the event in hand: the bar and its menus change their state
    // within it, and the focus follows later in the same step.
    void CheckSoon()
    {
        if (checkPending_)
            return;
        checkPending_ = true;
        QTimer::singleShot(0, this, [this] {
            checkPending_ = false;
            GiveBack();
        });
    }

    void GiveBack()
    {
        QWidget* window = bar_->window();
        if (!inMenus_ || window == bar_ || !window->isActiveWindow())
            return;
        // A menu open, or the bar walked with the arrows: the user is still
        // in the menus.
        if (QApplication::activePopupWidget() != nullptr || bar_->activeAction() != nullptr)
            return;
        // Out of the menus: a focus the window's own code moves or takes
        // away from now on is none of the bar's business.
        inMenus_ = false;
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && focus != bar_)
            return;
        QWidget* control = Remembered();
        if (control && control->isVisible() && control->isEnabled())
            control->setFocus(Qt::MenuBarFocusReason);
    }

    QPointer<QMenuBar> bar_;
    QPointer<QWidget> remembered_;
    bool checkPending_ = false;
    // The user went into the menus (a menu shown, the bar focused or
    // pressed) and has not been seen leaving them yet.
    bool inMenus_ = false;
};

Keeper* KeeperOf(const QMenuBar& bar)
{
    // Only a keeper carries that name among the bar's own children.
    return static_cast<Keeper*>(
        bar.findChild<QObject*>(QString::fromLatin1(kKeeperName), Qt::FindDirectChildrenOnly));
}

} // namespace

void Keep(QMenuBar& bar)
{
    if (!KeeperOf(bar))
        new Keeper(bar); // owned by the bar
}

QWidget* Remembered(const QMenuBar& bar)
{
    const Keeper* keeper = KeeperOf(bar);
    return keeper ? keeper->Remembered() : nullptr;
}

QWidget* FocusedControl(const QWidget& window)
{
    QWidget* focus = window.focusWidget();
    if (const auto* bar = qobject_cast<const QMenuBar*>(focus)) {
        if (QWidget* control = Remembered(*bar))
            return control;
    }
    return focus;
}

} // namespace MenuBarFocus
