/*
 * Computes control places from the design and the area's current size. Add records each control
 * and places it at once; Apply places them all again and has to be called after a resize. Each
 * place is derived from the stored design, not from the last geometry, so repeated resizing adds
 * up no error.
 */
#include "ui/controls/AnchorLayout.h"

#include <algorithm>

AnchorLayout::AnchorLayout(QWidget* area, QSize designSize) : area_(area), designSize_(designSize)
{}

QRect AnchorLayout::AnchoredRect(QRect design, unsigned anchors, QSize designSize, QSize size)
{
    // Negative when the area is smaller than designed. With a design width of 400 and a current
    // 500, dx is 100: a control at x 300, 80 wide, moves to 400 if anchored right only, or becomes
    // 180 wide if anchored on both sides. Without a right anchor it stays put.
    const int dx = size.width() - designSize.width();
    const int dy = size.height() - designSize.height();
    int left = design.x();
    int top = design.y();
    int width = design.width();
    int height = design.height();
    if ((anchors & Anchor::kLeft) && (anchors & Anchor::kRight))
        width += dx;
    else if (anchors & Anchor::kRight)
        left += dx;
    if ((anchors & Anchor::kTop) && (anchors & Anchor::kBottom))
        height += dy;
    else if (anchors & Anchor::kBottom)
        top += dy;
    // Shrinking that area to 200 would make the stretched width 80 - 200 = -120, which becomes 0.
    return {left, top, std::max(width, 0), std::max(height, 0)};
}

void AnchorLayout::Add(QWidget* control, QRect design, unsigned anchors)
{
    items_.push_back({control, design, anchors});
    if (area_)
        Place(items_.back(), area_->size());
}

void AnchorLayout::Apply()
{
    if (!area_)
        return;
    const QSize size = area_->size();
    for (const Item& item : items_)
        Place(item, size);
}

const AnchorLayout::Item* AnchorLayout::Find(const QWidget* control) const
{
    const auto found = std::find_if(items_.begin(), items_.end(), [control](const Item& item) {
        return item.control == control;
    });
    // Points into items_, so a later Add may invalidate it; use it at once.
    return found == items_.end() ? nullptr : &*found;
}

std::optional<QRect> AnchorLayout::DesignPlace(const QWidget* control) const
{
    if (const Item* item = Find(control))
        return item->design;
    return std::nullopt;
}

std::optional<unsigned> AnchorLayout::Anchors(const QWidget* control) const
{
    if (const Item* item = Find(control))
        return item->anchors;
    return std::nullopt;
}

// The control must not be null. Its geometry is relative to its parent, so it needs translating
// only when the parent is not the area itself.
QRect AnchorLayout::PlaceInArea(const QWidget* control) const
{
    const QWidget* parent = control->parentWidget();
    if (!area_ || !parent || parent == area_)
        return control->geometry();
    return control->geometry().translated(parent->mapTo(area_, QPoint(0, 0)));
}

void AnchorLayout::Place(const Item& item, QSize size) const
{
    // The QPointer turns null when the control is destroyed; its entry stays in the list and is
    // skipped.
    if (!item.control)
        return;
    QRect place = AnchoredRect(item.design, item.anchors, designSize_, size);
    // With a container at (20, 40), a control due at (50, 60) in the area is set to (30, 20). A
    // container placed after its controls would shift them by its old position.
    QWidget* parent = item.control->parentWidget();
    // A control inside a container is placed relative to the container,
    // which the layout has placed already.
    if (parent && parent != area_ && area_->isAncestorOf(parent))
        place.translate(-parent->mapTo(area_, QPoint(0, 0)));
    item.control->setGeometry(place);
}
