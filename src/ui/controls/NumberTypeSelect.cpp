#include "ui/controls/NumberTypeSelect.h"

#include "ui/controls/SystemBeep.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace {

// A result of Search that says the key was no number's.
constexpr int kNotANumberKey = -1;

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// A row's text that is a number: digits, and at most one decimal separator
// between digits ("12", "0.01", "365").
bool IsNumber(const QString& text)
{
    if (text.isEmpty() || !text.front().isDigit() || !text.back().isDigit())
        return false;
    int separators = 0;
    for (const QChar c : text) {
        if (IsSeparator(c))
            ++separators;
        else if (!c.isDigit())
            return false;
    }
    return separators <= 1;
}

bool HasNumberRow(const QComboBox& popup)
{
    for (int row = 0; row < popup.count(); ++row) {
        if (IsNumber(popup.itemText(row)))
            return true;
    }
    return false;
}

// The row whose text is the number, else the first that begins with it; -1
// for none.
int RowOfNumber(const QComboBox& popup, const QString& number)
{
    int first = -1;
    for (int row = 0; row < popup.count(); ++row) {
        const QString text = popup.itemText(row);
        if (text == number)
            return row;
        if (first < 0 && text.startsWith(number))
            first = row;
    }
    return first;
}

} // namespace

void NumberTypeSelect::Install(QComboBox& popup)
{
    auto* select = new NumberTypeSelect(popup); // owned by the pop-up
    popup.installEventFilter(select);
    // Installed after the pop-up's own watching of its menu, so it sees the
    // keys first.
    popup.view()->installEventFilter(select);
}

NumberTypeSelect::NumberTypeSelect(QComboBox& popup) : QObject(&popup), popup_(popup) {}

std::optional<int> NumberTypeSelect::Search(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key.text().size() != 1)
        return kNotANumberKey;
    const QChar c = key.text().front();
    const bool goesOn = sinceLastKey_.isValid() &&
        sinceLastKey_.elapsed() < QApplication::keyboardInputInterval() && !typed_.isEmpty();
    // A separator only goes on with a number begun; on its own it means
    // what it always meant, and any other character ends the number.
    if (!c.isDigit() && !(IsSeparator(c) && goesOn)) {
        typed_.clear();
        return kNotANumberKey;
    }
    if (!HasNumberRow(popup_))
        return kNotANumberKey;
    sinceLastKey_.start();
    typed_ = goesOn ? typed_ + c : QString(c);
    const int row = RowOfNumber(popup_, typed_);
    if (row < 0) {
        typed_.clear();
        SystemBeep::Beep();
        return std::nullopt;
    }
    return row;
}

bool NumberTypeSelect::ClosedKey(const QKeyEvent& key)
{
    const std::optional<int> row = Search(key);
    if (row == kNotANumberKey)
        return false;
    if (row && *row != popup_.currentIndex()) {
        popup_.setCurrentIndex(*row);
        // As a row typed in the pop-up always was: a choice of the user's.
        emit popup_.activated(*row);
        emit popup_.textActivated(popup_.itemText(*row));
    }
    return true;
}

bool NumberTypeSelect::MenuKey(const QKeyEvent& key)
{
    const std::optional<int> row = Search(key);
    if (row == kNotANumberKey)
        return false;
    if (row) {
        QAbstractItemView* menu = popup_.view();
        menu->setCurrentIndex(popup_.model()->index(*row, popup_.modelColumn(), popup_.rootModelIndex()));
    }
    return true;
}

bool NumberTypeSelect::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == &popup_)
        return ClosedKey(key);
    if (watched == popup_.view())
        return MenuKey(key);
    return false;
}
