/*
 * Keeps a tab bar and a list of pages in step by index, with value_ as the selected one. A click
 * reaches SetValue through the bar's currentChanged signal, a call from code directly; either way
 * the visible page is switched before Change is emitted. The bar's signals are blocked while the
 * panel itself moves the bar, so no selection is handled twice.
 */
#include "ui/controls/TabPanel.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // The pages' controls take the keyboard focus; the tabs are chosen with
    // the mouse or the window's commands.
    bar_->setFocusPolicy(Qt::NoFocus);
    connect(bar_, &QTabBar::currentChanged, this, &TabPanel::SetValue);
}

void TabPanel::SetPages(const QString& captions)
{
    // Removing and adding tabs moves the bar's current index, which would otherwise call SetValue
    // while the pages are half replaced.
    const QSignalBlocker blocker(bar_);
    while (bar_->count() > 0)
        bar_->removeTab(0);
    // Deleting a page deletes the controls placed on it, so pointers got from Page don't outlive
    // this call.
    for (QWidget* page : pages_)
        delete page;
    pages_.clear();
    value_ = -1;

    // Splitting an empty text still gives one empty caption, hence one page.
    for (const QString& caption : captions.split(QChar(13))) {
        bar_->addTab(caption);
        auto* page = new QWidget(this); // owned by the panel
        page->setFocusPolicy(Qt::NoFocus);
        pages_.push_back(page);
    }
    // The pages were created after the bar and cover the whole panel; unraised, the bar would lie
    // under them and miss the clicks.
    bar_->raise();
    value_ = 0;
    bar_->setCurrentIndex(0);
    LayOut();
    ShowSelectedPage();
}

QString TabPanel::Caption(int page) const
{
    if (page < 0 || page >= PageCount())
        return QString();
    QString shown = bar_->tabText(page);
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return shown;
}

QWidget* TabPanel::Page(int page) const
{
    return page >= 0 && page < PageCount() ? pages_[static_cast<std::size_t>(page)] : nullptr;
}

void TabPanel::SetValue(int page)
{
    if (page < 0 || page >= PageCount() || page == value_)
        return;
    value_ = page;
    if (bar_->currentIndex() != page) {
        const QSignalBlocker blocker(bar_);
        bar_->setCurrentIndex(page);
    }
    ShowSelectedPage();
    emit Change();
}

void TabPanel::ShowSelectedPage()
{
    // Show before hide, so that the focus can stay on the panel's side.
    if (QWidget* selected = Page(value_))
        selected->show();
    for (int page = 0; page < PageCount(); ++page) {
        if (page != value_)
            pages_[static_cast<std::size_t>(page)]->hide();
    }
}

int TabPanel::PaneTop() const
{
    // A bar 30 high with an overlap of 2 puts the frame at 28, just under the tabs' lower edge.
    return bar_->height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
}

void TabPanel::LayOut()
{
    const QSize bar = bar_->sizeHint();
    bar_->setGeometry((width() - bar.width()) / 2, 0, bar.width(), bar.height());
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, PaneTop(), 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
