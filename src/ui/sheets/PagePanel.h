#pragma once
// A panel of pages of which one is shown, without tabs: the option sheets
// keep their rows and buttons on the second page and show the empty first
// page while they change their height, so that nothing is seen half placed.
// Each page covers the whole panel; pages are numbered from 0.
#include <QStackedWidget>

class PagePanel : public QStackedWidget
{
    Q_OBJECT
public:
    // A panel of `pages` empty pages, showing the first.
    explicit PagePanel(int pages, QWidget* parent = nullptr);

    // The container of a page's controls, or null for a page that does not exist.
    QWidget* Page(int page) const;
    // The page shown.
    int Value() const { return currentIndex(); }
    // Shows a page; a page that does not exist is ignored.
    void SetValue(int page);
};
