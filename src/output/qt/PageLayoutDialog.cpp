#include "output/qt/PageLayoutDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The paper sizes offered; the layout's own size is added when it is none
// of them.
constexpr QPageSize::PageSizeId kPapers[] = {
    QPageSize::A4, QPageSize::Letter, QPageSize::Legal,     QPageSize::A3,
    QPageSize::A5, QPageSize::B5,     QPageSize::Executive, QPageSize::Tabloid,
};

constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;
// The margins are shown in tenths of a millimetre.
constexpr int kShownDecimals = 1;

} // namespace

PageLayoutDialog::PageLayoutDialog(const QPageLayout& layout, QWidget* parent)
    : QDialog(parent), initial_(layout)
{
    setWindowTitle(QStringLiteral("Page Setup"));
    auto* form = new QFormLayout; // owned by the dialog's layout

    paper_ = new QComboBox(this); // owned by the dialog
    paper_->setObjectName(QStringLiteral("Paper"));
    const QPageSize& current = layout.pageSize();
    bool listed = false;
    for (const QPageSize::PageSizeId id : kPapers) {
        const QPageSize size(id);
        paper_->addItem(size.name(), QVariant::fromValue(size));
        listed = listed || size.isEquivalentTo(current);
    }
    if (!listed)
        paper_->addItem(current.name(), QVariant::fromValue(current));
    for (int row = 0; row < paper_->count(); ++row) {
        if (paper_->itemData(row).value<QPageSize>().isEquivalentTo(current))
            paper_->setCurrentIndex(row);
    }
    form->addRow(QStringLiteral("&Paper size:"), paper_);

    orientation_ = new QComboBox(this); // owned by the dialog
    orientation_->setObjectName(QStringLiteral("Orientation"));
    orientation_->addItem(QStringLiteral("Portrait"), QPageLayout::Portrait);
    orientation_->addItem(QStringLiteral("Landscape"), QPageLayout::Landscape);
    orientation_->setCurrentIndex(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    form->addRow(QStringLiteral("&Orientation:"), orientation_);

    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    const double values[4] = {margins.left(), margins.top(), margins.right(), margins.bottom()};
    const char* const labels[4] = {
        "&Left margin:", "&Top margin:", "&Right margin:", "&Bottom margin:"};
    for (int side = 0; side < 4; ++side) {
        auto* box = new QDoubleSpinBox(this); // owned by the dialog
        box->setDecimals(kShownDecimals);
        box->setSuffix(QStringLiteral(" mm"));
        box->setRange(0, std::max(values[side], 1000.0));
        box->setValue(values[side]);
        margins_[side] = box;
        form->addRow(QString::fromLatin1(labels[side]), box);
    }
    LimitMargins();
    for (int side = 0; side < 4; ++side)
        shownAtStart_[side] = margins_[side]->value();
    connect(paper_, &QComboBox::currentIndexChanged, this, &PageLayoutDialog::LimitMargins);
    connect(orientation_, &QComboBox::currentIndexChanged, this, &PageLayoutDialog::LimitMargins);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* box = new QVBoxLayout(this); // owned by the dialog
    box->addLayout(form);
    box->addWidget(buttons);
}

void PageLayoutDialog::LimitMargins()
{
    // A margin may take at most half the page's width or height, so that
    // something always remains to print on.
    const auto orientation =
        static_cast<QPageLayout::Orientation>(orientation_->currentData().toInt());
    const QSizeF page =
        QPageLayout(paper_->currentData().value<QPageSize>(), orientation, QMarginsF())
            .fullRect(QPageLayout::Millimeter)
            .size();
    const double across = page.width() / 2;
    const double down = page.height() / 2;
    margins_[kLeft]->setMaximum(across);
    margins_[kRight]->setMaximum(across);
    margins_[kTop]->setMaximum(down);
    margins_[kBottom]->setMaximum(down);
}

QPageLayout PageLayoutDialog::Layout() const
{
    const QPageSize size = paper_->currentData().value<QPageSize>();
    const auto orientation =
        static_cast<QPageLayout::Orientation>(orientation_->currentData().toInt());
    // The boxes show the margins rounded to a tenth of a millimetre: a
    // margin left alone keeps what it was, and margins all left alone stay
    // exactly as they came, in their own unit.
    bool marginsLeftAlone = true;
    for (int side = 0; side < 4; ++side)
        marginsLeftAlone = marginsLeftAlone && margins_[side]->value() == shownAtStart_[side];
    if (marginsLeftAlone) {
        QPageLayout layout = initial_;
        if (!size.isEquivalentTo(initial_.pageSize()))
            layout.setPageSize(size);
        layout.setOrientation(orientation);
        return layout;
    }
    const QMarginsF before = initial_.margins(QPageLayout::Millimeter);
    const double kept[4] = {before.left(), before.top(), before.right(), before.bottom()};
    double margins[4] = {};
    for (int side = 0; side < 4; ++side) {
        const double shown = margins_[side]->value();
        margins[side] = shown == shownAtStart_[side] ? kept[side] : shown;
    }
    return QPageLayout(size, orientation,
                       QMarginsF(margins[kLeft], margins[kTop], margins[kRight], margins[kBottom]),
                       QPageLayout::Millimeter);
}
