#pragma once
// A panel of stacked pages without tabs of its own: something else (a
// toolbar, a list) chooses the page. Each page is a container that covers the
// whole panel, so a control on a page is placed in the panel's coordinates;
// only the selected page shows.
#include <QStackedWidget>

class PagePanel : public QStackedWidget
{
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);

    // Replaces the pages by `count` empty ones and selects the first, without
    // raising Change.
    void SetPageCount(int count);
    int PageCount() const { return count(); }
    // The container of a page, or null for a page that does not exist.
    QWidget* Page(int page) const;

    // The selected page, numbered from 0; -1 with no pages.
    int Value() const { return currentIndex(); }
    // Selects a page; a page that does not exist is ignored.
    void SetValue(int page);

signals:
    // After every change of the selected page.
    void Change();
};
