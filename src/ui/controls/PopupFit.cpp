#include "ui/controls/PopupFit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace PopupFit {
namespace {

// Measures the pop-up again whenever what its width depends on changes.
class Fitter : public QObject
{
public:
    explicit Fitter(QComboBox* popup) : QObject(popup), popup_(popup)
    {
        popup->installEventFilter(this);
        QAbstractItemModel* rows = popup->model();
        connect(rows, &QAbstractItemModel::rowsInserted, this, &Fitter::Fit);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &Fitter::Fit);
        connect(rows, &QAbstractItemModel::dataChanged, this, &Fitter::Fit);
        connect(rows, &QAbstractItemModel::modelReset, this, &Fitter::Fit);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == popup_ && (event->type() == QEvent::FontChange ||
                                  event->type() == QEvent::StyleChange ||
                                  event->type() == QEvent::Polish))
            Fit();
        return false;
    }

private:
    void Fit() { popup_->setMinimumWidth(FittingWidth(*popup_)); }

    QComboBox* popup_;
};

} // namespace

void FitEveryRow(QComboBox* popup)
{
    new Fitter(popup); // owned by the pop-up
}

int FittingWidth(const QComboBox& popup)
{
    const QFontMetrics metrics = popup.fontMetrics();
    int widest = 0;
    for (int row = 0; row < popup.count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(popup.itemText(row)));
    if (widest == 0)
        return 0;
    // The frame, the margins and the arrow the style draws around the text,
    // as the combo box measures its own size hint.
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    option.currentText = popup.currentText();
    const QSize text(widest, metrics.height());
    return popup.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &popup).width();
}

} // namespace PopupFit
