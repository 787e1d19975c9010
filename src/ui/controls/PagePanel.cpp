/*
 * Keeps a stack of empty page containers and passes the stack's own index signal on as Change.
 */
#include "ui/controls/PagePanel.h"

#include <QSignalBlocker>

PagePanel::PagePanel(QWidget* parent) : QStackedWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    connect(this, &QStackedWidget::currentChanged, this, &PagePanel::Change);
}

void PagePanel::SetPageCount(int count)
{
    // Change is forwarded from currentChanged, so blocking the panel's signals silences both
    // during the rebuild.
    const QSignalBlocker blocker(this);
    while (QWidget* page = widget(0)) {
        // removeWidget only detaches the page, hence the delete.
        removeWidget(page);
        delete page;
    }
    for (int k = 0; k < count; ++k) {
        auto* page = new QWidget; // owned by the panel once added
        page->setFocusPolicy(Qt::NoFocus);
        addWidget(page);
    }
    setCurrentIndex(count > 0 ? 0 : -1);
}

QWidget* PagePanel::Page(int page) const
{
    return page >= 0 && page < count() ? widget(page) : nullptr;
}

void PagePanel::SetValue(int page)
{
    if (page >= 0 && page < count())
        setCurrentIndex(page);
}
