#pragma once
// Typing a number in a pop-up whose rows are numbers picks the row of that
// number. The digits typed within the platform's key-search interval make
// one number: "1" picks (or keeps) the row "1", "1" then "2" the row "12".
// A row whose text is the number typed wins; else the first row that begins
// with it ("3" picks "365" in a list of year lengths, "0" then "." then "0"
// picks "0.01" in a list of decimals). A number no row begins with beeps and
// changes nothing, and the next key starts a new number. The same number
// typed again picks the same row: the search never runs on to the next row
// that begins with the same digit, as the platform's own search does.
//
// A pop-up counts as one of numbers while one of its rows is a number (its
// other rows, "none" or "no", take their letters as before); in any other
// pop-up the keys keep their own meaning. In the closed pop-up the typed
// number selects the row, as a row typed there always did; in the open menu
// it highlights the row, which Return or a click then chooses.
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

class QComboBox;
class QKeyEvent;

class NumberTypeSelect : public QObject
{
public:
    // Watches the keys of a plain pop-up and of its menu; owned by the
    // pop-up.
    static void Install(QComboBox& popup);

    // For a pop-up that hands its keys over itself; owned by the pop-up.
    explicit NumberTypeSelect(QComboBox& popup);

    // A key in the closed pop-up: true when it was a number's and is taken
    // (the row selected, or a beep).
    bool ClosedKey(const QKeyEvent& key);
    // A key in the open menu: true when it was a number's and is taken (the
    // row highlighted, or a beep).
    bool MenuKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row for the number typed so far with this key; none when no row
    // begins with it (the beep is sounded). Not a number's key: -1.
    std::optional<int> Search(const QKeyEvent& key);

    QComboBox& popup_;
    QString typed_;
    QElapsedTimer sinceLastKey_;
};
