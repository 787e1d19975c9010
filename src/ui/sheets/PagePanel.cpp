/*
 * Stacks one bare widget per page, so a page's number is its index in the stack.
 */
#include "ui/sheets/PagePanel.h"

PagePanel::PagePanel(int pages, QWidget* parent) : QStackedWidget(parent)
{
    for (int k = 0; k < pages; ++k)
        addWidget(new QWidget(this)); // owned by the panel
    setCurrentIndex(0);
}

QWidget* PagePanel::Page(int page) const
{
    return widget(page);
}

void PagePanel::SetValue(int page)
{
    // A panel of no pages ignores every number.
    if (page >= 0 && page < count())
        setCurrentIndex(page);
}
